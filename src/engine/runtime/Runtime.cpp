/*
 * Turns the host's elapsed time into fixed ticks and keeps the run's lifecycle. Each tick polls
 * the network, moves the loop and then the game clock, sends `TICK`, and runs what was posted
 * meanwhile. Foreground and covers combine into one active state, and events go out through the
 * loop's protected calls, whose errors come back to `reportError`.
 */
#include "engine/runtime/Runtime.h"

#include "engine/runtime/HttpClient.h"

#include <cmath>
#include <fmt/format.h>

namespace rollgrave::inline engine {

namespace {

constexpr int MAX_CATCH_UP_TICKS = 6;

Runtime* currentRuntime = nullptr;

} // namespace

Runtime& runtime() {
    if (!currentRuntime) {
        throw std::logic_error("no application is running");
    }
    return *currentRuntime;
}

Runtime* Runtime::current() {
    return currentRuntime;
}

Runtime::Runtime(Host& host)
    : host_(host), loop_([this](const std::string& description) { reportError(description); }),
      random_(host.randomSeed()), cosmeticRandom_(random_()), storage_(host.storageFolder()),
      applicationFolder_(host.applicationFolder()) {
    if (currentRuntime) {
        throw std::logic_error("singleton error");
    }
    // Set before `attach`, so the host can already use `runtime()` and provide its ports there.
    currentRuntime = this;
    try {
        host.attach(*this);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the services go here, while
        // `runtime()` still answers them.
        services_.clear();
        currentRuntime = nullptr;
        throw;
    }
}

Runtime::~Runtime() {
    // Destructors may leave new work and new state behind, so this goes round twice.
    for (int round = 0; round < 2; ++round) {
        removeAllEventListeners();
        std::exchange(waitingForActivation_, {}).clear();
        gameClock_.clear();
        loop_.clear();
        services_.clear();
    }
    currentRuntime = nullptr;
}

void Runtime::advance(double seconds) {
    untickedSeconds_ += seconds;
    // The small addend keeps a sum such as 2.9999999 ticks from losing its third tick. The rest
    // may then be slightly negative, and the next call makes up for it.
    const double due = std::floor(untickedSeconds_ * TICKS_PER_SECOND + 1e-6);
    untickedSeconds_ -= due * TICK_SECONDS;
    // Half a second is 30 ticks: the loop gets 24 of them, 0.4 s, in one step, and the other six
    // run as full ticks. The game clock thus moves by 0.1 s only.
    if (due > MAX_CATCH_UP_TICKS && !exited_) {
        loop_.advance((due - MAX_CATCH_UP_TICKS) * TICK_SECONDS);
    }
    for (int i = 0; i < due && i < MAX_CATCH_UP_TICKS; ++i) {
        tick();
    }
}

void Runtime::tick() {
    if (exited_) {
        return;
    }
    poll();
    loop_.advance(TICK_SECONDS);
    gameClock_.advance(TICK_SECONDS);
    dispatchProtected(TICK);
    loop_.runPosted();
}

void Runtime::poll() {
    if (auto* http = port<HttpClient>()) {
        loop_.runProtected([http] { http->poll(); });
    }
    loop_.runPosted();
}

void Runtime::setActive(bool inForeground) {
    inForeground_ = inForeground;
    updateActive();
}

void Runtime::addCover() {
    ++covers_;
    updateActive();
}

// Must match an earlier `addCover`: a count below zero is not zero either, and would keep the
// application inactive.
void Runtime::removeCover() {
    --covers_;
    updateActive();
}

void Runtime::updateActive() {
    const bool active = inForeground_ && covers_ == 0;
    // Only a real change is announced: with two covers open, closing one sends nothing.
    if (std::exchange(active_, active) == active || exited_) {
        return;
    }
    dispatchProtected(active ? ACTIVATE : DEACTIVATE);
    for (Callback& callback : std::exchange(waitingForActivation_, {})) {
        // Goes through `runWhenActive` again because a listener or an earlier callback may have
        // ended the active state; the callback then waits for the next activation.
        loop_.runProtected([&] { runWhenActive(std::move(callback)); });
    }
}

void Runtime::runWhenActive(Callback callback) {
    if (active_) {
        callback();
    } else {
        waitingForActivation_.push_back(std::move(callback));
    }
}

void Runtime::exit() {
    if (!std::exchange(exited_, true)) {
        dispatchProtected(EXITING);
    }
}

void Runtime::reportError(const std::string& description) {
    // An error in a listener for errors has nowhere to go but the console.
    if (reportingError_ || !hasEventListener(UNCAUGHT_ERROR)) {
        host_.print("Uncaught error: " + description);
        return;
    }
    reportingError_ = true;
    loop_.runProtected([&] { dispatchEventWith(UNCAUGHT_ERROR, description); });
    reportingError_ = false;
}

void Runtime::reportMissing(std::string_view kind, std::string_view name) {
    dispatchEventWith(MISSING_CONTENT, fmt::format("missing {} \"{}\"", kind, name));
}

void Runtime::dispatchProtected(std::string_view type) {
    loop_.runProtected([&] { dispatchEventWith(type); });
}

} // namespace rollgrave::inline engine
