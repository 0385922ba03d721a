// What the GL driver costs at the least in the game's own window, whatever the game draws: frames of a few full-window
// steps, each kind for a few seconds at 60 frames a second, with the CPU of all the process's threads. What a screen
// of the game costs can then be read against the frames that it cannot do with less.

#include "host/desktop/Window.h"
#include "host/render/GlSurface.h"
#include "host/render/QuadBuffer.h"
#include "host/render/Shaders.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace rollgrave;
using Clock = std::chrono::steady_clock;

constexpr Point UPRIGHT_SCREEN{1080, 1920};
constexpr int FRAMES_A_SECOND = 60;
constexpr double WARM_UP_SECONDS = 1;

/// One frame's work, after the window is cleared and before it is shown.
struct Frame {
    const char* name;
    bool copiesKeptPicture; ///< as a kept backdrop is copied
    bool drawsPicture;      ///< one picture over the whole window, filtered and blended as the game's pictures are
};

constexpr Frame FRAMES[] = {
    {"clear and show", false, false},
    {"and copy a kept picture", true, false},
    {"and draw a picture", false, true},
    {"and copy, then draw a picture", true, true},
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage); // every thread of the process, the driver's included
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Opaque noise, which no cache of the driver can shortcut.
Bitmap noise(int width, int height) {
    Bitmap bitmap = Bitmap::filled(width, height, BLACK);
    std::minstd_rand random(1);
    for (std::size_t channel = 0; channel < bitmap.pixels.size(); ++channel) {
        bitmap.pixels[channel] = channel % Bitmap::CHANNELS == 3 ? 255 : static_cast<std::uint8_t>(random());
    }
    return bitmap;
}

class Bench {
public:
    explicit Bench(Point screen)
        : window_(screen), width_(static_cast<int>(window_.viewport().width)),
          height_(static_cast<int>(window_.viewport().height)) {
        const Bitmap pixels = noise(width_, height_);
        picture_.upload(pixels);
        kept_.upload(pixels);
        const auto corner = [&](float x, float y) {
            return Vertex{x * static_cast<float>(screen.x),
                          y * static_cast<float>(screen.y),
                          x,
                          y,
                          {255, 255, 255, 255},
                          0,
                          0,
                          0,
                          0};
        };
        const std::array<Vertex, 4> corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        quads_.upload(corners);
        const host::GlProgram& program = shaders_.plain();
        program.use();
        glUniform4f(program.uniform("projection"), static_cast<float>(2 / screen.x), static_cast<float>(-2 / screen.y),
                    -1, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void measure(const Frame& frame, double seconds) {
        const auto frameTime = std::chrono::nanoseconds(1'000'000'000 / FRAMES_A_SECOND);
        auto due = Clock::now();
        const auto show = [&] {
            draw(frame);
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            due += frameTime;
            std::this_thread::sleep_until(due);
        };
        for (int warmUp = 0; warmUp < WARM_UP_SECONDS * FRAMES_A_SECOND; ++warmUp) {
            show();
        }
        const double cpuAtStart = cpuSeconds();
        const auto began = Clock::now();
        int frames = 0;
        for (; Clock::now() - began < std::chrono::duration<double>(seconds); ++frames) {
            show();
        }
        const double cpu = cpuSeconds() - cpuAtStart;
        const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
        std::printf("%-7s %4d x %-4d  %-30s %4.0f %% of a core, %2.0f frames a second, %5.2f ms of CPU a frame\n",
                    width_ > height_ ? "turned" : "upright", width_, height_, frame.name, 100 * cpu / elapsed,
                    frames / elapsed, 1000 * cpu / frames);
        std::fflush(stdout);
    }

private:
    void draw(const Frame& frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (frame.copiesKeptPicture) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        if (frame.drawsPicture) {
            glEnable(GL_BLEND);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, picture_.texture());
            shaders_.plain().use();
            quads_.draw(0, 1);
        }
        window_.present();
    }

    host::Window window_;
    int width_;
    int height_;
    host::GlSurface picture_{width_, height_}; ///< at the window's own size, as the game's pictures are drawn
    host::GlSurface kept_{width_, height_};
    host::QuadBuffer quads_;
    host::Shaders shaders_;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures what the GL driver costs at the least in the game's window.");
    bool turned = false;
    double seconds = 3;
    app.add_flag("--turned", turned, "the phone on its side");
    app.add_option("--seconds", seconds, "how long each kind of frame is measured")->check(CLI::Range(0.5, 60.0));
    CLI11_PARSE(app, argc, argv);
    try {
        Bench bench(turned ? Point{UPRIGHT_SCREEN.y, UPRIGHT_SCREEN.x} : UPRIGHT_SCREEN);
        for (const Frame& frame : FRAMES) {
            bench.measure(frame, seconds);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_floor: %s\n", error.what());
        return 1;
    }
    return 0;
}
