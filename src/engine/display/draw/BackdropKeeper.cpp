#include "engine/display/draw/BackdropKeeper.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace rollgrave::inline engine {
namespace {

/// Versions are unique in the process, so that a renderer shared by several displays never mixes up their backdrops.
std::uint64_t newVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

bool sameCommand(const DrawCommand& one, const DrawCommand& other) {
    if (one.index() != other.index()) {
        return false;
    }
    if (const auto* call = std::get_if<DrawCall>(&one)) {
        const auto& otherCall = std::get<DrawCall>(other);
        return call->state == otherCall.state && call->textures == otherCall.textures &&
               call->textureCount == otherCall.textureCount && call->firstQuad == otherCall.firstQuad &&
               call->quadCount == otherCall.quadCount;
    }
    if (const auto* end = std::get_if<EndLayer>(&one)) {
        const auto& otherEnd = std::get<EndLayer>(other);
        return end->state == otherEnd.state && end->color == otherEnd.color && end->alpha == otherEnd.alpha &&
               end->blur == otherEnd.blur && end->strength == otherEnd.strength && end->offset.x == otherEnd.offset.x &&
               end->offset.y == otherEnd.offset.y;
    }
    return true;
}

/// The quads that the commands draw come first in the list's vertices.
std::size_t vertexCountOf(std::span<const DrawCommand> commands) {
    std::size_t count = 0;
    for (const DrawCommand& command : commands) {
        if (const auto* call = std::get_if<DrawCall>(&command)) {
            count = std::max(count, (call->firstQuad + call->quadCount) * 4);
        }
    }
    return count;
}

} // namespace

void BackdropKeeper::keep(DrawList& list, std::optional<std::size_t> commands, const DisplayObject* end) {
    if (!commands || !end) {
        list.backdrop.reset();
        version_ = 0;
        end_.reset();
        commands_.clear();
        vertices_.clear();
        contents_.clear();
        return;
    }
    const bool mayBeLate = end->backdropRole() == BackdropRole::Cover && end_.lock().get() == end;
    if (version_ == 0 || (!drawsAsKept(list, *commands) && (!mayBeLate || ++lateFrames_ > MOST_LATE_FRAMES))) {
        remember(list, *commands, end);
    }
    list.backdrop = Backdrop{*commands, version_};
}

bool BackdropKeeper::drawsAsKept(const DrawList& list, std::size_t commands) const {
    const std::span<const DrawCommand> drawn(list.commands.data(), commands);
    if (!std::ranges::equal(drawn, commands_, sameCommand)) {
        return false;
    }
    const std::size_t vertexCount = vertexCountOf(drawn);
    if (vertexCount != vertices_.size() || list.vertices.size() < vertexCount ||
        std::memcmp(list.vertices.data(), vertices_.data(), vertexCount * sizeof(Vertex)) != 0) {
        return false;
    }
    std::vector<Content> contents;
    collectContents(drawn, contents);
    return contents == contents_;
}

void BackdropKeeper::remember(const DrawList& list, std::size_t commands, const DisplayObject* end) {
    version_ = newVersion();
    end_ = end->weak_from_this();
    lateFrames_ = 0;
    commands_.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(commands));
    vertices_.assign(list.vertices.begin(),
                     list.vertices.begin() + static_cast<std::ptrdiff_t>(vertexCountOf(commands_)));
    contents_.clear();
    collectContents(commands_, contents_);
}

void BackdropKeeper::collectContents(std::span<const DrawCommand> commands, std::vector<Content>& contents) {
    for (const DrawCommand& command : commands) {
        if (const auto* call = std::get_if<DrawCall>(&command)) {
            for (const TextureSlot& slot : std::span(call->textures).first(call->textureCount)) {
                contents.push_back({slot.picture.get(), slot.picture->revision(), slot.picture->paintings().size()});
            }
        }
    }
}

} // namespace rollgrave::inline engine
