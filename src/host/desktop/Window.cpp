/*
 * Opens the window with its OpenGL ES context and maps between three measures: the points of mouse
 * events, the window's pixels and the phone's pixels. Hints and the video driver come first, then
 * the window, then the context, and destruction runs the other way. The viewport is worked out
 * afresh from the current drawable size at each call, so drawing and mouse input agree after a
 * resize. Once `WindowLoss` has noticed that the window is gone, the destructors leave SDL's
 * objects alone.
 */
#include "host/desktop/Window.h"

#include "engine/base/Numbers.h"
#include "host/QuietStderr.h"
#include "host/desktop/WindowLoss.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>

namespace rollgrave::host {

namespace {

/// Of the desktop's tighter side, so that the window's frame and the desktop's bars keep clear of the screen.
constexpr double SHARE_OF_DESKTOP = 0.9;
// Bounds both the opening size and the minimum size set on the window, so the two cannot disagree.
constexpr double SMALLEST_SCALE = 0.2;

[[noreturn]] void failWithoutDisplay(const std::string& reason) {
    throw std::runtime_error("no usable display: " + reason);
}

SDL_Window* openWindow(Point screenSize) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto attribute : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(attribute, 8);
    }
    // The renderer brings its own stencil buffer to frames with masks; one in the window would slow every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Stands in for the desktop's size if SDL cannot tell the usable bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Point size =
        windowSizeOnDesktop(screenSize, {static_cast<double>(desktop.w), static_cast<double>(desktop.h)});
    SDL_Window* window =
        SDL_CreateWindow("Rollgrave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, roundToInt(size.x),
                         roundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        failWithoutDisplay(SDL_GetError());
    }
    const Point smallest = screenSize * SMALLEST_SCALE;
    SDL_SetWindowMinimumSize(window, roundToInt(smallest.x), roundToInt(smallest.y));
    return window;
}

} // namespace

// A phone of 1080 by 1920 on a desktop of 1920 by 1080 fits at 0.5625; nine tenths of that is
// 0.50625, so the window opens at about 547 by 972. The upper limit of 1 keeps a large desktop
// from magnifying the phone.
Point windowSizeOnDesktop(Point screenSize, Point desktop) {
    const double fitting = std::min(desktop.x / screenSize.x, desktop.y / screenSize.y) * SHARE_OF_DESKTOP;
    return screenSize * std::clamp(fitting, SMALLEST_SCALE, 1.0);
}

Window::VideoSystem::VideoSystem() {
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const QuietStderr quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failWithoutDisplay(SDL_GetError());
    }
    // With no display server SDL falls back to a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Whoever names a driver in the environment may have a silent one. The destructor does not run
    // for a constructor that throws, hence the explicit quit.
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failWithoutDisplay("neither an X11 nor a Wayland server was found");
    }
}

Window::VideoSystem::~VideoSystem() {
    if (!WindowLoss::wasNoticed()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Window::Window(Point screenSize)
    : screenSize_(screenSize), window_(openWindow(screenSize), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) {
        failWithoutDisplay(std::string("OpenGL ES 3 is needed: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
    WindowLoss::watch(window_.get());
}

Window::~Window() {
    // Releasing the pointers keeps their deleters from calling SDL for a window that no longer
    // exists.
    if (WindowLoss::wasNoticed()) {
        // Its context and window are dropped with the connection to the display when the process ends.
        (void)context_.release();
        (void)window_.release();
    }
}

// At least 1 each way, as a scale or divisor of zero would spoil the conversions below.
Point Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

int Window::heightInPixels() const {
    return roundToInt(sizeInPixels().y);
}

// Centres the screen and leaves bars on the longer side. A phone of 1080 by 1920 in 1920 by 1080
// pixels is scaled by 0.5625 to 607.5 by 1080, which gives the corner 656, 0 and the size 608 by
// 1080.
Rect Window::viewport() const {
    const Point room = sizeInPixels();
    const Point size = screenSize_ * std::min(room.x / screenSize_.x, room.y / screenSize_.y);
    const Point corner = (room - size) / 2;
    return {std::floor(corner.x), std::floor(corner.y), std::ceil(size.x), std::ceil(size.y)};
}

// With that viewport and a window 960 points wide, x = 480 becomes pixel 960, then (960 - 656) *
// 1080 / 608 = 540, the middle of the phone. A mouse over the bars gives coordinates outside the
// screen; they are not clamped.
Point Window::toScreen(Point mouse) const {
    int widthInPoints = 1;
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    const Point pixel = mouse * (sizeInPixels().x / std::max(widthInPoints, 1));
    const Rect shown = viewport();
    return (pixel - Point{shown.x, shown.y}) * (screenSize_.x / shown.width);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace rollgrave::host
