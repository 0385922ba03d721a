#pragma once

struct SDL_Window;

/// Notices that the window was destroyed under the game, as some window managers close one, so that the game ends as
/// at a normal close. The X server refuses every request for the window from then on: Xlib's own answer to a refusal
/// ends the process at once, before the game has stored its state, and drawing into the window that is gone crashes.
namespace rollgrave::host::WindowLoss {

/// Takes over Xlib's answer to a refused request, for the lifetime of the process; nothing on other video drivers.
void watch(SDL_Window* window);
/// Whether the window is gone, asked of the X server: to be asked before each frame, which must then not be drawn.
bool happened();
/// Whether `happened` has found the window gone, without asking again. SDL must then leave the window and its
/// display alone: its own answer to what the X server refuses of them ends the process.
bool wasNoticed();

} // namespace rollgrave::host::WindowLoss
