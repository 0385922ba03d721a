/*
 * Ties two pairs of on and off buttons to the user's sound and music settings. wire gives both
 * buttons of a pair the same action, and show leaves visible the one that matches the setting, so
 * a caller's onChange would normally call show.
 */
#include "gui/widgets/SoundSwitches.h"

#include "core/Game.h"
#include "model/user/UserData.h"

namespace rollgrave::gui::SoundSwitches {
namespace {

using core::Game;

void saveSwitch(std::string_view name, bool on) {
    Game::getUser().getSettings().saveData(Value::object({{name, on ? 1 : 0}}));
}

} // namespace

void wire(const toolkit::Clip& content, const Callback& onChange) {
    for (const std::string state : {"on", "off"}) {
        // onChange is captured by copy, since the handler outlives this call.
        content.clip("btn_sound_" + state).onClick([onChange] {
            model::UserSettings& settings = Game::getUser().getSettings();
            settings.changeSound();
            // Saved after the flip, so that the new value is stored: a tap that turns the sound
            // off saves 0.
            saveSwitch("sound", settings.isSound());
            onChange();
            Game::getInstance().dispatchEventWith(CHANGED);
        });
        content.clip("btn_music_" + state).onClick([onChange] {
            model::UserSettings& settings = Game::getUser().getSettings();
            settings.changeMusic();
            saveSwitch("music", settings.isMusic());
            onChange();
            Game::getInstance().dispatchEventWith(CHANGED);
        });
    }
}

void show(const toolkit::Clip& content, bool shown) {
    const model::UserSettings& settings = Game::getUser().getSettings();
    content.part("btn_sound_on").setVisible(shown && settings.isSound());
    content.part("btn_sound_off").setVisible(shown && !settings.isSound());
    content.part("btn_music_on").setVisible(shown && settings.isMusic());
    content.part("btn_music_off").setVisible(shown && !settings.isMusic());
}

} // namespace rollgrave::gui::SoundSwitches
