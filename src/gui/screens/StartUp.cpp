/*
 * Leads from the loading screen to the first playable one through a chain of callbacks. `start()`
 * creates the preloader, which starts the data loader once it is drawn; the loaded data leads to
 * the consent, and the consent to the greeting. The steps are tied to `scope_`, which a new start
 * clears before anything else. `Game::isLoaded()` separates the steps that a repeated start skips.
 */
#include "gui/screens/StartUp.h"

#include "core/Game.h"
#include "core/data/DataLoader.h"
#include "core/log/Log.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/ResourceManager.h"
#include "core/settings/Settings.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "engine/display/Display.h"
#include "gameplay/turn/GameSaveController.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/screens/Preloader.h"
#include "gui/video/NativeVideoPlayer.h"
#include "gui/widgets/TextButton.h"
#include "gui/windows/common/GDPRWindow.h"
#include "gui/windows/common/InfoWindow.h"
#include "mobile/Mobile.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "model/controllers/BankController.h"
#include "model/controllers/OffersController.h"
#include "model/ports/Store.h"
#include "model/user/UserData.h"
#include "social/adapter/page/WheelFix.h"

namespace rollgrave::gui {
namespace {

using core::Game;
using gameplay::GameSaveController;

/// The answers to the question about an interrupted level are as tall as the main buttons of the other windows
/// (180 units of content against the skin's 160).
constexpr double ANSWER_SCALE = 1.125;

} // namespace

// Null before the first start and again after the consent, when the loading screen has been freed.
core::IPreloader* StartUp::preloader() const {
    return preloader_.get();
}

void StartUp::start(Callback onPreloaderLoad) {
    scope_.clear();
    Game::wasSskError() = false;
    if (WindowContainer* windows = root_.getWindowContainer()) {
        windows->closeAll();
    }
    // There may be no user yet, as on a first start.
    if (const auto& user = Game::services().user) {
        user->resetSSK();
    }
    // A preloader is still here only if the previous start did not get as far as `onConsent()`,
    // which gives it up.
    if (preloader_) {
        preloader_->free();
    }
    preloader_ = Game::getStage().addChild(create<Preloader>(scope_.guard([this, onPreloaderLoad] {
        startLoader();
        if (onPreloaderLoad) {
            onPreloaderLoad();
        }
    })));
}

// The listeners and the preloader are set before the loader starts, so that even an immediate
// result or progress report finds them in place.
void StartUp::startLoader() {
    core::DataLoader& loader = *Game::getPlatformSettings().dataLoader;
    scope_.listen(loader, core::DataLoader::LOAD_COMPLETE, [this] { onLoadComplete(); });
    scope_.listen(loader, core::DataLoader::LOAD_ERROR, [] { core::logE("onLoadError"); });
    loader.setPreloader(preloader_);
    loader.start();
}

void StartUp::onLoadComplete() {
    core::log("onLoadAll");
    core::EmbedResources::registerDigitsFont();
    if (!core::BUILD_MOBILE()) {
        social::WheelFix::init();
    }
    if (Game::getUser().isTester()) {
        Game::createCheates();
    }
    if (!Game::isLoaded()) {
        Game::initSoundController();
        Game::getResourceManager().unlock();
        Game::getUser().onLoad();
        mobile::Mobile::getInstance().onResourcesLoaded();
    }
    root_.addLayers();
    // Only hidden: `onConsent()` frees it, so `preloader()` stays valid while the consent window
    // is open.
    preloader_->setVisible(false);

    // Without a question the promise is fulfilled right here, so both cases go on through the same
    // `onConsent()`.
    const Deferred consent;
    if (core::Settings::needToShowGDPR()) {
        GDPRWindow::of(consent);
    } else {
        consent.resolve(true);
    }
    consent.promise().then(scope_.guard([this] { onConsent(); }));
}

void StartUp::onConsent() {
    core::log("startMainContainer complete");
    if (!Game::isLoaded()) {
        Game::onLoad();
        mobile::Mobile::getInstance().onGameStart();
    }
    Game::getStage().addChild(root_.windowContainer_);
    // The member is null before `free()` runs, so a later start will not free the same screen
    // again.
    std::exchange(preloader_, nullptr)->free();
    Game::getUser().getPayingData().onGameLoad();
    Game::getSoundController().playMutedSound();
    if (Game::getUser().getLevel() == 1) {
        greetNewPlayer();
    } else {
        greetReturningPlayer();
    }
}

// The first level starts from its beginning, so a saved file is removed rather than offered. The
// HUD is hidden during the intro and comes back in its callback; when no intro is needed, that
// callback runs within this same call.
void StartUp::greetNewPlayer() {
    root_.getHudContainer()->setVisible(false);
    GameSaveController::removeSavedFile();
    playVideo([this] {
        root_.getHudContainer()->setVisible(true);
        root_.playLevel(Game::getUser().getLevels().getCurrentCommonLevel());
        Game::getSoundController().playMusic();
        mobile::Mobile::getAdvertising().showBanner();
    });
}

// The map is opened in either case. A saved level brings up the question over it; the pay window
// is considered only without one.
void StartUp::greetReturningPlayer() {
    Game::getUser().getAds().showAd(model::UserAdType::ENTER_GAME);
    mobile::Mobile::getAdvertising().showBanner();
    root_.showLevels();
    Game::getOffersController().checkOnStart();
    if (GameSaveController::hasSave()) {
        askToResume();
    } else {
        // The products may become known much later, which is why `showStartPayWindow()` checks
        // again what is open by then.
        model::Store::get().whenProductsKnown(scope_.guard([this] { showStartPayWindow(); }));
    }
    Game::getSoundController().playMusic();
}

void StartUp::askToResume() {
    // The buttons have to exist before the window that they close. They share this cell, which is
    // empty until the window is made and its hider is stored below.
    const auto hideQuestion = std::make_shared<Callback>();
    // This helper captures by reference because it runs only within this call. The buttons'
    // callbacks outlive the call, so they hold copies.
    const auto answer = [&](std::string_view skin, const std::string& key, Callback action) {
        const auto button = create<TextButton>(skin, core::tr(key), scope_.guard([hideQuestion, action] {
            // Only the first answer counts: the buttons stay touchable while the window fades.
            if (const Callback hide = std::exchange(*hideQuestion, nullptr)) {
                hide();
                action();
            }
        }),
                                               ANSWER_SCALE);
        button->setName("btn_" + key);
        return button;
    };
    const auto yes = answer(CommonButtonType::GREEN, "yes", [this] { root_.playCurrentLevel(false); });
    // Declining deletes the save, so the same level is not offered again at the next start.
    const auto no = answer(CommonButtonType::RED, "no", [this] {
        root_.showLevels();
        GameSaveController::removeSavedFile();
    });
    *hideQuestion =
        InfoWindow::of(core::tr("save_level_title"), core::tr("save_level_desc"), InfoWindow::GREEN, {yes, no}, false)
            ->hider();
}

// Shows at most one window, and none over a running level or another window. "sub" is for players
// without a subscription, "ad" for those whose adverts are not disabled; any other setting shows
// nothing.
void StartUp::showStartPayWindow() const {
    if (root_.getGameContainer() || !root_.getWindowContainer()->isEmpty()) {
        return;
    }
    const std::string& wanted = core::Settings::get().SHOW_START_PAY_WINDOW;
    if (wanted == "sub" && !Game::getUser().isSubscribtionActive()) {
        Game::getBankController().showSubscription();
    } else if (wanted == "ad" && !Game::getUser().getAds().isAdDisabled()) {
        Game::getBankController().noAdWindow();
    }
}

// Ends the video in the ordinary way, so the callback given to `playVideo()` still runs and the
// first level follows.
void StartUp::skipIntro() {
    if (videoPlayer_) {
        videoPlayer_->endVideo();
    }
}

void StartUp::playVideo(Callback onComplete) {
    if (!core::Settings::get().NEED_INTRO) {
        onComplete();
        return;
    }
    core::log("play video");
    const auto player = Display::current().overlay().addChild(create<NativeVideoPlayer>(true));
    // Stored before `play()`, which may end at once where video is unavailable; the callback below
    // then already uses the member.
    videoPlayer_ = player;
    player->play(core::Settings::getResourceUrl("video/intro.mp4"), {}, scope_.guard([this, onComplete] {
        // This only takes away the player's listeners and this class's reference. The fade and the
        // removal from the overlay are left to the player.
        std::exchange(videoPlayer_, nullptr)->free();
        onComplete();
    }));
}

} // namespace rollgrave::gui
