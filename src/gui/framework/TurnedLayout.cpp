#include "gui/framework/TurnedLayout.h"

#include "toolkit/anim/ClipAnim.h"

#include <algorithm>
#include <limits>

namespace rollgrave::gui {
namespace {

/// Between the two blocks, in content units.
constexpr double BLOCK_GAP = 90;
/// A side-by-side arrangement is taken only when it lets the drawing grow by more than this.
constexpr double LEAST_GAIN = 1.25;

struct Piece {
    DisplayObject* part;
    Point drawn;
    Rect bounds; ///< At the drawn position, in the content's units; empty for what is not measured.
};

/// A figure that is still opening is measured as it will stand once open.
Rect measure(DisplayObject& part) {
    auto* figure = dynamic_cast<toolkit::ClipAnim*>(&part);
    if (!figure || figure->getTime() >= figure->getTotalTime()) {
        return part.bounds();
    }
    const double now = figure->getTime();
    figure->setTime(figure->getTotalTime());
    const Rect opened = part.bounds();
    figure->setTime(now);
    return opened.united(part.bounds());
}

Rect boundsOf(std::span<const Piece> pieces) {
    std::optional<Rect> all;
    for (const Piece& piece : pieces) {
        if (!piece.bounds.isEmpty()) {
            all = all ? all->united(piece.bounds) : piece.bounds;
        }
    }
    return all.value_or(Rect{});
}

/// The scale at which something of this size fills the room.
double fitOf(Point extent, Point room) {
    return std::min(room.x / std::max(extent.x, 1.0), room.y / std::max(extent.y, 1.0));
}

Point reachOf(const Rect& bounds) {
    return {std::max({-bounds.x, bounds.right(), 1.0}), std::max({-bounds.y, bounds.bottom(), 1.0})};
}

} // namespace

void TurnedLayout::restore() {
    for (const Moved& moved : moved_) {
        if (const auto part = moved.part.lock()) {
            part->setX(part->x() == moved.placed.x ? moved.drawn.x : part->x());
            part->setY(part->y() == moved.placed.y ? moved.drawn.y : part->y());
        }
    }
    moved_.clear();
}

Point TurnedLayout::arrange(toolkit::Clip& content, std::span<const std::string_view> skipped, Point room,
                            bool rearranging) {
    std::vector<const DisplayObject*> left;
    for (const std::string_view name : skipped) {
        left.push_back(content.find<DisplayObject>(name));
    }
    std::vector<Piece> pieces;
    for (const DisplayObjectPtr& part : content.children()) {
        if (std::ranges::find(left, part.get()) != left.end()) {
            continue;
        }
        // Each coordinate that was not set since is taken back to where it was drawn.
        Point drawn = part->position();
        const auto before = std::ranges::find_if(moved_, [&](const Moved& moved) { return moved.part.lock() == part; });
        if (before != moved_.end()) {
            drawn.x = drawn.x == before->placed.x ? before->drawn.x : drawn.x;
            drawn.y = drawn.y == before->placed.y ? before->drawn.y : drawn.y;
        }
        const Point shift = drawn - part->position();
        Rect bounds = part->visible() ? measure(*part) : Rect{};
        bounds.x += shift.x;
        bounds.y += shift.y;
        pieces.push_back({part.get(), drawn, bounds});
    }
    std::ranges::sort(pieces, {},
                      [](const Piece& piece) { return piece.bounds.isEmpty() ? piece.drawn.y : piece.bounds.y; });

    // A cut after piece i leaves every measured piece before it wholly above every measured piece after it.
    const Rect whole = boundsOf(pieces);
    const double drawnFit = fitOf(reachOf(whole) * 2, room);
    double bestFit = 0;
    std::size_t bestCut = 0;
    double lowestEdge = -std::numeric_limits<double>::infinity();
    for (std::size_t cut = 1; cut < pieces.size(); ++cut) {
        const Rect& above = pieces[cut - 1].bounds;
        lowestEdge = above.isEmpty() ? lowestEdge : std::max(lowestEdge, above.bottom());
        const Rect& below = pieces[cut].bounds;
        if (below.isEmpty() || below.y < lowestEdge) {
            continue;
        }
        const Rect top = boundsOf(std::span(pieces).first(cut));
        const Rect bottom = boundsOf(std::span(pieces).subspan(cut));
        const double fit = fitOf({top.width + BLOCK_GAP + bottom.width, std::max(top.height, bottom.height)}, room);
        if (fit > bestFit) {
            bestFit = fit;
            bestCut = cut;
        }
    }
    if (!rearranging || bestFit < drawnFit * LEAST_GAIN) {
        bestCut = 0;
    }

    std::vector<Moved> moved;
    if (bestCut == 0) {
        restore();
        return reachOf(whole);
    }
    const std::span<const Piece> blocks[] = {std::span(pieces).first(bestCut), std::span(pieces).subspan(bestCut)};
    const Rect top = boundsOf(blocks[0]);
    const Rect bottom = boundsOf(blocks[1]);
    const double width = top.width + BLOCK_GAP + bottom.width;
    const Point corners[] = {{-width / 2, -top.height / 2}, {width / 2 - bottom.width, -bottom.height / 2}};
    const Rect* drawnBlocks[] = {&top, &bottom};
    for (int block = 0; block < 2; ++block) {
        const Point shift = corners[block] - Point{drawnBlocks[block]->x, drawnBlocks[block]->y};
        for (const Piece& piece : blocks[block]) {
            piece.part->setPosition(piece.drawn + shift);
            moved.push_back({piece.part->weak_from_this(), piece.drawn, piece.part->position()});
        }
    }
    moved_ = std::move(moved);
    return {width / 2, std::max(top.height, bottom.height) / 2};
}

} // namespace rollgrave::gui
