#include "gui/windows/common/InfoWindow.h"

namespace rollgrave::gui {
namespace {

constexpr double FIRST_BUTTON_Y = 480;
constexpr double BUTTON_GAP = 60;

/// The kind of message colours the ribbon under the title; the title itself stays white, as on every window.
std::string_view backOf(InfoWindow::TitleColor color) {
    switch (color) {
    case InfoWindow::RED: return "back_red";
    case InfoWindow::GREEN: return "back_green";
    default: return "back_common";
    }
}

} // namespace

std::shared_ptr<InfoWindow> InfoWindow::of(std::string header, std::string text, TitleColor backColor,
                                           std::vector<toolkit::ClipPtr> buttons, bool closeBtn) {
    return shown(create<InfoWindow>(std::move(header), std::move(text), backColor, std::move(buttons), closeBtn));
}

InfoWindow::InfoWindow(std::string header, std::string text, TitleColor backColor,
                       std::vector<toolkit::ClipPtr> buttons, bool closeBtn)
    : header_(std::move(header)), text_(std::move(text)), backColor_(backColor), buttons_(std::move(buttons)),
      closeBtn_(closeBtn) {
    // Once and for all: a button that is popping in has no height to measure.
    double y = FIRST_BUTTON_Y;
    for (const toolkit::ClipPtr& button : buttons_) {
        button->setY(y);
        y += button->height() + BUTTON_GAP;
    }
}

void InfoWindow::fill() {
    content().setText("title", header_);
    for (const std::string_view ribbon : {"back_red", "back_green", "back_common"}) {
        content().part(ribbon).setVisible(ribbon == backOf(backColor_));
    }
    content().setText("text", text_);
    content().part("btn_close").setVisible(closeBtn_);
    for (const toolkit::ClipPtr& button : buttons_) {
        content().clip("buttons").addChild(button);
    }
}

void InfoWindow::onChangeOrientation() {
    for (const toolkit::ClipPtr& button : buttons_) {
        button->removeFromParent();
    }
    CommonWindowRotatable::onChangeOrientation();
}

} // namespace rollgrave::gui
