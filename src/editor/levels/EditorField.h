#pragma once

#include "engine/display/controls/ScrollContainer.h"
#include "gameplay/level/LevelRecord.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::editor {

class Editor;

/// The cells of the shown level, which a touch paints or whose count it changes.
class EditorField final : public toolkit::Clip {
public:
    explicit EditorField(Editor& editor) : editor_(editor) {}

    void updateCurrentLevel();
    /// Selects the empty kind and paints every cell with it.
    void clear();

private:
    using Cell = gameplay::Cell;
    using Entry = gameplay::LevelRecord::Entry;

    void addTiles();
    void touch(Cell cell);
    void setData(Cell cell, Entry entry);
    void draw(Cell cell);
    void askForCount(Cell cell);
    std::vector<Cell> cells() const;

    Editor& editor_;
    std::optional<gameplay::LevelRecord> level_;
    std::shared_ptr<ScrollContainer> scroller_;
    std::vector<toolkit::ClipPtr> items_; ///< Row by row.
    toolkit::ClipPtr countSetter_;
};

} // namespace rollgrave::editor
