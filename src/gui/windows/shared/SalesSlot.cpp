/*
 * Fills the parts of a sales slot: icons, rows of items, the reward of an advert and a bar of
 * three keys. Missing drops and adverts come through as empty results. For the bar, putKeys
 * installs the closed figures that showKeys then looks up by the same names.
 */
#include "gui/windows/shared/SalesSlot.h"

#include "core/Game.h"
#include "gui/widgets/ItemsContainer.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr int KEYS_IN_BAR = 3;
constexpr double BAR_KEY_SCALE = 2;

std::string barKeyName(int number) {
    return fmt::format("key_{}", number);
}

} // namespace

// The label is passed as the whole sequence, so it serves both as the starting pose and as the one
// that repeats.
toolkit::ClipAnim& replaceByFigure(toolkit::Clip& content, std::string_view path, std::string_view armature,
                                   double scale, std::string label) {
    toolkit::ClipAnim& figure = addFigure(content.clip(path), armature, scale, {std::move(label)});
    toolkit::SpriteUtils::replacePart(content, path, figure.shared_from_this());
    return figure;
}

// Clearing the holder first lets the same slot be filled repeatedly without icons piling up.
void putIcon(toolkit::Clip& holder, const DisplayObjectPtr& icon) {
    toolkit::SpriteUtils::removeAllChilds(holder);
    holder.addChild(icon)->setTouchable(false);
}

model::ItemList itemsOf(const model::Drop* drop) {
    return drop ? drop->getItems() : model::ItemList{};
}

// Gives the first item of the drop; a missing row, a missing drop and an empty one all give none.
std::optional<model::ItemCount> advertReward(const model::UserAdType& kind) {
    const model::Advert* advert = kind.getAdvert();
    const model::ItemList items = itemsOf(advert ? advert->getDrop() : nullptr);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

std::vector<toolkit::ClipPtr> placeItemRow(DisplayObject& placeholder, model::ItemList items,
                                           std::optional<int> cellWidth) {
    const auto row = create<ItemsContainer>(std::move(items), 1, 0, [](const model::Item& item) {
        return toolkit::makeClip(item.isBase() ? "item_money" : "item_boost2");
    });
    if (cellWidth) {
        // The width is set before the row is placed; without one, the container's own width
        // stands.
        row->setItemWidth(*cellWidth);
    }
    row->place(placeholder);
    return row->itemClips();
}

void putKeys(toolkit::Clip& bar) {
    for (int number = 1; number <= KEYS_IN_BAR; ++number) {
        replaceByFigure(bar, barKeyName(number), "Key", BAR_KEY_SCALE, "close");
    }
}

// Returns the player's full count, not the number of places: with five keys all three places open
// and the result is 5. Each call starts the animations again, even for keys whose state has not
// changed.
int showKeys(toolkit::Clip& bar) {
    const int keys = core::Game::getUser().getItems().getCount(core::Game::getStaticData().getItems().getKey());
    for (int number = 1; number <= KEYS_IN_BAR; ++number) {
        bar.anim(barKeyName(number)).gotoAndPlay(keys >= number ? "open" : "close");
    }
    return keys;
}

} // namespace rollgrave::gui
