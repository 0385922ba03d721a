#pragma once

#include <memory>

namespace rollgrave::inline engine {

/// Work that is waiting or under way: a listener, a timer, a tween, a request. Owned by whatever runs it.
class Task {
public:
    virtual ~Task() = default;

    bool isLive() const { return live_; }
    /// No callback of the task runs after this. Safe from inside such a callback, and safe to repeat.
    void cancel() {
        if (live_) {
            live_ = false;
            onCancel();
        }
    }

protected:
    virtual void onCancel() {}

private:
    bool live_ = true;
};

/// Refers to a task without keeping it alive. Dropping the handle lets the task run on; give it to a `Scope` to tie
/// the task to an owner.
class Handle {
public:
    Handle() = default;
    Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    /// Neither finished nor cancelled.
    bool isLive() const {
        const auto task = task_.lock();
        return task && task->isLive();
    }
    void cancel() const {
        if (const auto task = task_.lock()) {
            task->cancel();
        }
    }

private:
    std::weak_ptr<Task> task_;
};

} // namespace rollgrave::inline engine
