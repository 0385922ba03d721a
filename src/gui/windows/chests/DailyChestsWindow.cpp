/*
 * Fills two chest slots, keeps their countdowns current and plays the opening when a chest is
 * claimed. After fill, showWait repaints a slot every second from the user's data. A tap leads
 * through buy, or through an advert for the common chest, to open, which sends the query; the
 * answer goes to showOpening, and the loot follows after a delay. The chest id ties these steps
 * together, picking both the user's record and the slot.
 */
#include "gui/windows/chests/DailyChestsWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Countdown.h"
#include "model/controllers/GameChecks.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/text/TextFormating.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace rollgrave::gui {
namespace {

using model::DailyChest;

constexpr double DAILY_CHEST_SCALE = 0.65;
constexpr double OPENING_SECONDS = 0.7;
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

// Any id other than COMMON yields the second chest.
const model::UserDailyChest& dailyChest(int id) {
    const model::UserDailyChests& chests = core::Game::getUser().getDailyChests();
    return id == DailyChest::COMMON ? chests.getChest1() : chests.getChest2();
}

void presentLoot(const model::ItemList& loot) {
    if (!loot.empty()) {
        core::Game::getMainContainer().getDropContainer()->dropItems(loot, {}, false);
        PayInfoWindowRotated::ofLoot({}, loot);
    }
}

} // namespace

std::shared_ptr<DailyChestsWindow> DailyChestsWindow::of(bool queue) {
    return shown(create<DailyChestsWindow>(), {.inQueue = queue});
}

void DailyChestsWindow::fill() {
    content().setText("title", core::tr("daily_chests_title"));
    fillChest(DailyChest::COMMON);
    fillChest(DailyChest::EPIC);
}

toolkit::Clip& DailyChestsWindow::slotOf(int chestId) const {
    return content().clip(fmt::format("item_{}", chestId));
}

void DailyChestsWindow::fillChest(int chestId) {
    const model::UserDailyChest& chest = dailyChest(chestId);
    toolkit::Clip& slot = slotOf(chestId);
    // A chest without static data has no price to show, so its slot is hidden and gets no handlers
    // or timer. That is why buy can read the price unchecked.
    if (!chest.getStaticData()) {
        slot.setVisible(false);
        return;
    }
    slot.setText("title", chest.getTitle());
    slot.setText("desc", chest.getDesc());
    slot.setPart("chest", slot.clip("icon").addChild(chest.getChestAnim(DAILY_CHEST_SCALE)));
    slot.setText("btn_buy.text", chest.getStaticData()->getPrice().getCount());
    slot.clip("btn_buy").onClick([this, chestId] { buy(chestId); });

    toolkit::Clip& free = slot.clip("btn_free");
    free.setText("text", core::tr("for_free"));
    // The common chest's advert goes straight to open once granted; the other chest's free button
    // shares buy with the paid one.
    if (chestId == DailyChest::COMMON) {
        const model::UserAdType& kind = model::UserAdType::DAILY_CHEST_REWARD;
        const auto onGranted = scope().guard([this, chestId] { open(chestId); });
        free.onClick(AdvertButtons::watch({.kind = kind, .onGranted = onGranted}, free));
        AdButton::of(slot, "btn_free", kind, [&chest] { return chest.isFreeEnabled(); });
    } else {
        free.onClick([this, chestId] { buy(chestId); });
    }
    everySecond(slot.scope(), [this, chestId] { showWait(chestId); });
}

void DailyChestsWindow::showWait(int chestId) const {
    const model::UserDailyChest& chest = dailyChest(chestId);
    const toolkit::Clip& slot = slotOf(chestId);
    const bool free = chest.isFreeEnabled();
    // Only the common slot is given an AdButton, so the other finds null here. The update runs
    // first, which leaves the last word on visibility to the lines below.
    if (AdButton* advert = slot.find<AdButton>("btn_free")) {
        advert->update();
    }
    slot.part("btn_free").setVisible(free);
    slot.part("btn_buy").setVisible(!free);
    // The wait stays whole on its line when the words before it wrap.
    std::string wait = toolkit::TextFormating::getCharNumericTime(chest.getTimeLeftForFree(), false);
    // The search resumes where it replaced, since the two UTF-8 bytes of the no-break space
    // include no plain space. In "a b" the match at 1 makes the text four bytes long, and the next
    // search from 1 ends the loop.
    for (std::size_t space = wait.find(' '); space != std::string::npos; space = wait.find(' ', space)) {
        wait.replace(space, 1, NO_BREAK_SPACE);
    }
    slot.setText("time", free ? "" : core::tr("free_after", wait));
}

void DailyChestsWindow::buy(int chestId) {
    const model::UserDailyChest& chest = dailyChest(chestId);
    // While the chest is free the price check is skipped.
    if (chest.isFreeEnabled() || core::Game::getChecks().enaughItem(chest.getStaticData()->getPrice())) {
        open(chestId);
    }
}

void DailyChestsWindow::open(int chestId) {
    const auto onAnswer = scope().guard([this, chestId](const Value& answer) { showOpening(chestId, answer); });
    model::Queries::buyDailyChest(chestId, model::AMF::readInto(onAnswer));
}

void DailyChestsWindow::showOpening(int chestId, const Value& answer) {
    showWait(chestId);
    slotOf(chestId).anim("chest").playSequence({"open", "idle"});
    const model::ItemList loot = model::Items::getItemsFromServerDrop(answer["drop"]);
    // The closure carries the lock, so touches stay blocked while the chest stands open. After 0.7
    // seconds it closes, the lock is released, and only then is the loot shown.
    scope().delayedCall(OPENING_SECONDS, [this, chestId, loot, lock = core::Game::touchLock()] {
        slotOf(chestId).anim("chest").playSequence({"close"});
        lock.release();
        presentLoot(loot);
    });
}

} // namespace rollgrave::gui
