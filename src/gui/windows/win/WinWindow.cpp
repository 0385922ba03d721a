#include "gui/windows/win/WinWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/windows/shared/Figures.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

constexpr double WIN_SKULL_SCALE = 3;
constexpr double WIN_SKULL_DELAY = 0.5;

} // namespace

void WinWindow::fillFrame(const std::string& title, std::string_view okTextKey) {
    content().setText("title", title);
    content().setText("btn_ok.text", core::tr(okTextKey));
    content().clip("btn_ok").onClick(hider());
    if (toolkit::Clip* noAds = content().find("btn_no_ads")) {
        noAds->setText("text", core::tr("disable"));
        noAds->onClick([] { core::Game::getBankController().noAdWindow(); });
    }
}

void WinWindow::addSkulls() const {
    content().scope().delayedCall(WIN_SKULL_DELAY, [this] {
        for (const char* holder : {"skull_0", "skull_1"}) {
            addFigure(content().clip(holder), "skull_green", WIN_SKULL_SCALE);
        }
    });
}

void WinWindow::updateUserData() {
    ResultWindow::updateUserData();
    if (toolkit::Clip* noAds = content().find("btn_no_ads")) {
        noAds->setVisible(!core::Game::getUser().getAds().isAdDisabled());
    }
}

void WinWindow::realHide(bool sound) {
    ResultWindow::realHide(sound);
    model::notify(std::exchange(onClose_, {}));
}

} // namespace rollgrave::gui
