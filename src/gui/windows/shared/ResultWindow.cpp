/*
 * Replaces the usual window sound by a jingle for the outcome and mutes the music meanwhile.
 * Several such windows may overlap, so hiding one restores the music only if no other is still
 * open.
 */
#include "gui/windows/shared/ResultWindow.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "gui/framework/WindowContainer.h"

namespace rollgrave::gui {
namespace {

constexpr double JINGLE_DELAY = 0.2;

bool isResultWindowOpen() {
    return std::ranges::any_of(WindowContainer::current()->children(), [](const DisplayObjectPtr& child) {
        const auto* window = dynamic_cast<const ResultWindow*>(child.get());
        return window && !window->isHiding();
    });
}

} // namespace

void ResultWindow::realShow(ShowOptions options) {
    options.sound = false;
    CommonWindowRotatable::realShow(options);
    if (!core::Game::hasSoundController()) {
        return;
    }
    core::Game::getSoundController().muteMusic();
    // The delay belongs to the window's scope, so a window that ends within 0.2 s plays no jingle.
    scope().delayedCall(JINGLE_DELAY, [this] {
        core::SoundController& sounds = core::Game::getSoundController();
        if (outcome_ == Outcome::Won) {
            sounds.playLevelComplete();
        } else {
            sounds.playLevelFail();
        }
    });
}

void ResultWindow::realHide(bool sound) {
    // The base hides first because the check below must find other windows only; if this one still
    // counted as open, the music would stay muted.
    CommonWindowRotatable::realHide(sound);
    if (core::Game::hasSoundController() && !isResultWindowOpen()) {
        core::Game::getSoundController().unmuteMusic();
    }
}

} // namespace rollgrave::gui
