#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::inline engine {

class Timer;

/// Ties callbacks to their owner: every listener, timer, delayed call, tween and token given to a scope ends with it.
/// Make it a member of whatever the callbacks capture as `this`.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { end(); }

    Handle listen(EventDispatcher& source, std::string_view type, Listener listener, int priority = 0);
    /// Removed just before its first call.
    Handle listenOnce(EventDispatcher& source, std::string_view type, Listener listener);
    Handle listen(Timer& timer, Listener listener, int priority = 0);

    /// On the game clock: these pause with the tweens.
    Handle delayedCall(double seconds, Callback callback);
    Handle delayedFrames(int frames, Callback callback);

    /// On the event loop: these keep running in the background.
    Handle setTimeout(double seconds, Callback callback);
    Handle setInterval(double seconds, Callback callback);
    void post(Callback callback);

    /// Cancels the task when the scope ends.
    Handle own(Handle task);
    /// Runs `action` when the scope ends, or earlier when the handle is cancelled; once.
    Handle defer(Callback action);
    /// Keeps a token, such as a touch lock, until the scope ends or the handle is cancelled.
    template <class Token>
    Handle hold(Token token) {
        auto held = std::make_shared<Token>(std::move(token));
        return defer([held = std::move(held)]() mutable { held.reset(); });
    }

    /// Wraps a callback for somebody else to keep (a query, a promise, a window): it does nothing once the scope has
    /// ended. The wrapper takes any arguments, passes them on if `function` wants them, and returns nothing.
    template <class Function>
    auto guard(Function function) {
        // The return type is spelt out, so that asking whether the wrapper takes some arguments, as overloads taking
        // other callbacks do, does not compile its body for them.
        return [alive = lifetime(), function = std::move(function)]<class... Args>(Args&&... args) -> void {
            if (!alive.expired()) {
                invokeLoosely(function, std::forward<Args>(args)...);
            }
        };
    }
    /// Expires when the scope ends or is cleared.
    std::weak_ptr<void> lifetime();

    /// Ends everything given so far; the scope stays usable.
    void clear();
    /// Ends everything for good: whatever is given later is ended at once.
    void end();
    bool isEnded() const { return ended_; }

private:
    std::vector<Handle> tasks_;
    std::vector<std::shared_ptr<Task>> deferred_;
    std::shared_ptr<void> lifetime_;
    bool ended_ = false;
};

} // namespace rollgrave::inline engine
