#pragma once

#include "toolkit/clips/Clip.h"

/// The parts "btn_sound_on", "btn_sound_off", "btn_music_on" and "btn_music_off" of a bar or window.
namespace rollgrave::gui::SoundSwitches {

/// Sent on the bus after a tap flipped a setting, for the bars that show it elsewhere.
constexpr std::string_view CHANGED = "sound switches changed";

/// A tap flips the setting and saves it; `onChange` then shows it, and `CHANGED` goes out.
void wire(const toolkit::Clip& content, const Callback& onChange);
/// Shows the button of each pair that stands for the setting, or none of them.
void show(const toolkit::Clip& content, bool shown = true);

} // namespace rollgrave::gui::SoundSwitches
