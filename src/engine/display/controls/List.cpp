/*
 * Lays cells out in rows inside the scrolling content and turns taps on them into a selection. The
 * cells are rebuilt as a whole by setItems, which also fixes the content height.
 */
#include "engine/display/controls/List.h"

#include "engine/display/input/TouchEvent.h"

namespace rollgrave::inline engine {

List::List(double cellWidth, double cellHeight, int columns)
    : ScrollContainer(cellWidth * columns), cellWidth_(cellWidth), cellHeight_(cellHeight),
      columns_(std::max(columns, 1)) {}

void List::setItems(int count, const CellFactory& makeCell) {
    content().removeChildren(true);
    // Cleared directly, so no CHANGE is sent for it.
    selectedIndex_.reset();
    for (int index = 0; index < count; ++index) {
        DisplayObject& cell = *content().addChild(makeCell(index));
        // With 3 columns, index 7 lies in column 1 of row 2, both counted from 0.
        cell.setPosition(index % columns_ * cellWidth_, index / columns_ * cellHeight_);
        scope().own(cell.listenToTouches([this, &cell, index](TouchEvent& event) {
            // A touch that ends while the content scrolls was no tap and selects nothing.
            if (event.getTouch(cell, TouchPhase::Ended) && !isScrolling()) {
                setSelectedIndex(index);
            }
        }));
    }
    // Rounds up, so a partly filled row counts: 7 items in 3 columns need 3 rows.
    const int rows = (count + columns_ - 1) / columns_;
    setContentHeight(rows * cellHeight_);
}

void List::setSelectedIndex(std::optional<int> index) {
    // Choosing the selected index again sends nothing.
    if (std::exchange(selectedIndex_, index) != index) {
        dispatchEventWith(CHANGE);
    }
}

} // namespace rollgrave::inline engine
