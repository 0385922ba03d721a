/*
 * Ties listeners, timers and delayed calls to an owner by collecting their handles in `own` and
 * cancelling them all in `clear`. Deferred actions use the same path, as tasks whose cancelling is
 * what runs them. After `end`, whatever is still added is cancelled on arrival.
 */
#include "engine/runtime/Scope.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Timer.h"

namespace rollgrave::inline engine {

namespace {

class DeferredAction final : public Task {
public:
    explicit DeferredAction(Callback action) : action_(std::move(action)) {}

private:
    // Moved out first, so the action and its captures are released right after the call, even
    // while the task itself lives on.
    void onCancel() override { std::exchange(action_, nullptr)(); }

    Callback action_;
};

} // namespace

Handle Scope::listen(EventDispatcher& source, std::string_view type, Listener listener, int priority) {
    return own(source.addEventListener(type, std::move(listener), priority));
}

Handle Scope::listenOnce(EventDispatcher& source, std::string_view type, Listener listener) {
    // The listener needs a handle that exists only once `listen` has returned, hence the shared
    // slot filled afterwards. A handle is weak, so this makes no ownership cycle.
    const auto self = std::make_shared<Handle>();
    *self = listen(source, type, [self, listener = std::move(listener)](Event& event) {
        self->cancel();
        listener(event);
    });
    return *self;
}

Handle Scope::listen(Timer& timer, Listener listener, int priority) {
    return listen(timer, Timer::TIMER, std::move(listener), priority);
}

Handle Scope::delayedCall(double seconds, Callback callback) {
    return own(runtime().gameClock().delayedCall(seconds, std::move(callback)));
}

Handle Scope::delayedFrames(int frames, Callback callback) {
    return own(runtime().gameClock().delayedFrames(frames, std::move(callback)));
}

Handle Scope::setTimeout(double seconds, Callback callback) {
    return own(runtime().loop().setTimeout(seconds, std::move(callback)));
}

Handle Scope::setInterval(double seconds, Callback callback) {
    return own(runtime().loop().setInterval(seconds, std::move(callback)));
}

void Scope::post(Callback callback) {
    runtime().loop().post(guard(std::move(callback)));
}

Handle Scope::own(Handle task) {
    if (ended_) {
        task.cancel();
        return task;
    }
    // Forgetting finished tasks only when the list is full keeps this constant on average.
    if (tasks_.size() == tasks_.capacity()) {
        std::erase_if(tasks_, [](const Handle& handle) { return !handle.isLive(); });
        // With 8 slots full and 3 tasks live, 5 slots come free and nothing grows; with all 8
        // live, the capacity becomes 16.
        tasks_.reserve(2 * tasks_.size());
    }
    return tasks_.emplace_back(std::move(task));
}

Handle Scope::defer(Callback action) {
    std::erase_if(deferred_, [](const auto& task) { return !task->isLive(); });
    // `deferred_` is the owner, since handles are weak. On an ended scope `own` cancels the task,
    // so the action runs at once.
    return own(Handle(deferred_.emplace_back(std::make_shared<DeferredAction>(std::move(action)))));
}

std::weak_ptr<void> Scope::lifetime() {
    if (!lifetime_ && !ended_) {
        lifetime_ = std::make_shared<char>();
    }
    return lifetime_;
}

void Scope::clear() {
    lifetime_.reset();
    // Cancelling may destroy this scope's owner, so nothing below touches a member.
    const auto deferred = std::exchange(deferred_, {});
    // The local `deferred` keeps the deferred tasks alive through this loop; without it their
    // handles would be empty and the actions would not run.
    for (const Handle& task : std::exchange(tasks_, {})) {
        task.cancel();
    }
}

void Scope::end() {
    // Set before clearing, so that work started by a deferred action is cancelled too.
    ended_ = true;
    clear();
}

} // namespace rollgrave::inline engine
