#pragma once

#include "engine/display/controls/ScrollContainer.h"

namespace rollgrave::inline engine {

/// A scroll container of equally sized cells, which fill rows from the left. A tap on a cell selects it.
class List : public ScrollContainer {
public:
    /// Sent when the selection changes.
    static constexpr std::string_view CHANGE = "change";

    /// Makes the node that shows one item, with its top left corner at its origin.
    using CellFactory = std::function<DisplayObjectPtr(int index)>;

    /// The view is `columns` cells wide and has no height yet.
    List(double cellWidth, double cellHeight, int columns = 1);

    /// Disposes the former cells and forgets the selection.
    void setItems(int count, const CellFactory& makeCell);
    int numItems() const { return content().numChildren(); }
    const DisplayObjectPtr& cellAt(int index) const { return content().getChildAt(index); }

    std::optional<int> selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(std::optional<int> index);

private:
    double cellWidth_;
    double cellHeight_;
    int columns_;
    std::optional<int> selectedIndex_;
};

} // namespace rollgrave::inline engine
