#include "host/desktop/MainLoop.h"

#include "core/log/Log.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scope.h"
#include "host/desktop/InputTranslator.h"
#include "host/desktop/WindowLoss.h"
#include "host/render/GlRenderer.h"

#include <SDL.h>
#include <chrono>

namespace rollgrave::host {

namespace {

constexpr double MINIMISED_TURN_SECONDS = 0.25;

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    double restart() {
        const auto now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(start_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

class PointerShape {
public:
    void show(Cursor cursor) {
        if (std::exchange(shown_, cursor) != cursor) {
            SDL_SetCursor(cursor == Cursor::Button ? hand_.get() : SDL_GetDefaultCursor());
        }
    }

private:
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                                                             SDL_FreeCursor};
    Cursor shown_ = Cursor::Auto;
};

/// Sleeps for up to `seconds`, but no longer than until an event comes.
void handleEvents(InputTranslator& input, double seconds) {
    SDL_Event event;
    int pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000)));
    for (; pending && !runtime().hasExited(); pending = SDL_PollEvent(&event)) {
        input.handle(event);
    }
}

} // namespace

void runMainLoop(Window& window, GlRenderer& renderer) {
    Display& display = Display::current();
    InputTranslator input(window);
    PointerShape pointer;
    const auto draw = [&] {
        renderer.drawToWindow(display.draw(), window.viewport(), window.heightInPixels());
        window.present();
    };
    // The first tick does all the loading. This comes just after the game has put up its splash screen.
    Scope scope;
    scope.post(draw);

    Stopwatch turn;
    while (!runtime().hasExited()) {
        const double untilNextTurn = input.isMinimised() ? MINIMISED_TURN_SECONDS : runtime().secondsToNextTick();
        handleEvents(input, untilNextTurn - turn.seconds());

        const double timeBefore = runtime().loop().now();
        runtime().advance(turn.restart());
        // A fast mouse wakes the loop far more often than it ticks; drawing waits for the tick.
        const bool ticked = runtime().loop().now() != timeBefore;
        if (ticked && !input.isMinimised() && (input.takeDamage() || display.needsRedraw())) {
            if (WindowLoss::happened()) {
                // plain: a window manager closes some windows so, and the game ends as at any close
                core::log("the window was destroyed");
                runtime().exit();
                break;
            }
            draw();
        }
        pointer.show(display.cursor());
    }
}

} // namespace rollgrave::host
