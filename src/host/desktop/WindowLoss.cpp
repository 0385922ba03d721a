#include "host/desktop/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace rollgrave::host::WindowLoss {
namespace {

::Display* display = nullptr;
::Window window = 0;
bool refused = false;

/// Called by Xlib inside whatever request met the refusal: it may not make requests of its own.
int onRefusal(::Display* /*display*/, XErrorEvent* /*error*/) {
    refused = true;
    return 0;
}

} // namespace

void watch(SDL_Window* shown) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(shown, &info) && info.subsystem == SDL_SYSWM_X11) {
        display = info.info.x11.display;
        window = info.info.x11.window;
        XSetErrorHandler(onRefusal);
    }
}

bool happened() {
    if (display && !refused) {
        XWindowAttributes attributes;
        refused = XGetWindowAttributes(display, window, &attributes) == 0;
    }
    return refused;
}

bool wasNoticed() {
    return refused;
}

} // namespace rollgrave::host::WindowLoss
