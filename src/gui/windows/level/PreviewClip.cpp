/*
 * Draws a level's grid once, in init(), by stamping images into a single batch: the chequered
 * background first, the shadow over it, the objects last. Images are loaded by symbol on first
 * need and shared by later stamps.
 */
#include "gui/windows/level/PreviewClip.h"

#include "model/tables/levels/GameObjectType.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using gameplay::GAME_WIDTH;

constexpr double PREVIEW_CELL = 84;
constexpr double PREVIEW_SCALE = 0.95;

} // namespace

void PreviewClip::init() {
    Clip::init();
    batch_ = addChild(create<MeshBatch>());
    batch_->setScale(PREVIEW_SCALE);

    const int cells = static_cast<int>(kinds_.length());
    // The first 1 is the empty row on top. With a width of 10, 95 cells give 95 / 10 + 1 = 10
    // rows, or the field's height if that is more.
    const int rows = 1 + std::max(cells / GAME_WIDTH + 1, gameplay::GAME_HEIGHT);
    for (const gameplay::Cell cell : gameplay::cellsOf({0, 0}, GAME_WIDTH, rows)) {
        stamp(fmt::format("preview_back_{}", (cell.x + cell.y) % 2 + 1), cell);
    }
    if (DisplayObject* shadow = imageOf("preview_shadow")) {
        shadow->setWidth(GAME_WIDTH * PREVIEW_CELL);
        shadow->setHeight(rows * PREVIEW_CELL);
        batch_->addMesh(*shadow);
    }
    for (int i = 0; i < cells; ++i) {
        // A kind that the tables do not know leaves its cell with the background alone.
        if (const int kind = kinds_[i].toInt(); model::gameObjectTypeById(kind)) {
            // With a width of 10, cell 23 goes to column 3 and row 2 + 1 = 3.
            stamp(fmt::format("preview_obj_{}", kind), {i % GAME_WIDTH, i / GAME_WIDTH + 1});
        }
    }
}

DisplayObject* PreviewClip::imageOf(const std::string& symbol) {
    // The null entry goes in before the lookup, so a missing symbol is searched for once.
    const auto [entry, isNew] = images_.try_emplace(symbol);
    if (isNew && toolkit::clipData(symbol)) {
        if (const toolkit::ClipPtr clip = toolkit::makeClip(symbol); clip && clip->numChildren() > 0) {
            entry->second = clip->getChildAt(0);
            entry->second->removeFromParent();
        }
    }
    return entry->second.get();
}

void PreviewClip::stamp(const std::string& symbol, gameplay::Cell cell) {
    if (const DisplayObject* image = imageOf(symbol)) {
        // Starts from the image's own matrix, which keeps its offset and scale within the cell.
        Matrix placement = image->transformationMatrix();
        placement.tx += cell.x * PREVIEW_CELL;
        placement.ty += cell.y * PREVIEW_CELL;
        batch_->addMesh(*image, placement);
    }
}

} // namespace rollgrave::gui
