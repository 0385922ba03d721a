#pragma once

#include "host/desktop/Window.h"

#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace rollgrave::host {

/// Turns the window's events into the phone's: the mouse is the finger, Escape the back key, minimising sends the
/// application to the background, and closing the window ends it.
class InputTranslator {
public:
    explicit InputTranslator(const Window& window) : window_(window) {}

    void handle(const SDL_Event& event);

    bool isMinimised() const { return minimised_; }
    /// Whether the window lost its picture since the last call.
    bool takeDamage() { return std::exchange(damaged_, false); }

private:
    void handleWindow(const SDL_WindowEvent& event);
    static void handleKey(const SDL_KeyboardEvent& event);
    void setMinimised(bool minimised);

    const Window& window_;
    bool pressed_ = false;
    bool minimised_ = false;
    bool damaged_ = true;
};

} // namespace rollgrave::host
