/*
 * Fills in what the windows of a won level share: the title and taps on opening, the optional
 * advert button as the player's data stands, and the close callback on hiding.
 */
#include "gui/windows/win/WinWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/windows/shared/Figures.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

constexpr double WIN_SKULL_DELAY = 0.5;

} // namespace

void WinWindow::fillFrame(const std::string& title, std::string_view okTextKey) {
    content().setText("title", title);
    hideOnTap("btn_ok", okTextKey);
    if (toolkit::Clip* noAds = content().find("btn_no_ads")) {
        noAds->setText("text", core::tr("disable"));
        noAds->onClick([] { core::Game::getBankController().noAdWindow(); });
    }
}

void WinWindow::lightSkulls() const {
    content().scope().delayedCall(WIN_SKULL_DELAY, [this] { addSkulls(content(), "skull_green"); });
}

void WinWindow::updateUserData() {
    ResultWindow::updateUserData();
    if (toolkit::Clip* noAds = content().find("btn_no_ads")) {
        noAds->setVisible(!core::Game::getUser().getAds().isAdDisabled());
    }
}

void WinWindow::realHide(bool sound) {
    ResultWindow::realHide(sound);
    // The callback is moved out before it runs, so a second hide finds an empty one and cannot run
    // it twice.
    model::notify(std::exchange(onClose_, {}));
}

} // namespace rollgrave::gui
