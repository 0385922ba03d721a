#pragma once

#include "model/tables/items/Drop.h"
#include "model/tables/items/ItemCount.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::model {
class UserAdType;
} // namespace rollgrave::model

/// How windows show what they sell or hand out.
namespace rollgrave::gui {

/// "x12".
std::string timesText(int count);
/// Makes `icon` the only child of `holder`. It takes no touches, as its rays may reach over other slots.
void putIcon(toolkit::Clip& holder, const DisplayObjectPtr& icon);

/// Empty for no drop.
model::ItemList itemsOf(const model::Drop* drop);
/// What stands for a drop where there is room for one item only.
std::optional<model::ItemCount> firstItemOf(const model::Drop* drop);
/// None when the design gives the advert no reward.
std::optional<model::ItemCount> advertReward(const model::UserAdType& kind);

/// Lays the items out side by side in the placeholder's box, and gives their cells.
std::vector<toolkit::ClipPtr> placeItemRow(DisplayObject& placeholder, model::ItemList items,
                                           std::optional<int> cellWidth = {});
/// Makes the cells fly from the chest to where they stand, one after another.
void throwOutOfChest(const DisplayObject& chest, const std::vector<toolkit::ClipPtr>& cells);

} // namespace rollgrave::gui
