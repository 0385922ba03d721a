/*
 * Draws lists into bitmaps through a GL context on a hidden window of one pixel. The first
 * `rasterize` starts a session, which sets up SDL video, the GL library, the window, the context
 * and then the renderer, each step building on the ones before. Later calls reuse that session and
 * just make its context current again.
 */
#include "host/render/OffscreenRenderer.h"

#include "host/render/GlRenderer.h"

#include <SDL.h>
#include <stdexcept>

namespace rollgrave::host {

/// A GL context on a window that no one sees, and the renderer that lives in it.
struct OffscreenRenderer::Session {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<GlRenderer> renderer;

    void start() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        require(SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // Never undone: a driver that is unloaded leaks its memory, and loading it again is slow.
        require(SDL_GL_LoadLibrary(nullptr) == 0);
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        require(window != nullptr);
        context = SDL_GL_CreateContext(window);
        require(context != nullptr);
        renderer.emplace();
    }

    ~Session() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            // Destroyed by hand while its context is current; left to the member's own
            // destruction, it would go after the context was deleted.
            renderer.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
    }

    static void require(bool succeeded) {
        if (!succeeded) {
            throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
        }
    }
};

OffscreenRenderer::OffscreenRenderer() = default;
// Defaulted here, where `Session` is complete, because the `unique_ptr` must be able to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::rasterize(const DrawList& list, int width, int height) {
    if (!session_) {
        // Stored only once it has started: if `start` throws, the local session cleans up what it
        // had created, and the next call begins again.
        auto session = std::make_unique<Session>();
        session->start();
        session_ = std::move(session);
    }
    Session::require(SDL_GL_MakeCurrent(session_->window, session_->context) == 0);
    return session_->renderer->rasterize(list, width, height);
}

} // namespace rollgrave::host
