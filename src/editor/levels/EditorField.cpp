#include "editor/levels/EditorField.h"

#include "editor/levels/Editor.h"
#include "editor/levels/LevelTable.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/CustomTextInput.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::editor {

namespace {

using gameplay::GAME_WIDTH;
using gameplay::TILE;

/// Of the tile's top-left corner; the level begins below a header row.
Point tilePosition(gameplay::Cell cell) {
    return {cell.x * TILE, (cell.y + 1) * TILE};
}

} // namespace

void EditorField::updateCurrentLevel() {
    items_.clear();
    removeChildren(true);
    level_ = LevelTable::find(Editor::currentLevelId());
    if (!level_) {
        return;
    }
    scroller_ = addChild(create<ScrollContainer>(gameplay::FIELD_WIDTH, gameplay::FIELD_HEIGHT));
    scroller_->setElasticEdges(false);
    scroller_->setContentHeight((level_->rows() + 1) * TILE);
    addTiles();
    for (const Cell cell : cells()) {
        const auto& item = items_.emplace_back(scroller_->content().addChild(toolkit::makeClip("editor_field")));
        item->setPosition(tilePosition(cell));
        item->setTouchable(false);
        draw(cell);
    }
    scroller_->scrollToPosition(scroller_->maxVerticalScrollPosition(), 1);
}

void EditorField::addTiles() {
    Sprite& content = scroller_->content();
    for (int column = 0; column < GAME_WIDTH; ++column) {
        content.addChild(toolkit::makeClip("editor_field"))->setX(column * TILE);
    }
    for (const Cell cell : cells()) {
        const auto tile = content.addChild(toolkit::makeClip("editor_field_back"));
        tile->setName(fmt::format("cell_{}_{}", cell.x, cell.y));
        tile->setPosition(tilePosition(cell));
        tile->onClick([this, cell] {
            if (!scroller_->isScrolling()) {
                touch(cell);
            }
        });
    }
}

void EditorField::clear() {
    editor_.setSelectedType(0);
    for (const Cell cell : cells()) {
        setData(cell, {0, editor_.getDefaultCount()});
    }
}

void EditorField::touch(Cell cell) {
    if (const auto kind = editor_.selectedType()) {
        setData(cell, {*kind, editor_.getDefaultCount()});
    } else if (level_->at(cell).kind != 0) {
        askForCount(cell);
    }
    editor_.dispatchEventWith(Editor::CHANGE);
}

void EditorField::setData(Cell cell, Entry entry) {
    level_->set(cell, entry);
    LevelTable::update(Editor::currentLevelId(), *level_);
    draw(cell);
}

void EditorField::draw(Cell cell) {
    Clip& icon = items_.at(static_cast<std::size_t>(cell.y * GAME_WIDTH + cell.x))->clip("icon");
    icon.removeChildren(true);
    const Entry entry = level_->at(cell);
    if (const toolkit::ClipPtr picture = editor_.factory().getPicture(entry.kind, entry.count).clip) {
        icon.addChild(picture);
    }
}

void EditorField::askForCount(Cell cell) {
    toolkit::SpriteUtils::removeFromParent(countSetter_);
    countSetter_ = scroller_->content().addChild(toolkit::makeClip("editor_set_count"));
    countSetter_->setScale(0.5);
    const Point tile = tilePosition(cell);
    countSetter_->setPosition(std::min(tile.x, gameplay::FIELD_WIDTH - countSetter_->width()), tile.y);

    const auto input = create<toolkit::CustomTextInput>(countSetter_->text("count"));
    input->setText(std::to_string(level_->at(cell).count));
    input->setFocus();
    countSetter_->setText("btn_ok.text", "Ok");
    countSetter_->clip("btn_ok").onClick([this, cell, &typed = *input] {
        setData(cell, {level_->at(cell).kind, Value(typed.text()).toInt()});
        countSetter_->removeFromParent(true);
    });
}

std::vector<gameplay::Cell> EditorField::cells() const {
    std::vector<Cell> all;
    for (int index = 0; level_ && index < level_->rows() * GAME_WIDTH; ++index) {
        all.push_back({index % GAME_WIDTH, index / GAME_WIDTH});
    }
    return all;
}

} // namespace rollgrave::editor
