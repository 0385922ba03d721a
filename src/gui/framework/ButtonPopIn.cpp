/*
 * Shrinks the buttons found anywhere below a container, then tweens them back to size from the top
 * down. Both halves share a list of buttons: one call fills it, and the reset empties it, so a
 * reset without a call before it does nothing.
 */
#include "gui/framework/ButtonPopIn.h"

#include "engine/animation/tween/Tween.h"
#include "gui/widgets/CommonButton.h"
#include "toolkit/clips/ButtonClip.h"

namespace rollgrave::gui {
namespace {

constexpr double SECONDS_BETWEEN_BUTTONS = 0.025;
constexpr const char* REAL_SCALE = "realScale";

// A button found here is not searched further, so buttons nested inside it keep their own scale.
void collectButtons(const Container& container, std::vector<toolkit::ClipPtr>& buttons) {
    for (const DisplayObjectPtr& child : container.children()) {
        if (child->as<toolkit::ButtonClip>() || child->as<CommonButton>()) {
            buttons.push_back(child->as<toolkit::Clip>());
        } else if (const auto inner = child->as<Container>()) {
            collectButtons(*inner, buttons);
        }
    }
}

} // namespace

std::vector<toolkit::ClipPtr> ButtonPopIn::getAllButtons(const Container& container) {
    std::vector<toolkit::ClipPtr> buttons;
    collectButtons(container, buttons);
    std::ranges::stable_sort(buttons, {}, &DisplayObject::y);
    return buttons;
}

void ButtonPopIn::setScaleToAllButtons(const Container& container, double scale) {
    scaledButtons_ = getAllButtons(container);
    for (const toolkit::ClipPtr& button : scaledButtons_) {
        // Stored only once: a second call while the buttons stand at 0 would otherwise record 0 as
        // their real scale.
        if (!button->value<Point>(REAL_SCALE)) {
            button->setValue(REAL_SCALE, Point{button->scaleX(), button->scaleY()});
        }
        button->setScale(scale);
    }
}

void ButtonPopIn::resetScaleToAllButtons(double seconds) {
    double delay = 0;
    for (const toolkit::ClipPtr& button : std::exchange(scaledButtons_, {})) {
        const Point scale = *button->value<Point>(REAL_SCALE);
        // Added before use, so the first button waits 0.025 seconds and the fourth 0.1.
        delay += SECONDS_BETWEEN_BUTTONS;
        tween(button, seconds).scaleX(scale.x).scaleY(scale.y).delay(delay).ease(Ease::BackOut);
    }
}

} // namespace rollgrave::gui
