/*
 * Shows a reward that has been received: the main one large, the others in a grid. The three
 * factories all end in of(), which plays the purchase sound before showing the window. Whether
 * items_ is empty decides the layout, and fill() must test the same thing, because it uses the
 * plinth in one layout and the grid's holder in the other.
 */
#include "gui/windows/rewards/PayInfoWindowRotated.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "gui/widgets/ItemsContainer.h"
#include "gui/windows/shared/Goods.h"
#include "model/tables/StaticData.h"

namespace rollgrave::gui {
namespace {

constexpr double LONE_REWARD_SCALE = 4;
constexpr double LEADING_REWARD_SCALE = 3;
/// Heaps of money are larger than icons, and take the room of the plinth too.
constexpr double MONEY_HEAP_DROP = 200;
/// The coin beside the count of money that a picture stands for, against the count's letters (content units).
constexpr double COUNT_COIN_SCALE = 1.4;
constexpr double COUNT_COIN_GAP = 16;

} // namespace

std::shared_ptr<PayInfoWindowRotated> PayInfoWindowRotated::of(std::string icon, std::string title,
                                                               model::ItemCount mainItem, model::ItemList items) {
    // The sound is skipped when the game has no sound controller.
    if (core::Game::hasSoundController()) {
        core::Game::getSoundController().playPurchase();
    }
    return shown(create<PayInfoWindowRotated>(std::move(icon), std::move(title), mainItem, std::move(items)));
}

std::shared_ptr<PayInfoWindowRotated> PayInfoWindowRotated::ofAdvertMoney(const model::ItemCount& money) {
    return ofLoot("bank_item_1", {money});
}

std::shared_ptr<PayInfoWindowRotated> PayInfoWindowRotated::ofLoot(std::string icon, const model::ItemList& loot) {
    // With three items the first is drawn large and the other two go to the grid. A single item
    // leaves the rest empty, which selects the single layout.
    return of(std::move(icon), core::tr("you_got"), loot.front(), {loot.begin() + 1, loot.end()});
}

toolkit::ClipPtr PayInfoWindowRotated::getContent() {
    return items_.empty() ? makeContent("reward_info_single_window", "reward_info_single_window_turned")
                          : makeContent("reward_info_window", "reward_info_window_turned");
}

void PayInfoWindowRotated::fill() {
    content().setText("title", title_);
    // A single boost needs no number, but money always shows its count, even for 1.
    if (mainItem_.getCount() > 1 || isMoney()) {
        content().setText("count", timesText(mainItem_.getCount()));
    }
    // Must follow the setting of the count, because the coin is placed by the measured width of
    // its letters.
    if (isHeapOfMoney()) {
        putCoinBesideCount();
    }
    content()
        .clip("icon")
        .addChild(makeMainReward())
        ->setScale(items_.empty() ? LONE_REWARD_SCALE : LEADING_REWARD_SCALE);
    if (items_.empty()) {
        content().part("plinth").setVisible(!isHeapOfMoney());
    } else {
        const auto grid = create<ItemsContainer>(items_);
        grid->setUseAnimIcons(true);
        grid->place(content().part("items"));
    }
    hideOnTap("btn_ok", "ok");
}

bool PayInfoWindowRotated::isMoney() const {
    return mainItem_.getItem() == core::Game::getStaticData().getItems().getMoneyItem();
}

// True for money pictured by a symbol of its own rather than by the item's icon, as in
// ofAdvertMoney() if its symbol is found.
bool PayInfoWindowRotated::isHeapOfMoney() const {
    return isMoney() && toolkit::clipData(icon_);
}

void PayInfoWindowRotated::putCoinBesideCount() {
    // A pack or a heap pictures more than its money, so the count says which currency it is; the two stay centred.
    TextField& count = content().text("count");
    toolkit::Clip& holder = content().clip("count_icon");
    const auto coin = holder.addChild(mainItem_.getItem()->getIcon(COUNT_COIN_SCALE));
    const Rect coinBounds = coin->getBounds(&holder);
    // The letters are measured before the field's scale, so scaleX brings the width to the size
    // seen on screen.
    const double textWidth = count.textBounds().width * count.scaleX();
    const Rect box = count.bounds();
    const double centre = box.x + box.width / 2;
    // Say the box is centred on 350, the coin is 40 wide with its left edge at -20, and the text
    // is 100 wide. The total is 156, so the holder goes to 350 - 78 + 20 = 292 and the coin spans
    // 272 to 312. The count moves right by 28, so letters centred in their box span 328 to 428,
    // and the pair is centred on 350 again.
    const double total = coinBounds.width + COUNT_COIN_GAP + textWidth;
    holder.setX(centre - total / 2 - coinBounds.x);
    count.setX(count.x() + (coinBounds.width + COUNT_COIN_GAP) / 2);
}

toolkit::ClipPtr PayInfoWindowRotated::makeMainReward() const {
    if (toolkit::clipData(icon_)) {
        toolkit::ClipPtr symbol = toolkit::makeClip(icon_);
        symbol->setY(isHeapOfMoney() ? MONEY_HEAP_DROP : 0);
        return symbol;
    }
    // No symbol has that name, so a standard cell is built around the item's own icon.
    toolkit::ClipPtr cell = toolkit::makeClip(isMoney() ? "item_money" : "item_boost");
    cell->clip("icon").addChild(mainItem_.getItem()->getIcon(1, true));
    return cell;
}

} // namespace rollgrave::gui
