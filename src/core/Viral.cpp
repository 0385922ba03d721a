/*
 * Gives the links and words for sharing, chosen by build, player and language.
 */
#include "core/Viral.h"

#include "core/ports/PlayerPort.h"
#include "core/settings/BuildConfig.h"
#include "core/text/Localization.h"
#include "engine/runtime/NativeStage.h"

namespace rollgrave::core::Viral {

void normalDisplayState() {
    if (!BUILD_MOBILE()) {
        runState<NativeStage>().displayState = NativeStage::DisplayState::Normal;
    }
}

std::string getApplicationUrl() {
    // Only Android takes its link from the build's configuration; other builds ask the player
    // port.
    return BUILD_ANDROID() ? BuildConfig::current().get("android.storePageUrl") : PlayerPort::get().applicationUrl();
}

std::string myGender() {
    // Only "female" gives "f"; any other value, an empty one included, gives "m".
    return getGenderByProfile(PlayerPort::get());
}

std::string getAction() {
    return tr("playThisGame");
}

std::string getGameName() {
    return tr("game_name");
}

void community() {
    if (!BUILD_LOCAL()) {
        runtime().host().openUrl(PlayerPort::get().communityUrl());
    }
}

} // namespace rollgrave::core::Viral
