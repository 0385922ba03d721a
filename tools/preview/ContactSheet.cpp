/*
 * Places exhibits from left to right and opens a new row under everything placed so far when the
 * next one would pass the sheet's width. All frames of an exhibit share one scale and one origin,
 * taken from their united bounds, so movement between the frames of a strip stays visible. The
 * size grows with each exhibit and is final only after the last one has been added.
 */
#include "preview/ContactSheet.h"

#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"

namespace rollgrave::preview {
namespace {

constexpr double SHEET_WIDTH = 1600;
constexpr double TILE_GAP = 4;
constexpr double TILE_PADDING = 10;
constexpr double MIN_TILE_WIDTH = 110;
constexpr double CAPTION_HEIGHT = 22;
constexpr double MARK_LENGTH = 6;
constexpr Color TILE_COLOR = 0x33295C;
constexpr Color MARK_COLOR = 0xB9ADF5;

} // namespace

void ContactSheet::add(const Exhibit& exhibit) {
    // An exhibit needs at least one frame, as the union starts from the first.
    Rect shown = exhibit.frames.front()->bounds();
    for (const DisplayObjectPtr& frame : exhibit.frames) {
        shown = shown.united(frame->bounds());
    }
    const auto count = static_cast<double>(exhibit.frames.size());
    // Seven frames get 1600 / 7 - 4 - 20, about 204.6 pixels each, so that a whole strip fits in
    // one row.
    const double widest = std::min(cellSize_, SHEET_WIDTH / count - TILE_GAP - 2 * TILE_PADDING);
    const double scale = std::min({1.0, widest / shown.width, cellSize_ / shown.height});
    // The minimum width still fits the sheet for up to 14 frames: 14 * (110 + 4) is 1596.
    const Point tile{std::max(MIN_TILE_WIDTH, std::floor(shown.width * scale) + 2 * TILE_PADDING),
                     std::floor(shown.height * scale) + 2 * TILE_PADDING};
    const double width = count * (tile.x + TILE_GAP);
    if (next_.x + width > SHEET_WIDTH) {
        next_ = {0, size_.y};
    }

    const auto caption = addChild(create<TextField>(width, CAPTION_HEIGHT, exhibit.caption));
    caption->editFormat().size = 15;
    caption->editFormat().horizontalAlign = HorizontalAlign::Left;
    caption->setColor(MARK_COLOR);
    caption->setAutoScale(true);
    caption->setPosition(next_);
    for (const DisplayObjectPtr& frame : exhibit.frames) {
        addTile(frame, {next_.x, next_.y + CAPTION_HEIGHT, tile.x, tile.y}, shown, scale);
        next_.x += tile.x + TILE_GAP;
    }
    size_ = {std::max(size_.x, next_.x), std::max(size_.y, next_.y + CAPTION_HEIGHT + tile.y + TILE_GAP)};
}

void ContactSheet::addTile(const DisplayObjectPtr& frame, const Rect& tile, const Rect& shown, double scale) {
    // Centres the united bounds on the tile. If they run from -20 to 60 at scale 1, their centre
    // is 20 and the origin lands 20 pixels left of the tile's centre.
    const Point origin = tile.center() - shown.center() * scale;
    const auto addQuad = [&](const Rect& area, Color color) {
        // The origin can lie outside the tile, and a mark that would then miss the tile altogether
        // is left out.
        if (area.intersects(tile)) {
            addChild(create<Quad>(area.width, area.height, color))->setPosition(area.x, area.y);
        }
    };
    addQuad(tile, TILE_COLOR);
    addQuad({origin.x - 1, tile.y, 2, MARK_LENGTH}, MARK_COLOR);
    addQuad({tile.x, origin.y - 1, MARK_LENGTH, 2}, MARK_COLOR);
    // The holder takes the position and scale, so those of the frame itself stay untouched.
    const auto holder = addChild(create<Sprite>());
    holder->setPosition(origin);
    holder->setScale(scale);
    holder->addChild(frame);
}

} // namespace rollgrave::preview
