/*
 * Compares the commands that the painter marked as backdrop with a kept copy: first the commands,
 * then their vertices, then what their pictures contain. While they match, the version stays;
 * otherwise `remember` copies the new ones under a new version, unless the difference may be shown
 * late. `keep` needs a painter that has finished the frame, since it reads both its marks and its
 * list.
 */
#include "engine/display/draw/BackdropKeeper.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/draw/Painter.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace rollgrave::inline engine {
namespace {

/// Versions are unique in the process, so that a renderer shared by several displays never mixes up their backdrops.
std::uint64_t newVersion() {
    // Counts from 1, which leaves 0 to mean that nothing is kept. Being atomic, it gives no number
    // twice even across threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

/// Whether two commands draw alike, their quads counted from `firstQuad` and `otherFirstQuad`.
bool sameCommand(const DrawCommand& one, std::size_t firstQuad, const DrawCommand& other, std::size_t otherFirstQuad) {
    if (one.index() != other.index()) {
        return false;
    }
    if (const auto* call = std::get_if<DrawCall>(&one)) {
        const auto& otherCall = std::get<DrawCall>(other);
        return call->state == otherCall.state && call->textures == otherCall.textures &&
               call->textureCount == otherCall.textureCount &&
               call->firstQuad - firstQuad == otherCall.firstQuad - otherFirstQuad &&
               call->quadCount == otherCall.quadCount;
    }
    if (const auto* end = std::get_if<EndLayer>(&one)) {
        const auto& otherEnd = std::get<EndLayer>(other);
        return end->state == otherEnd.state && end->color == otherEnd.color && end->alpha == otherEnd.alpha &&
               end->blur == otherEnd.blur && end->strength == otherEnd.strength && end->offset.x == otherEnd.offset.x &&
               end->offset.y == otherEnd.offset.y;
    }
    // Only BeginLayer is left, which has no fields to differ.
    return true;
}

/// The quads that the commands draw come first in the list's vertices.
std::size_t vertexCountOf(std::span<const DrawCommand> commands) {
    std::size_t count = 0;
    for (const DrawCommand& command : commands) {
        if (const auto* call = std::get_if<DrawCall>(&command)) {
            // A call of 2 quads from quad 3 on needs (3 + 2) * 4 = 20 vertices.
            count = std::max(count, (call->firstQuad + call->quadCount) * 4);
        }
    }
    return count;
}

} // namespace

void BackdropKeeper::keep(DrawList& list, const Painter& painter) {
    const std::optional<std::size_t> commands = painter.backdropEnd();
    const DisplayObject* end = painter.backdropNode();
    if (!commands || !end) {
        list.backdrop.reset();
        // Version 0 makes the next backdrop be remembered without a comparison. Clearing the
        // commands lets go of their pictures.
        version_ = 0;
        end_.reset();
        cover_.reset();
        commands_.clear();
        vertices_.clear();
        contents_.clear();
        return;
    }
    const DisplayObject* cover = painter.coverNode();
    // A destroyed node locks to null, so a new one at the same address is not taken for it. The
    // parts above the cover are compared from their own starts, since the number of commands below
    // may have changed.
    const bool mayBeLate = cover && cover_.lock().get() == cover && end_.lock().get() == end &&
                           drawsAsKept(list, painter.coveredEnd(), *commands, covered_);
    // The late frames are counted only when the whole differs and the part above the cover does
    // not. The first 60 such frames keep the old version; the next one is remembered, which starts
    // the count again.
    if (version_ == 0 || (!drawsAsKept(list, 0, *commands, 0) && (!mayBeLate || ++lateFrames_ > MOST_LATE_FRAMES))) {
        remember(list, *commands, painter);
    }
    list.backdrop = Backdrop{*commands, version_};
}

bool BackdropKeeper::drawsAsKept(const DrawList& list, std::size_t first, std::size_t commands,
                                 std::size_t keptFirst) const {
    const std::span<const DrawCommand> drawn(list.commands.data() + first, commands - first);
    const std::span<const DrawCommand> kept = std::span<const DrawCommand>(commands_).subspan(keptFirst);
    // The quads that earlier commands draw come first.
    const std::size_t firstVertex = vertexCountOf(std::span(list.commands.data(), first));
    const std::size_t keptFirstVertex = vertexCountOf(std::span(commands_.data(), keptFirst));
    if (!std::ranges::equal(drawn, kept, [&](const DrawCommand& one, const DrawCommand& other) {
            return sameCommand(one, firstVertex / 4, other, keptFirstVertex / 4);
        })) {
        return false;
    }
    // A part without draw calls counts 0 vertices; raising that to `firstVertex` makes the
    // difference 0 instead of letting it wrap around.
    const std::size_t vertexCount = std::max(vertexCountOf(drawn), firstVertex) - firstVertex;
    // The sizes are checked first, so that the byte comparison stays inside both arrays.
    if (vertexCount != vertices_.size() - keptFirstVertex || list.vertices.size() < firstVertex + vertexCount ||
        std::memcmp(list.vertices.data() + firstVertex, vertices_.data() + keptFirstVertex,
                    vertexCount * sizeof(Vertex)) != 0) {
        return false;
    }
    std::vector<Content> contents;
    collectContents(drawn, contents);
    std::vector<Content> keptContents;
    if (keptFirst > 0) {
        collectContents(kept, keptContents);
    }
    return contents == (keptFirst > 0 ? keptContents : contents_);
}

void BackdropKeeper::remember(const DrawList& list, std::size_t commands, const Painter& painter) {
    version_ = newVersion();
    // Weak pointers recognize the nodes later without keeping them alive. `keep` has already
    // returned if there is no backdrop node.
    end_ = painter.backdropNode()->weak_from_this();
    const DisplayObject* cover = painter.coverNode();
    cover_ = cover ? cover->weak_from_this() : std::weak_ptr<const DisplayObject>();
    covered_ = painter.coveredEnd();
    lateFrames_ = 0;
    commands_.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(commands));
    // Copies only the vertices that the backdrop uses; the list goes on with those of the nodes
    // above it.
    vertices_.assign(list.vertices.begin(),
                     list.vertices.begin() + static_cast<std::ptrdiff_t>(vertexCountOf(commands_)));
    contents_.clear();
    collectContents(commands_, contents_);
}

void BackdropKeeper::collectContents(std::span<const DrawCommand> commands, std::vector<Content>& contents) {
    for (const DrawCommand& command : commands) {
        if (const auto* call = std::get_if<DrawCall>(&command)) {
            // Slots beyond `textureCount` are unused and hold no picture, so they must not be
            // read.
            for (const TextureSlot& slot : std::span(call->textures).first(call->textureCount)) {
                contents.push_back({slot.picture.get(), slot.picture->revision(), slot.picture->paintings().size()});
            }
        }
    }
}

} // namespace rollgrave::inline engine
