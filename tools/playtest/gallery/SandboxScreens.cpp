/*
 * Registers the advert, store and banner screens; the first two are opened through the game's own
 * model and controller, the third needs only a player of level 51.
 */
#include "core/Game.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"
#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addSandboxScreens(Gallery& gallery) {
    using core::Game;
    using model::UserAdType;
    constexpr int FIRST_LEVEL_WITH_BANNER = 51;

    gallery.addScreen("SandboxAdvert", [](Session& session) {
        model::UserAds& adverts = Game::getUser().getAds();
        // An advert may not be ready as soon as the map is, so showing it waits until the model
        // reports one.
        session.waitUntil("an advert", [&] { return adverts.isAdAvailable(UserAdType::GET_MONEY); });
        adverts.showAd(UserAdType::GET_MONEY);
    });
    // `front` needs a bank that lists at least one item.
    gallery.addScreen("SandboxStore",
                      [](Session&) { Game::getBankController().onBuy(*Game::getUser().getBank().getAll().front()); });
    gallery.addScreen(
        "SandboxBanner", [](Session&) {}, FIRST_LEVEL_WITH_BANNER);
}

} // namespace rollgrave::playtest
