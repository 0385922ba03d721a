#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::inline engine {

/// A real-time timer that several listeners share. For a single callback use `Scope::setInterval`.
class Timer final : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";

    /// Stopped until `start`.
    explicit Timer(double periodSeconds) : period_(periodSeconds) {}
    ~Timer() override { stop(); }

    /// Does nothing while running.
    void start();
    void stop() { alarm_.cancel(); }
    bool running() const { return alarm_.isLive(); }
    /// How often it has fired.
    std::int64_t currentCount() const { return count_; }

private:
    double period_;
    std::int64_t count_ = 0;
    Handle alarm_;
};

} // namespace rollgrave::inline engine
