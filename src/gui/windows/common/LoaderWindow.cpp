/*
 * Keeps at most one busy overlay per run, in a slot that show fills and hide empties.
 */
#include "gui/windows/common/LoaderWindow.h"

#include "engine/runtime/Runtime.h"
#include "gui/framework/WindowContainer.h"

namespace rollgrave::gui {
namespace {

/// A wait shorter than this passes without a flash of the overlay.
constexpr double OVERLAY_GRACE_SECONDS = 1;

std::shared_ptr<LoaderWindow>& overlayInstance() {
    return runState<std::shared_ptr<LoaderWindow>>();
}

} // namespace

void LoaderWindow::show(bool anim) {
    if (getShown() || !WindowContainer::current()) {
        return;
    }
    // The slot is filled before the window is shown, so getShown is true from here on.
    const auto overlay = overlayInstance() = create<LoaderWindow>();
    overlay->setAlpha(anim ? 1 : 0);
    shown(overlay, {.tweenTime = 0, .sound = false});
}

void LoaderWindow::hide() {
    // Emptying the slot first makes a second hide harmless and lets show work again at once.
    if (const auto overlay = std::exchange(overlayInstance(), nullptr)) {
        overlay->hideSilently();
    }
}

bool LoaderWindow::getShown() {
    return overlayInstance() != nullptr;
}

void LoaderWindow::fill() {
    back()->setVisible(false);
    scope().delayedCall(OVERLAY_GRACE_SECONDS, [this] { back()->setVisible(true); });
}

} // namespace rollgrave::gui
