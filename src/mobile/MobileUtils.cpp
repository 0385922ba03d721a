/*
 * Answers questions about the screen, clock and files from the host's device facts and the stage's
 * size, and turns the back key into an action on the game's screens. Nearly everything is
 * stateless; only the diagonal is cached, and the time scale is pushed into two clocks. Sizes in
 * dp and inches all rest on `screenDpi`, so its fallback affects each of them.
 */
#include "mobile/MobileUtils.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "core/util/DeviceTime.h"
#include "engine/animation/armature/WorldClock.h"
#include "engine/display/Stage.h"
#include "extensions/bridge/Platform.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"
#include "mobile/notifications/MobileNotification.h"

#include <algorithm>
#include <fmt/chrono.h>

namespace rollgrave::mobile {
namespace {

constexpr double DP_DPI = 160;
constexpr int FALLBACK_DPI = 72;

/// The longer sides of the screens with a notch, in pixels; the first has two pixels to a point, the others three.
constexpr std::array NOTCH_SCREENS{1792, 2436, 2688};
// Points.
constexpr int SAFE_TOP = 44;
constexpr int SAFE_BOTTOM = 34;
constexpr int SAFE_BOTTOM_LANDSCAPE = 21;

double screenDpi() {
    const int dpi = runtime().host().device().dpi;
    // A host that reports no density gives 0 or less, which the conversions would otherwise divide
    // by.
    return dpi > 0 ? dpi : FALLBACK_DPI;
}

int longerScreenSide() {
    const DeviceFacts& device = runtime().host().device();
    return std::max(device.screenWidth, device.screenHeight);
}

// Both clocks must get the same scale, or armatures would drift from whatever runs on the game
// clock.
void setTimeScale(double scale) {
    runtime().gameClock().setTimeScale(scale);
    WorldClock::get().setTimeScale(scale);
}

void exitApplication() {
    runtime().exit();
}

} // namespace

// At 320 dpi, 100 pixels are 100 * 160 / 320 = 50 dp, and `getPixels(50)` gives 100 again. Because
// fractions are cut off, a round trip can lose a pixel at other densities.
int MobileUtils::getDP(double pixels) {
    return static_cast<int>(pixels * DP_DPI / screenDpi());
}

int MobileUtils::getPixels(double dp) {
    return static_cast<int>(dp * screenDpi() / DP_DPI);
}

bool MobileUtils::isPortrait() {
    return core::Game::width() < core::Game::height();
}

bool MobileUtils::isOrientationWide() {
    return core::Game::width() > core::Game::height();
}

bool MobileUtils::isIPhoneXVariant() {
    return extensions::isIOS() && std::ranges::count(NOTCH_SCREENS, longerScreenSide()) > 0;
}

// Any screen whose longer side isn't 1792 gets 3, even one without a notch, so ask
// `isIPhoneXVariant` first.
int MobileUtils::getIphoneMul() {
    return longerScreenSide() == NOTCH_SCREENS.front() ? 2 : 3;
}

int MobileUtils::getIphoneSafeAreaTop() {
    return isPortrait() ? SAFE_TOP * getIphoneMul() : 0;
}

// With three pixels to a point this is 34 * 3 = 102 in portrait and 21 * 3 = 63 otherwise. A
// square stage counts as landscape here.
int MobileUtils::getIphoneSafeAreaBottom() {
    return (isPortrait() ? SAFE_BOTTOM : SAFE_BOTTOM_LANDSCAPE) * getIphoneMul();
}

void MobileUtils::clickBackButton() {
    using TopWindow = GameScreens::TopWindow;
    GameScreens& screens = GameScreens::get();
    if (screens.isPreloaderShowing()) {
        exitApplication();
        return;
    }
    // A top window that is neither `Closable` nor `None` matches no branch, so the key does
    // nothing while it is open.
    const TopWindow window = screens.topWindow();
    if (window == TopWindow::Closable) {
        screens.hideTopWindow();
    } else if (window == TopWindow::None && screens.isLevelRunning()) {
        screens.askToLeaveLevel();
    } else if (window == TopWindow::None) {
        screens.showExitQuestion(core::tr("exit"), core::tr("exit_text"), exitApplication);
    }
}

std::tm MobileUtils::toLocalTime(std::int64_t unixSeconds) {
    return core::DeviceTime::local(unixSeconds);
}

// 3 February 2025 gives 2025 * 10000 + 1 * 100 + 3 = 20250103, since `tm_mon` counts from 0.
int MobileUtils::getDayNumber() {
    const std::tm today = toLocalTime(MobileNotification::getTimeNow());
    return (today.tm_year + 1900) * 10000 + today.tm_mon * 100 + today.tm_mday;
}

std::string MobileUtils::getDateFormat(std::int64_t unixSeconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", toLocalTime(unixSeconds));
}

void MobileUtils::CalcScreenDiagonal() {
    screenDiagonal_ = std::hypot(core::Game::width(), core::Game::height()) / screenDpi();
}

// A stage of 600 by 800 at 200 dpi gives 1000 / 200 = 5. A later resize changes the result only
// after another `CalcScreenDiagonal`.
double MobileUtils::GetScreenDiagonal() {
    if (!screenDiagonal_) {
        CalcScreenDiagonal();
    }
    return *screenDiagonal_;
}

void MobileUtils::applyTimeScale() const {
    const Value factor = Mobile::getParams().get(MobileParamsType::GAME_TIME_SCALE);
    setTimeScale(normalTimeScale * (factor.isNone() ? 1 : factor.toNumber()));
}

void MobileUtils::resetTimeScale() const {
    setTimeScale(normalTimeScale);
}

// An empty list passes in a mobile build, while other builds get false for every list. Without
// `absolutePath`, "a.png" is looked up as "swf/a.png".
bool MobileUtils::checkFiles(const std::vector<std::string>& files, bool absolutePath) {
    return core::BUILD_MOBILE() && std::ranges::all_of(files, [absolutePath](const std::string& file) {
               return runtime().applicationFolder().exists(absolutePath ? file : "swf/" + file);
           });
}

} // namespace rollgrave::mobile
