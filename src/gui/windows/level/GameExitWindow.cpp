/*
 * Shows a title, a text and up to three choices, all wired by addChoice() to close the window
 * first and then run their callback. Closing passes through realHide(), which reports onNo_, so
 * continuing needs no callback of its own. The window also closes itself when the game goes to the
 * area.
 */
#include "gui/windows/level/GameExitWindow.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/text/Localization.h"
#include "gui/widgets/SoundSwitches.h"
#include "gui/windows/shared/Figures.h"
#include "model/Callbacks.h"

namespace rollgrave::gui {

std::shared_ptr<GameExitWindow> GameExitWindow::of(std::string title, std::string text, Callback onNo, Callback onYes,
                                                   Callback onReplay) {
    return shown(create<GameExitWindow>(std::move(title), std::move(text), std::move(onNo), std::move(onYes),
                                        std::move(onReplay)));
}

void GameExitWindow::fill() {
    content().setText("title", title_);
    content().setText("desc", text_);
    addChoice("btn_continue", "continue", {});
    addChoice("btn_exit", "exit", onYes_);
    addChoice("btn_replay", "replay", onReplay_);
    if (!onReplay_) {
        content().part("btn_replay").setVisible(false);
        // Exit takes over the x of the continue button, so that the two that remain line up.
        content().part("btn_exit").setX(content().part("btn_continue").x());
    }
    addFigure(content().clip("figure"), "pause");

    // The callback redraws the switches after a change; the call below draws their first state.
    SoundSwitches::wire(content(), [this] { SoundSwitches::show(content()); });
    SoundSwitches::show(content());
    content().scope().listen(core::Game::getInstance(), core::GameEvent::TO_AREA, hider());
}

void GameExitWindow::addChoice(std::string_view button, std::string_view textKey, Callback choice) {
    content().clip(button).setText("text", core::tr(textKey));
    content().clip(button).onClick([this, choice = std::move(choice)] {
        hide();
        model::notify(choice);
    });
}

void GameExitWindow::realHide(bool sound) {
    // Told before the base class starts its own hiding, and on whichever way the window was
    // closed.
    model::notify(onNo_);
    CommonWindowRotatable::realHide(sound);
}

} // namespace rollgrave::gui
