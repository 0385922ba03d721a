/*
 * Runs a lock's release action at most once, however many copies share it.
 */
#include "core/TouchLock.h"

namespace rollgrave::core {

struct TouchLock::Shared {
    explicit Shared(Callback action) : onRelease(std::move(action)) {}
    Shared(const Shared&) = delete;
    ~Shared() { release(); }

    void release() {
        // The action is taken out before it runs, so a release called from within it finds nothing
        // left to run.
        if (const Callback action = std::exchange(onRelease, nullptr)) {
            action();
        }
    }

    Callback onRelease;
};

TouchLock::TouchLock(Callback onRelease) : shared_(std::make_shared<Shared>(std::move(onRelease))) {}

void TouchLock::release() const {
    if (shared_) {
        shared_->release();
    }
}

} // namespace rollgrave::core
