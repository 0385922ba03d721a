/*
 * Answers from the user object in the game's services, and takes the network and the addresses
 * from the social layer. The user may be null, so each answer that needs one tests for it first.
 */
#include "app/ports/CurrentPlayer.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapters/mobile/MobileServerAdapter.h"

namespace rollgrave::app {
namespace {

// Looked up at each call and not kept, so a user set or replaced later is seen at once. The
// services keep ownership.
model::UserData* player() {
    return core::Game::services().user.get();
}

} // namespace

bool CurrentPlayer::isSound() const {
    return player() ? player()->getSettings().isSound() : PlayerPort::isSound();
}

bool CurrentPlayer::isMusic() const {
    return player() ? player()->getSettings().isMusic() : PlayerPort::isMusic();
}

bool CurrentPlayer::needLogWindows() const {
    return player() ? player()->needLogWindows() : PlayerPort::needLogWindows();
}

// Without a player the count is zero, and the item tables are not touched.
int CurrentPlayer::itemCount(int itemId) const {
    return player() ? player()->getItems().getCount(core::Game::getStaticData().getItems().getById(itemId)) : 0;
}

std::string CurrentPlayer::gender() const {
    return player() ? player()->getSocialProfile().gender() : PlayerPort::gender();
}

bool CurrentPlayer::isOnVk() const {
    const auto mobile = std::dynamic_pointer_cast<social::MobileServerAdapter>(social::Social::adapter());
    // The adapter's current prefix counts only on a mobile build with the mobile adapter;
    // otherwise the cast gives null or the build test fails, and the social layer's own network
    // decides.
    const std::string network =
        mobile && core::BUILD_MOBILE() ? mobile->getCurrentSocialPrefix() : social::Social::network();
    return network == social::Social::VKONTAKTE;
}

std::string CurrentPlayer::applicationUrl() const {
    return social::Social::applicationUrl();
}

std::string CurrentPlayer::communityUrl() const {
    return social::Social::communityURL();
}

} // namespace rollgrave::app
