/*
 * Turns drops and adverts into items to show, and places those items as icons or as a row of
 * cells. The lookups pass absence along as an empty list or an empty optional, so callers need not
 * test each link. placeItemRow returns the cells that throwOutOfChest can then animate.
 */
#include "gui/windows/shared/Goods.h"

#include "engine/animation/tween/Tween.h"
#include "gui/widgets/ItemsContainer.h"
#include "model/tables/economy/Adverts.h"
#include "model/tables/items/Item.h"
#include "model/user/ads/UserAdType.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

/// In the chest's coordinates.
constexpr Point CHEST_MOUTH{0, -300};
/// From a cell's place in the row to a point that it passes.
constexpr Point THROW_ARC{100, -200};
constexpr double THROW_START_SCALE = 0.5;
constexpr double THROW_INTERVAL = 0.3;
constexpr double THROW_SECONDS = 1;

} // namespace

std::string timesText(int count) {
    return "x" + std::to_string(count);
}

// The holder is emptied first, so filling it again replaces the old icon instead of stacking a
// second one on it.
void putIcon(toolkit::Clip& holder, const DisplayObjectPtr& icon) {
    toolkit::SpriteUtils::removeAllChilds(holder);
    holder.addChild(icon)->setTouchable(false);
}

model::ItemList itemsOf(const model::Drop* drop) {
    return drop ? drop->getItems() : model::ItemList{};
}

std::optional<model::ItemCount> firstItemOf(const model::Drop* drop) {
    const model::ItemList items = itemsOf(drop);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

// None covers three cases alike: an advert without a row, a row without a drop, and a drop without
// items.
std::optional<model::ItemCount> advertReward(const model::UserAdType& kind) {
    const model::Advert* advert = kind.getAdvert();
    return firstItemOf(advert ? advert->getDrop() : nullptr);
}

std::vector<toolkit::ClipPtr> placeItemRow(DisplayObject& placeholder, model::ItemList items,
                                           std::optional<int> cellWidth) {
    const auto row = create<ItemsContainer>(std::move(items), 1, 0, [](const model::Item& item) {
        // Base items get the money cell, others the boost cell.
        return toolkit::makeClip(item.isBase() ? "item_money" : "item_boost2");
    });
    if (cellWidth) {
        row->setItemWidth(*cellWidth);
    }
    row->place(placeholder);
    return row->itemClips();
}

// The cells must already have a parent and stand at their final places, since those places are
// where the flight ends. Starts are 0.3 s apart and each flight takes 1 s, so three cells have all
// landed after 1.6 s.
void throwOutOfChest(const DisplayObject& chest, const std::vector<toolkit::ClipPtr>& cells) {
    double delay = 0;
    for (const toolkit::ClipPtr& cell : cells) {
        // Read before the cell is moved to the chest, or the target would be lost.
        const Point place = cell->position();
        // The mouth is given in the chest's coordinates and has to be converted to those of the
        // cell's parent, in which positions are set.
        cell->setPosition(toolkit::SpriteUtils::translateCoords(chest, *cell->parent(), CHEST_MOUTH));
        cell->setAlpha(0);
        cell->setScale(THROW_START_SCALE);
        cell->scope().delayedCall(delay, [&thrown = *cell, place] {
            thrown.setAlpha(1);
            // A cell bound for (50, 0) passes (150, -200) on its way and ends at scale 1, whatever
            // its scale was before.
            tween(thrown, THROW_SECONDS).through({place + THROW_ARC, place}).scale(1);
        });
        delay += THROW_INTERVAL;
    }
}

} // namespace rollgrave::gui
