#pragma once

#include "toolkit/clips/Clip.h"

/// The parts "btn_sound_on", "btn_sound_off", "btn_music_on" and "btn_music_off" of a bar or window.
namespace rollgrave::gui::SoundSwitches {

/// A tap flips the setting and saves it; `onChange` then shows it.
void wire(const toolkit::Clip& content, const Callback& onChange);
/// Shows the button of each pair that stands for the setting, or none of them.
void show(const toolkit::Clip& content, bool shown = true);

} // namespace rollgrave::gui::SoundSwitches
