/*
 * Runs a chain as a queue of steps on a single promise. `addStep` queues a step and, on a
 * completed promise, restarts the queue from the stored outcome; `complete` starts it from
 * outside. `runSteps` calls the steps in order, feeding each result to the next, and when a step
 * gives a promise it returns, to be resumed by an observer on that promise. Once the queue is
 * empty, the outcome is stored and the observers are told.
 */
#include "core/spromise/sPromise.h"

#include "core/util/NextFrame.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::core {

namespace {

void throwReason(const sValue& reason) {
    if (reason.error) {
        try {
            std::rethrow_exception(reason.error);
        } catch (const std::exception& error) {
            throw sUnhandledRejection(std::string(error.what()) + "\nRethrown from:");
        }
    }
    if (!reason.isNone()) {
        throw sUnhandledRejection(reason.value.toText());
    }
}

} // namespace

sPromisePtr sPromise::when(sHandler source) {
    return sDeferred::resolved()->then(std::move(source));
}

sPromisePtr sPromise::any(const std::vector<sPromisePtr>& promises) {
    if (promises.empty()) {
        return when();
    }
    const sDeferred deferred;
    for (const sPromisePtr& promise : promises) {
        promise->observe([deferred](const sValue& value, sPromiseStat) { deferred.resolve(value); });
    }
    return deferred.promise();
}

sPromisePtr sPromise::all(const std::vector<sPromisePtr>& promises) {
    if (promises.empty()) {
        return when();
    }
    const sDeferred deferred;
    // Weak, because the observers below are stored in the promises themselves, and strong pointers
    // would make them keep one another alive. A promise listed twice is observed twice, so the
    // count still reaches the size.
    const std::vector<std::weak_ptr<sPromise>> watched(promises.begin(), promises.end());
    const auto isRejected = [](const std::weak_ptr<sPromise>& promise) {
        return !promise.expired() && promise.lock()->rejected();
    };
    const auto count = std::make_shared<std::size_t>(0);
    for (const sPromisePtr& promise : promises) {
        promise->observe([=](const sValue&, sPromiseStat) {
            if (std::ranges::any_of(watched, isRejected)) {
                deferred.reject();
            } else if (++*count == watched.size()) {
                deferred.resolve();
            }
        });
    }
    return deferred.promise();
}

void sPromise::nextTick(Callback callback) {
    runtime().loop().setTimeout(0, std::move(callback));
}

sPromisePtr sPromise::then(sHandler onFulfilled, sHandler onRejected) {
    return addStep(std::move(onFulfilled), std::move(onRejected));
}

sPromisePtr sPromise::done() {
    return otherwise(&throwReason);
}

void sPromise::forceComplete() {
    steps_.clear();
    observers_.clear();
}

sPromisePtr sPromise::addStep(sHandler onFulfilled, sHandler onRejected) {
    steps_.push_back(std::make_shared<Step>(Step{std::move(onFulfilled), std::move(onRejected)}));
    if (completed()) {
        complete(status_, result_);
    }
    return shared_from_this();
}

void sPromise::complete(sPromiseStat status, sValue value) {
    // The front step counts as running also while its promise is awaited, so a `resolve` or
    // `reject` in that time is ignored.
    if (steps_.empty() || !steps_.front()->running) {
        runSteps(rejected() ? sPromiseStat::REJECT : status, std::move(value));
    }
}

void sPromise::runSteps(sPromiseStat status, sValue value) {
    const sPromisePtr self = shared_from_this();
    // Uncompleted while steps run, so a `then` called from a handler just queues its step and the
    // loop below picks it up.
    status_ = sPromiseStat::NOT_COMPLETED;
    while (!steps_.empty()) {
        const std::shared_ptr<Step> step = steps_.front();
        step->running = true;
        result_ = {};
        try {
            value = (status == sPromiseStat::FULFILL ? step->onFulfilled : step->onRejected)(value);
        } catch (const sUnhandledRejection&) {
            // Has to come before the handler for `std::exception`, from which this type derives,
            // or the throw from `done` would become one more rejection.
            throw;
        } catch (const std::exception&) {
            status = sPromiseStat::REJECT;
            value = sValue(std::current_exception());
            // The error also goes to the loop, so it surfaces even if a later step handles the
            // rejection.
            nextTick([error = value.error] { std::rethrow_exception(error); });
        }
        // The handler may have called `forceComplete`, which empties the queue.
        if (!isCurrent(step)) {
            break;
        }
        if (const sPromisePtr awaited = value.promise) {
            // The step stays at the front until the awaited promise completes, and that promise's
            // outcome then replaces the chain's: a rejection handler that gives a fulfilled
            // promise puts the chain back to fulfilled.
            return awaited->observe([self, step](const sValue& outcome, sPromiseStat how) {
                if (self->isCurrent(step)) {
                    self->steps_.pop_front();
                    self->runSteps(how, outcome);
                }
            });
        }
        steps_.pop_front();
    }
    // Stored before the observers run, since the one in `all` reads the status.
    status_ = status;
    result_ = value;
    for (const Observer& observer : std::exchange(observers_, {})) {
        observer(value, status);
    }
}

void sPromise::observe(Observer observer) {
    if (completed()) {
        observer(sValue(result_), status_);
    } else {
        observers_.push_back(std::move(observer));
    }
}

sPromisePtr sDeferred::resolved(sValue value) {
    const sDeferred deferred;
    deferred.resolve(std::move(value));
    return deferred.promise();
}

sPromisePtr sDeferred::rejected(sValue reason) {
    const sDeferred deferred;
    deferred.reject(std::move(reason));
    return deferred.promise();
}

Promise fromSPromise(const sPromisePtr& promise) {
    const Deferred deferred;
    // This adds a step that returns nothing, so steps added to `promise` later get no value.
    promise->then([deferred](const sValue& result) { deferred.resolve(result.value); });
    return deferred.promise();
}

sPromisePtr toSPromise(const Promise& promise) {
    const sDeferred deferred;
    promise.then([deferred](const Value& value) { deferred.resolve(value); });
    return deferred.promise();
}

sPromisePtr Utils::sWait(double time, bool frames, const sValue& params) {
    const sDeferred deferred;
    if (frames) {
        NextFrame::call(static_cast<int>(time), [deferred, params] { deferred.resolve(params); });
    } else {
        runtime().gameClock().delayedCall(time, [deferred] { deferred.resolve(); });
    }
    return deferred.promise();
}

sPromisePtr Utils::sNextTick(const sValue& params) {
    const sDeferred deferred;
    runtime().loop().post([deferred, params] { deferred.resolve(params); });
    return deferred.promise();
}

} // namespace rollgrave::core
