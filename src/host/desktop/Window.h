#pragma once

#include "engine/base/Geometry.h"

#include <memory>

struct SDL_Window;

namespace rollgrave::host {

/// The size in which the window first opens on a desktop whose usable part is `desktop`: the phone's screen at the
/// largest scale up to 1 that leaves a margin around it, and never below the window's least size.
Point windowSizeOnDesktop(Point screenSize, Point desktop);

/// The resizable window with its OpenGL ES 3 context, in which the phone's screen is shown as large as fits.
class Window {
public:
    /// Throws `std::runtime_error`, with a line for the player, when there is no usable display.
    explicit Window(Point screenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Leaves a window that was destroyed under the game to the end of the process.
    ~Window();

    /// Where the phone's screen lies, in the window's own pixels.
    Rect viewport() const;
    int heightInPixels() const;
    /// From the coordinates of mouse events to the phone's pixels.
    Point toScreen(Point mouse) const;

    void present();

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    Point sizeInPixels() const;

    Point screenSize_;
    VideoSystem videoSystem_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace rollgrave::host
