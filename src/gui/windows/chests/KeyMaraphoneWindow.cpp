/*
 * Shows a set of chests to open with keys, along with ways to get more keys by advert or purchase.
 * fill builds the chests and the sales buttons, while updateUserData derives from the key count
 * and the unopened chests which buttons show and whether the player may leave. A tap goes to
 * openChest, which asks the server and animates the chest only if the answer holds no error. Chest
 * state is read from the user's data on demand, so the window keeps no copy.
 */
#include "gui/windows/chests/KeyMaraphoneWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/KeyRow.h"
#include "gui/windows/shared/Purchases.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double TOP_CROWD_SCALE = 1.1;
constexpr double BOTTOM_CROWD_SCALE = 0.95;
constexpr double PRIZE_ICON_SCALE = 2;
constexpr double BEST_PRIZE_SCALE = 1.5;

const model::UserChests& keyChests() {
    return core::Game::getUser().getChests();
}

const model::Item& keyItem() {
    return *core::Game::getStaticData().getItems().getKey();
}

bool hasKey() {
    return KeyRow::ownedKeys() > 0;
}

// Keys are offered only when they would be of use: with no key left and a chest still closed.
// Owning one key, or having opened every chest, makes this false.
bool needsKeys() {
    return !hasKey() && keyChests().isSomeToOpen();
}

toolkit::ClipPtr makePrizeCell(const model::ItemCount& prize) {
    const toolkit::ClipPtr cell = toolkit::makeClip("item_count_drop_2");
    cell->clip("icon").addChild(prize.getItem()->getIcon(PRIZE_ICON_SCALE));
    // A single item shows no number: a count of 1 leaves the text alone, a count of 3 writes 3.
    if (prize.getCount() > 1) {
        cell->setText("count", prize.getCount());
    }
    return cell;
}

} // namespace

std::shared_ptr<KeyMaraphoneWindow> KeyMaraphoneWindow::of() {
    return shown(create<KeyMaraphoneWindow>(), {.sound = false});
}

void KeyMaraphoneWindow::fill() {
    addFigure(content().clip("anim_top"), "guys_top", TOP_CROWD_SCALE);
    // An empty clip in place of the moon bone keeps that part of the figure from being drawn.
    addFigure(content().clip("anim_bottom"), "guys_bottom", BOTTOM_CROWD_SCALE)
        .replaceBone("moon", create<toolkit::Clip>());
    KEYS_TO_SPEND.put(content().clip("keys"));
    hideOnTap("btn_ok", "continue");
    fillKeySales();
    for (int index = 0; index < model::UserChests::ITEMS_COUNT; ++index) {
        fillChest(index);
    }
    content().setText("best_reward_text", core::tr("best_reward"));
    if (const model::Item* best = keyChests().getBestRewardFromChest()) {
        putIcon(content().clip("best_reward_icon"), best->getIcon(BEST_PRIZE_SCALE));
    }
}

void KeyMaraphoneWindow::updateUserData() {
    CommonWindowRotatable::updateUserData();
    KEYS_TO_SPEND.show(content().clip("keys"), KeyRow::ownedKeys());
    content().part("keys").setVisible(hasKey());
    content().get<AdButton>("btn_ad").update();
    content().part("btn_buy").setVisible(needsKeys() && keyItem().getShopItem());

    // With 2 keys and a closed chest both exits are hidden. With 0 keys, or with no chest left to
    // open, they come back, so running out of keys never traps the player.
    const bool mustChoose = hasKey() && keyChests().isSomeToOpen();
    content().setText("title", core::tr(mustChoose ? "key_maraphone_title" : "key_maraphone_title_2"));
    content().part("btn_ok").setVisible(!mustChoose);
    content().part("btn_close").setVisible(!mustChoose);
}

toolkit::Clip& KeyMaraphoneWindow::chestCell(int index) const {
    return content().clip(fmt::format("item_{}", index));
}

void KeyMaraphoneWindow::fillChest(int index) {
    toolkit::Clip& cell = chestCell(index);
    toolkit::ClipAnim& chest = addFigure(cell, "reward_chest", 1, {keyChests().isOpened(index) ? "open" : "close"});
    // The prize goes into its bone here even if the chest is still closed, because openChest only
    // plays the animation and adds no prize.
    if (const std::optional<model::ItemCount>& prize = keyChests().getReward(index)) {
        chest.replaceBone("prize", makePrizeCell(*prize));
    }
    chest.gotoRandomFrame();
    // Registered under this name so that openChest can find the figure again.
    cell.setPart("chest", chest.shared_from_this());
    cell.clip("over_mask").onClick([this, index] { openChest(index); });
}

void KeyMaraphoneWindow::fillKeySales() {
    const std::optional<model::ItemCount> gift = advertReward(model::UserAdType::KEYS_MARAPHONE);
    if (gift) {
        putIcon(content().clip("btn_ad.icon"), gift->getItem()->getIcon());
        content().setText("btn_ad.text", core::tr("get_count", timesText(gift->getCount())));
    }
    // The offer is made even without a gift, when its condition is simply false, because
    // updateUserData asks for the AdButton unconditionally.
    AdvertButtons::offerAdvert(
        content(), {.kind = model::UserAdType::KEYS_MARAPHONE, .isOpen = [gift] { return gift && needsKeys(); }});

    if (const model::ShopItemPtr position = keyItem().getShopItem()) {
        toolkit::Clip& buy = content().clip("btn_buy");
        buy.setText("count", timesText(position->getBuyCount()));
        buy.setText("text", core::tr("for_price", position->getPrice().getCount()));
        putIcon(buy.clip("icon"), position->getIcon());
        buy.onClick(buyFromShop(position));
    }
}

void KeyMaraphoneWindow::openChest(int index) {
    // Opened chests keep their tap handler after a refill, so a tap on one, or a tap without keys,
    // must stop here before a query is sent.
    if (!hasKey() || keyChests().isOpened(index)) {
        return;
    }
    const auto onAnswer = scope().guard([this, index](const Value& answer) {
        // On an error the chest stays closed and touchable, so the player can try again.
        if (!answer["error"].truthy()) {
            chestCell(index).part("over_mask").setTouchable(false);
            chestCell(index).anim("chest").playSequence({"change", "open"});
        }
    });
    model::Queries::openChestForKeys(index, model::AMF::readInto(onAnswer));
}

} // namespace rollgrave::gui
