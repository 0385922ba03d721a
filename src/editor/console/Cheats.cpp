/*
 * Shows a console over the game, with an input line and a row of buttons that run console
 * commands. `init` builds the parts and sets up the listeners, so it must come before `show`,
 * which uses the input line. The left arrow key opens and closes the console; its listener is on
 * the stage and so also works while the console is hidden. Typed commands and button commands both
 * end in `runConsoleCommand`.
 */
#include "editor/console/Cheats.h"

#include "core/Game.h"
#include "editor/console/ConsoleCommands.h"
#include "engine/display/Display.h"
#include "gui/screens/MainContainer.h"
#include "gui/widgets/TextButton.h"
#include "toolkit/Lookups.h"

namespace rollgrave::editor {

namespace {

constexpr double CONSOLE_WIDTH = 1300;
constexpr std::size_t LONGEST_COMMAND = 80;

struct ConsoleButton {
    std::string_view label;
    std::string_view command; ///< Empty for the typed one.
    std::string_view skin;
};

constexpr ConsoleButton CONSOLE_BUTTONS[] = {
    {"OK", "", gui::CommonButtonType::GREEN},           {"Close", "close", gui::CommonButtonType::RED},
    {"Editor", "editor", gui::CommonButtonType::GREEN}, {"Win", "win", gui::CommonButtonType::GREEN},
    {"Lose", "lose", gui::CommonButtonType::RED},
};

} // namespace

void Cheats::init() {
    Clip::init();
    setName("console");
    backdrop_ = addChild(toolkit::makeClip("win_back"));
    panel_ = addChild(toolkit::makeClip("console_panel"));
    commandLine_ = create<toolkit::CustomTextInput>(panel_->text("command"));
    commandLine_->setMaxChars(LONGEST_COMMAND);
    commandLine_->setRestrict("A-Za-z0-9 ");
    addButtons();
    layOut();

    scope().listen(*commandLine_, TextInput::ENTER, [this] { runTypedCommand(); });
    scope().listen(core::Game::getStage(), Stage::RESIZE, [this] { layOut(); });
    scope().listen(core::Game::getStage(), KeyboardEvent::KEY_UP, [this](Event& event) {
        // In the editor's inputs the arrow moves the caret.
        const bool typingElsewhere = !isShown() && Display::current().focus();
        if (KeyboardEvent::from(event).key() == KeyCode::Left && !typingElsewhere) {
            isShown() ? hide() : show();
        }
    });
}

void Cheats::addButtons() {
    constexpr double BUTTON_SCALE = 0.4;
    constexpr double BUTTON_PITCH = 250;
    Clip& row = panel_->clip("buttons");
    for (const ConsoleButton& button : CONSOLE_BUTTONS) {
        // The captured view stays valid because it points into the constant table's literals.
        const auto onClick = [this, command = button.command] {
            command.empty() ? runTypedCommand() : runConsoleCommand(command);
            // The typed command has already hidden the console before running, so `hide` is called
            // a second time then; a fixed command runs first and hides afterwards.
            hide();
        };
        const auto made = create<gui::TextButton>(button.skin, button.label, onClick, BUTTON_SCALE);
        made->setName(std::string(button.label));
        // Counted before the button is added, so each one stands 250 to the right of the one
        // before.
        made->setX(row.numChildren() * BUTTON_PITCH);
        row.addChild(made);
    }
}

void Cheats::show() {
    // `shared_from_this` requires that a shared pointer already owns the console.
    core::Game::getMainContainer().addChild(shared_from_this());
    commandLine_->setText("");
    commandLine_->setFocus();
}

void Cheats::runTypedCommand() {
    // Copied before the input is cleared, as the command runs only after that.
    const std::string line = commandLine_->text();
    commandLine_->setText("");
    hide();
    runConsoleCommand(line);
}

void Cheats::layOut() {
    backdrop_->setWidth(core::Game::width());
    backdrop_->setHeight(core::Game::height());
    // The smaller side decides, so the panel scales alike in portrait and landscape: 1920 by 1080
    // gives 1080 / 1300, about 0.83.
    panel_->setScale(std::min(core::Game::width(), core::Game::height()) / CONSOLE_WIDTH);
    panel_->setX(core::Game::width() / 2.0);
}

} // namespace rollgrave::editor
