#pragma once

#include "core/Game.h"
#include "editor/console/Cheats.h"
#include "gui/hud/TesterConsole.h"

namespace rollgrave::app {

/// Lets the HUD open the testers' console.
class ConsoleOpener final : public gui::TesterConsole {
public:
    void show() override {
        if (editor::Cheats* console = core::Game::getCheats()) {
            console->show();
        }
    }
};

} // namespace rollgrave::app
