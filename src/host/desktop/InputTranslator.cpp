/*
 * Turns SDL's events into calls on the current display and the runtime. Events are sorted by type,
 * mouse positions are converted to screen coordinates, and window and key events go to handlers of
 * their own. Two remembered states shape the outcome: whether the left button is down, and whether
 * the window is minimised, which decides if the run is active.
 */
#include "host/desktop/InputTranslator.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

namespace rollgrave::host {

namespace {

// Letters become upper-case codes: for SDLK_c the distance from SDLK_a is 2, which gives 'C'.
// Digits pass unchanged, since SDL numbers them by their characters. A key without a counterpart
// gives nothing, and handleKey drops it.
std::optional<KeyCode> keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return KeyCode{'A' + (key - SDLK_a)};
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return KeyCode{key};
    }
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::Control;
    case SDLK_LALT:
    case SDLK_RALT: return KeyCode::Alt;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_END: return KeyCode::End;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_BACKQUOTE: return KeyCode::Backquote;
    default: return std::nullopt;
    }
}

} // namespace

void InputTranslator::handle(const SDL_Event& event) {
    Display& display = Display::current();
    const auto onScreen = [this](double x, double y) { return window_.toScreen({x, y}); };
    switch (event.type) {
    case SDL_QUIT: runtime().exit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEMOTION: display.pointerMove(onScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons neither reach the display nor change the remembered state, so a right
        // click during a drag does not end it.
        if (event.button.button == SDL_BUTTON_LEFT) {
            pressed_ = event.type == SDL_MOUSEBUTTONDOWN;
            const Point position = onScreen(event.button.x, event.button.y);
            pressed_ ? display.pointerDown(position) : display.pointerUp(position);
        }
        break;
    // The wheel acts at the display's last pointer position. The precise value keeps the fractions
    // of a step that smooth wheels and touchpads report.
    case SDL_MOUSEWHEEL: display.wheel(display.pointerPosition(), event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    // SDL sends typed text apart from the keys, with the keyboard layout already applied.
    case SDL_TEXTINPUT: display.typeText(event.text.text); break;
    default: break;
    }
}

void InputTranslator::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag that leaves the window goes on until the button is released; only a pointer with
        // no button held is cancelled.
        if (!pressed_) {
            Display::current().pointerCancel();
        }
        break;
    default: break;
    }
    // Each break leaves only the switch, so every window event gets here, even one that no case
    // names.
    damaged_ = true;
}

void InputTranslator::handleKey(const SDL_KeyboardEvent& event) {
    const auto key = keyCodeOf(event.keysym.sym);
    // A held Escape must not close one window after another.
    if (!key || (event.repeat && key == KeyCode::Back)) {
        return;
    }
    // Each of these masks covers the left and the right key, so any common bit means that the
    // modifier is held.
    const auto held = [&](int modifier) { return (event.keysym.mod & modifier) != 0; };
    Display::current().key(KeyboardEvent(event.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                                         *key, {held(KMOD_CTRL), held(KMOD_SHIFT), held(KMOD_ALT)}));
}

void InputTranslator::setMinimised(bool minimised) {
    // One change can arrive as several events, such as restored and then shown; only a real change
    // is passed on to the runtime.
    if (std::exchange(minimised_, minimised) != minimised) {
        runtime().setActive(!minimised);
    }
}

} // namespace rollgrave::host
