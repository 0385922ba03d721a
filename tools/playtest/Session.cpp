/*
 * Runs the game on a headless host and plays the part of its user. Time moves only through single
 * steps, and each step is followed by a look at the problems that the host has gathered, so an
 * unexpected one ends the script close to its cause. Waiting, touches and keys are all built from
 * such steps. The host outlives the application, which is what lets a restart end one run, change
 * the stored files and begin another.
 */
#include "playtest/Session.h"

#include "core/Game.h"
#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/display/Display.h"
#include "engine/display/controls/TextInput.h"
#include "host/render/SdlPictureCodec.h"
#include "playtest/Probe.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::playtest {

namespace {

constexpr double FINGER_SECONDS = 0.05;

host::HeadlessHost::Setup setupOf(const Session::Options& options) {
    host::HeadlessHost::Setup setup{.storageFolder = options.host.storageFolder,
                                    .seed = options.seed,
                                    .unixSeconds = options.unixSeconds,
                                    .printsLog = !options.quiet};
    if (!options.host.language.empty()) {
        setup.device.language = options.host.language;
    }
    // Both sides must be given; one alone is ignored and the host's own screen stays.
    if (options.screenWidth > 0 && options.screenHeight > 0) {
        setup.device.screenWidth = options.screenWidth;
        setup.device.screenHeight = options.screenHeight;
    }
    return setup;
}

} // namespace

// The members are initialised in the order of their declaration: the configuration and the host
// both read `options_`, so it has to come first.
Session::Session(Options options, Callback providePorts)
    : options_(std::move(options)), config_(options_.host.buildConfig()), host_(setupOf(options_)) {
    // The callback must be set before `start()`. It holds `this`, so the session has to stay at
    // its address. The caller's ports come last in order to replace those just provided.
    host_.setup().onAttach = [this, providePorts](Runtime& run) {
        options_.host.provideServices(run, config_);
        if (providePorts) {
            providePorts();
        }
    };
    start();
}

void Session::start() {
    application_.emplace(host_, config_);
}

void Session::checkForProblems() {
    std::vector<std::string> unexpected;
    for (std::string& problem : host_.takeProblems()) {
        // An expected problem is matched by any part of its text, with case and spacing as they
        // stand.
        if (std::ranges::none_of(options_.expectedProblems,
                                 [&](const std::string& part) { return problem.find(part) != std::string::npos; })) {
            unexpected.push_back(std::move(problem));
        }
    }
    if (!unexpected.empty()) {
        throw Failure(join(unexpected, "; "));
    }
}

void Session::step() {
    host_.step();
    checkForProblems();
}

void Session::wait(double seconds) {
    // Rounds to whole ticks, so less than half a tick lets no time pass.
    for (int left = roundToInt(seconds * Runtime::TICKS_PER_SECOND); left > 0; --left) {
        step();
    }
}

void Session::waitUntil(std::string_view what, const std::function<bool()>& done) {
    // The condition is tested before the first step, so one that already holds costs no time. The
    // limit counts this loop's own steps; a condition that itself steps the session, as the bot's
    // does, is not charged for them.
    for (int left = roundToInt(PATIENCE_SECONDS * Runtime::TICKS_PER_SECOND); !done(); --left) {
        if (left == 0) {
            throw Failure(fmt::format("timed out waiting for {}; the state is {}", what, toJson(describeState())));
        }
        step();
    }
}

void Session::tap(Point position) {
    drag(position, position);
}

void Session::tap(std::string_view path) {
    std::optional<Point> position;
    waitUntil(fmt::format("\"{}\" to take a touch", path), [&] {
        const DisplayObjectPtr node = findNode(path);
        // Compares the touch point with the one from the look before, so at least two looks are
        // needed. A node that moved from x = 100 to 103 is still sliding, while one that moved to
        // 101 is tapped. Losing the node in between starts the comparison over.
        const std::optional<Point> before = std::exchange(position, node ? touchPointOf(*node) : std::nullopt);
        // A player does not tap what is still sliding in.
        return position && before && (*position - *before).length() < 2;
    });
    tap(*position);
}

void Session::drag(Point from, Point to) {
    Display& display = Display::current();
    display.pointerMove(from);
    display.pointerDown(from);
    wait(FINGER_SECONDS);
    // A tap arrives here with equal points and skips the second move.
    if (to != from) {
        display.pointerMove(to);
        wait(FINGER_SECONDS);
    }
    display.pointerUp(to);
    display.pointerCancel();
    wait(FINGER_SECONDS);
}

void Session::pressKey(KeyCode key) {
    for (const std::string_view type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        Display::current().key(KeyboardEvent(type, key));
        step();
    }
}

void Session::type(std::string_view text) {
    const DisplayObjectPtr focus = Display::current().focus();
    const auto input = focus ? focus->as<TextInput>() : nullptr;
    if (!input) {
        throw Failure("no input has the focus");
    }
    // Puts the caret behind the text, so that Backspace can eat it all from the end.
    pressKey(KeyCode::End);
    while (!input->text().empty()) {
        pressKey(KeyCode::Backspace);
    }
    Display::current().typeText(text);
    step();
}

void Session::rotate() {
    // Swaps the two sides, so a second call turns the screen back.
    Display::current().resize(core::Game::height(), core::Game::width());
    step();
}

void Session::exit() {
    // Already empty after an earlier `exit()`, which makes a second call only look for problems.
    // The runtime ends first, while the application still exists.
    if (application_) {
        runtime().exit();
        application_.reset();
    }
    checkForProblems();
}

void Session::restart(const std::function<void(Folder&)>& meanwhile) {
    // The folder is touched only between the two runs, when no application is there to read or
    // write it.
    exit();
    if (meanwhile) {
        Folder storage(host_.storageFolder());
        meanwhile(storage);
    }
    start();
}

void Session::saveScreenshot(const std::string& path, double scale) {
    host::savePng(host_.screenshot(scale), path);
    // Taking the picture can raise problems too, and no step follows here to notice them.
    checkForProblems();
}

} // namespace rollgrave::playtest
