/*
 * Draws a list of items as a grid fitted into a box. place takes the box from a placeholder and
 * calls draw, which drops the former grid, gets rows and columns from chooseShape, and fills them
 * with cells from makeCell. Cells are laid out around the origin of a grid that sits at the box's
 * centre, so scaling keeps it centred.
 */
#include "gui/widgets/ItemsContainer.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

/// An icon without a count below it moves down by this much.
constexpr double COUNTLESS_ICON_DROP = 20;

// Rounds up: 7 items in groups of 3 make 3 groups. The size must be above 0.
int groupsOf(int count, int size) {
    return (count + size - 1) / size;
}

} // namespace

void ItemsContainer::place(DisplayObject& source) {
    source.setVisible(false);
    contentWidth_ = static_cast<int>(source.width());
    contentHeight_ = static_cast<int>(source.height());
    setPosition(source.position());
    // Taking the placeholder's index keeps the grid at its depth among the siblings.
    source.parent()->addChildAt(shared_from_this(), source.parent()->getChildIndex(source));
    draw();
}

ItemsContainer::Shape ItemsContainer::chooseShape() const {
    const int count = static_cast<int>(items_.size());
    if (cols_ > 0) {
        const int needed = groupsOf(count, cols_);
        // With columns set, the rows are only an upper limit: 2 items in 3 columns take 1 row even
        // if rows_ is 2.
        return {rows_ > 0 ? std::min(needed, rows_) : needed, cols_};
    }
    if (rows_ > 0) {
        return {rows_, groupsOf(count, rows_)};
    }
    // 5 items give a side of 3, and so 2 rows of 3.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    return {groupsOf(count, side), side};
}

toolkit::ClipPtr ItemsContainer::makeCell(const model::ItemCount& entry) const {
    const model::Items& table = core::Game::getStaticData().getItems();
    const model::Item* item = entry.getItem();
    toolkit::ClipPtr cell = getContentFunc_
                                ? getContentFunc_(*item)
                                : toolkit::makeClip(item == table.getMoneyItem() ? "item_money" : "item_boost");
    toolkit::Clip& icon = cell->clip("icon");
    icon.addChild(item->getIcon(1, useAnimIcons_));
    if (item == table.getNoAdItem()) {
        icon.setY(icon.y() + COUNTLESS_ICON_DROP);
    } else {
        cell->setText("count", "x" + std::to_string(entry.getCount()));
    }
    return cell;
}

void ItemsContainer::draw() {
    toolkit::SpriteUtils::removeFromParent(holder_);
    itemClips_.clear();
    holder_ = addChild(create<toolkit::Clip>());
    holder_->setPosition(contentWidth_ / 2.0, contentHeight_ / 2.0);
    const toolkit::ClipPtr grid = holder_->addChild(create<toolkit::Clip>());
    // Must come before chooseShape, which would divide by a side of 0 when neither number is set.
    if (items_.empty()) {
        return;
    }

    const auto [rows, cols] = chooseShape();
    const int count = static_cast<int>(items_.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / cols;
        // The last row is centred by its own length: of 5 items in 3 columns, the last two stand
        // half a cell left and right of the middle.
        const int inRow = row == rows - 1 && count % cols != 0 ? count % cols : cols;
        const toolkit::ClipPtr& cell = itemClips_.emplace_back(grid->addChild(makeCell(items_[i])));
        cell->setPosition(itemWidth_ * (i % cols - (inRow - 1) / 2.0), itemHeight_ * (row - (rows - 1) / 2.0));
    }
    grid->setScale(std::min(static_cast<double>(contentWidth_) / (cols * itemWidth_),
                            static_cast<double>(contentHeight_) / (rows * itemHeight_)));
}

} // namespace rollgrave::gui
