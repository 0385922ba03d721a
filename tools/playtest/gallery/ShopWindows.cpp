/*
 * Registers the pictures of the banks, offers, ball shop, purchases and chests. Small makers
 * return stagings that prepare the player with items or days gone by, and then open a window or
 * leave that to the game. Gifts come first, then the closing of windows, then the one to be
 * pictured, so that nothing else lies on top of it. The player's level matters too, as it decides
 * which offers there are.
 */
#include "core/Game.h"
#include "gui/windows/balls/BallsShopWindow.h"
#include "gui/windows/bank/BankSubscribtionWindow.h"
#include "gui/windows/bank/BankWindow.h"
#include "gui/windows/bank/BankWindowNew.h"
#include "gui/windows/bank/NoAdWindow.h"
#include "gui/windows/buy/BoostBuyWindow.h"
#include "gui/windows/buy/EnergyWindow.h"
#include "gui/windows/buy/TicketsBuyWindow.h"
#include "gui/windows/chests/DailyChestsWindow.h"
#include "gui/windows/chests/KeyMaraphoneWindow.h"
#include "gui/windows/offers/OfferLTFailWindow.h"
#include "gui/windows/offers/OfferLTWinWindow.h"
#include "model/controllers/OffersController.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

namespace {

using model::UserOfferType;

// `BankWindowNew` is pictured at both of these levels, once without offers and once with them.
constexpr int LEVEL_WITHOUT_OFFERS = 8;
constexpr int LEVEL_WITH_ALL_OFFERS = 31;
constexpr int DAY_SECONDS = 24 * 60 * 60;

/// Leaves whatever opens at the last visit.
Gallery::Staging dailyVisits(int days) {
    return [days](Session& session) {
        // Windows are closed at the head of each round, so those of the last start stay open. For
        // two days: close, a day on, restart, close, a day on, restart.
        for (int day = 0; day < days; ++day) {
            closeAllWindows(session);
            // Moved before the restart, so that the game starts into the new day.
            session.host().shiftClock(DAY_SECONDS);
            session.restart();
        }
    };
}

Gallery::Staging offerOf(const UserOfferType& type) {
    // Captures a reference that outlives this call only if the type itself does. Pass one of the
    // lasting `UserOfferType` constants, never a temporary.
    return [&type](Session&) {
        core::Game::getOffersController().onIconClick(core::Game::getUser().getOffers().getByType(type));
    };
}

// The page and the ball are copied into the staging, which runs long after this returns.
Gallery::Staging ballsPage(int page, std::string ownedBall) {
    return [=](Session& session) {
        giveItem(session, ownedBall, 1);
        giveItem(session, "Ticket", 24);
        giveItem(session, "Key", 2);
        // Clears whatever the gifts have brought up, before the shop opens.
        closeAllWindows(session);
        gui::BallsShopWindow::of(page);
    };
}

Gallery::Staging keyChests(std::vector<std::string> taps) {
    return [=](Session& session) {
        // Three keys cover the longest list used below, which taps three chests; with the list of
        // one, keys are left over.
        giveItem(session, "Key", 3);
        closeAllWindows(session);
        gui::KeyMaraphoneWindow::of();
        for (const std::string& chest : taps) {
            // The tap goes to a part inside the chest: "item_4" becomes "item_4.over_mask".
            session.tap(chest + ".over_mask");
        }
    };
}

void addBanks(Gallery& gallery) {
    using gui::BankWindow;
    gallery.addWindow(
        "BankWindowNew", [](Session&) { gui::BankWindowNew::of(); }, LEVEL_WITHOUT_OFFERS);
    gallery.addWindow(
        "BankWindowNew-offer", [](Session&) { gui::BankWindowNew::of(); }, LEVEL_WITH_ALL_OFFERS);
    gallery.addWindow("BankSubscribtionWindow", [](Session&) { gui::BankSubscribtionWindow::of(); });
    gallery.addWindow("NoAdWindow", [](Session&) { gui::NoAdWindow::of(); });
    gallery.addWindow("BankWindow", [](Session&) { BankWindow::of(); });
    gallery.addWindow("BankWindow-packs", [](Session&) { BankWindow::of(BankWindow::PAGE_PACKS); });
    gallery.addWindow("BankWindow-subscription", [](Session&) { BankWindow::of(BankWindow::PAGE_SUBSCRIPTION); });
}

void addOffers(Gallery& gallery) {
    // No window is opened by hand here: two daily visits make the game bring it up, and
    // `addWindow` checks that it is the one on top.
    gallery.addWindow("OfferMaraphoneWindow", dailyVisits(2));
    gallery.addWindow("OfferGAWindow", offerOf(UserOfferType::UNIVERSAL), LEVEL_WITH_ALL_OFFERS);
    gallery.addWindow("OfferSKWindow", offerOf(UserOfferType::UNIVERSAL_2), LEVEL_WITH_ALL_OFFERS);
    // One visit is enough here, but the player must be at the level that has all offers.
    gallery.addWindow("OfferLTEnterWindow", dailyVisits(1), LEVEL_WITH_ALL_OFFERS);
    gallery.addWindow("OfferLTFailWindow", [](Session&) { gui::OfferLTFailWindow::of(); });
    gallery.addWindow("OfferLTWinWindow", [](Session&) {
        gui::OfferLTWinWindow::of(
            {{&itemNamed("Money1"), 600}, {&itemNamed("Ticket"), 40}, {&itemNamed("boost_dec_counter"), 3}});
    });
}

} // namespace

void addShopWindows(Gallery& gallery) {
    using gui::BallsShopWindow;
    addBanks(gallery);
    addOffers(gallery);
    gallery.addWindow("BallsShopWindow", ballsPage(BallsShopWindow::PAGE_COMMON, "ball_6"));
    gallery.addWindow("BallsShopWindow-tennis", [](Session& session) {
        // Runs the staging on the spot, so the shop is already open when the ball in it is tapped.
        ballsPage(BallsShopWindow::PAGE_COMMON, "ball_5")(session);
        session.tap("item_4");
    });
    gallery.addWindow("BallsShopWindow-epic", ballsPage(BallsShopWindow::PAGE_EPIC, "ball_21"));
    // Opened without any gifts, so this page shows what the player has from the start.
    gallery.addWindow("BallsShopWindow-legendary",
                      [](Session&) { BallsShopWindow::of(BallsShopWindow::PAGE_LEGENDARY); });
    gallery.addWindow("BoostBuyWindow", [](Session&) { gui::BoostBuyWindow::of(itemNamed("boost_dec_counter")); });
    gallery.addWindow("TicketsBuyWindow", [](Session&) { gui::TicketsBuyWindow::of(); });
    gallery.addWindow("EnergyWindow", [](Session&) { gui::EnergyWindow::of(); });
    gallery.addWindow("DailyChestsWindow", [](Session&) { gui::DailyChestsWindow::of(); });
    gallery.addWindow("KeyMaraphoneWindow", keyChests({"item_4"}));
    gallery.addWindow("KeyMaraphoneWindow-spent", keyChests({"item_0", "item_4", "item_5"}));
}

} // namespace rollgrave::playtest
