#pragma once

#include "model/tables/items/ItemCount.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A grid of item icons with their counts, scaled to fit a placeholder; a short last row is centred.
///
///     create<ItemsContainer>(reward, 1)->place(content().part("items"));
class ItemsContainer final : public toolkit::Clip {
public:
    /// Gives a cell with the parts "icon" and "count".
    using CellMaker = std::function<toolkit::ClipPtr(const model::Item&)>;

    /// 0 leaves a number to the grid, which is as square as it can be when both are 0.
    explicit ItemsContainer(model::ItemList items, int rows = 0, int cols = 0, CellMaker getContentFunc = {})
        : items_(std::move(items)), rows_(rows), cols_(cols), getContentFunc_(std::move(getContentFunc)) {}

    // These take effect at the next drawing.
    void setUseAnimIcons(bool animated) { useAnimIcons_ = animated; }
    void setRows(int rows) { rows_ = rows; }
    void setCols(int cols) { cols_ = cols; }
    void setItemWidth(int width) { itemWidth_ = width; }
    void setItemHeight(int height) { itemHeight_ = height; }
    void setContentWidth(int width) { contentWidth_ = width; }
    void setContentHeight(int height) { contentHeight_ = height; }

    /// Hides the placeholder, whose origin is its top left corner, and draws the grid in its box.
    void place(DisplayObject& source);
    /// Replaces the grid.
    void draw();
    /// The cells, in the order of the items.
    const std::vector<toolkit::ClipPtr>& itemClips() const { return itemClips_; }

private:
    struct Shape {
        int rows, cols;
    };

    Shape chooseShape() const;
    toolkit::ClipPtr makeCell(const model::ItemCount& entry) const;

    model::ItemList items_;
    int rows_;
    int cols_;
    CellMaker getContentFunc_;
    int itemWidth_ = 155;
    int itemHeight_ = 205;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    bool useAnimIcons_ = false;
    toolkit::ClipPtr holder_;
    std::vector<toolkit::ClipPtr> itemClips_;
};

} // namespace rollgrave::gui
