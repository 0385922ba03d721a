#pragma once

#include "gui/windows/shared/Figures.h"
#include "model/tables/items/Drop.h"
#include "model/tables/items/ItemCount.h"

namespace rollgrave::model {
class UserAdType;
}

/// What the windows that sell or hand out goods put into their slots.
namespace rollgrave::gui {

/// Replaces a part by an armature that takes no touches and repeats `label`.
toolkit::ClipAnim& replaceByFigure(toolkit::Clip& content, std::string_view path, std::string_view armature,
                                   double scale, std::string label);
/// Makes `icon` the only child of `holder`. It takes no touches, as its rays may reach over other slots.
void putIcon(toolkit::Clip& holder, const DisplayObjectPtr& icon);

/// Empty for no drop.
model::ItemList itemsOf(const model::Drop* drop);
/// The first item of the advert kind's drop; none when the design gives it no reward.
std::optional<model::ItemCount> advertReward(const model::UserAdType& kind);

/// Lays the items out side by side in the placeholder's box, and gives their cells.
std::vector<toolkit::ClipPtr> placeItemRow(DisplayObject& placeholder, model::ItemList items,
                                           std::optional<int> cellWidth = {});

/// Replaces the parts "key_1" to "key_3" of a bar by keys, of which `showKeys` lights as many as the player has.
void putKeys(toolkit::Clip& bar);
/// Gives the player's count of keys.
int showKeys(toolkit::Clip& bar);

} // namespace rollgrave::gui
