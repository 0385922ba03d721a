#pragma once

#include "engine/runtime/Promise.h"

#include <deque>
#include <exception>

namespace rollgrave::core {

class sPromise;
using sPromisePtr = std::shared_ptr<sPromise>;

enum class sPromiseStat { NOT_COMPLETED, FULFILL, REJECT };

/// What goes down a chain: a plain value, a promise to wait for, or an error that a handler threw.
struct sValue {
    sValue() = default;
    template <std::convertible_to<Value> T>
    sValue(T plain) : value(std::move(plain)) {}
    template <std::derived_from<sPromise> T>
    sValue(std::shared_ptr<T> other) : promise(std::move(other)) {}
    explicit sValue(std::exception_ptr thrown) : error(std::move(thrown)) {}

    bool isNone() const { return value.isNone() && !promise && !error; }

    Value value;
    sPromisePtr promise;
    std::exception_ptr error;
};

/// A function of an `sValue` or of nothing. A value or promise in its place stands for a function that gives it.
class sHandler {
public:
    sHandler() : sHandler(sValue()) {}
    template <class T>
    sHandler(T handler) {
        function_ = [handler = std::move(handler)]([[maybe_unused]] const sValue& value) -> sValue {
            if constexpr (std::is_convertible_v<T, sValue>) {
                return handler;
            } else if constexpr (std::is_void_v<decltype(invokeLoosely(handler, value))>) {
                invokeLoosely(handler, value);
                return {};
            } else {
                return invokeLoosely(handler, value);
            }
        };
    }

    sValue operator()(const sValue& value) const { return function_(value); }

private:
    std::function<sValue(const sValue&)> function_;
};

/// What `done` throws for a rejection. No step catches it.
class sUnhandledRejection : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's own small promise. New code wants `Promise`, from which it differs in four ways: handlers run inside the
/// call that lets them; `then` adds a step to this same promise; a rejection stays one unless its handler gives a
/// promise; and a step without a handler for the outcome passes the outcome on without its value.
class sPromise : public std::enable_shared_from_this<sPromise> {
public:
    virtual ~sPromise() = default;

    /// Completed from a value, a promise, or the result of a function, which is called at once.
    static sPromisePtr when(sHandler source = {});
    /// Fulfilled with the value or the reason of whichever completed last, from the first on.
    static sPromisePtr any(const std::vector<sPromisePtr>& promises);
    /// Fulfilled once all are, rejected once one is; without a value.
    static sPromisePtr all(const std::vector<sPromisePtr>& promises);
    static void nextTick(Callback callback);

    virtual sPromisePtr then(sHandler onFulfilled, sHandler onRejected = {});
    sPromisePtr otherwise(sHandler onRejected = {}) { return addStep({}, std::move(onRejected)); }
    sPromisePtr always(const sHandler& onCompleted) { return addStep(onCompleted, onCompleted); }
    /// A rejection with a reason that gets this far is thrown at whoever set the chain running.
    sPromisePtr done();
    /// Drops the queued steps and the observers; the status stays.
    void forceComplete();

    sPromiseStat status() const { return status_; }
    bool completed() const { return status_ != sPromiseStat::NOT_COMPLETED; }
    bool resolved() const { return status_ == sPromiseStat::FULFILL; }
    bool rejected() const { return status_ == sPromiseStat::REJECT; }

protected:
    sPromisePtr addStep(sHandler onFulfilled, sHandler onRejected);
    /// Runs the queue from an outcome, unless a step is under way.
    void complete(sPromiseStat status, sValue value);

private:
    friend class sDeferred;
    using Observer = std::function<void(const sValue&, sPromiseStat)>;

    struct Step {
        sHandler onFulfilled;
        sHandler onRejected;
        bool running = false;
    };

    void runSteps(sPromiseStat status, sValue value);
    bool isCurrent(const std::shared_ptr<Step>& step) const { return !steps_.empty() && steps_.front() == step; }
    void observe(Observer observer);

    sPromiseStat status_ = sPromiseStat::NOT_COMPLETED;
    sValue result_;
    std::deque<std::shared_ptr<Step>> steps_;
    std::vector<Observer> observers_;
};

/// The producing side of an `sPromise`. A completed promise can be completed again, but never leaves a rejection.
class sDeferred {
public:
    static sPromisePtr resolved(sValue value = {});
    static sPromisePtr rejected(sValue reason = {});

    const sPromisePtr& promise() const { return promise_; }
    bool completed() const { return promise_->completed(); }
    void resolve(sValue value = {}) const { promise_->complete(sPromiseStat::FULFILL, std::move(value)); }
    void reject(sValue reason = {}) const { promise_->complete(sPromiseStat::REJECT, std::move(reason)); }

private:
    sPromisePtr promise_ = std::make_shared<sPromise>();
};

/// Neither conversion carries a rejection over: the result then waits for ever.
Promise fromSPromise(const sPromisePtr& promise);
sPromisePtr toSPromise(const Promise& promise);

namespace Utils {
/// Fulfilled after `time` seconds, or after `time` frames and then with `params`.
sPromisePtr sWait(double time, bool frames = false, const sValue& params = {});
sPromisePtr sNextTick(const sValue& params = {});
} // namespace Utils

} // namespace rollgrave::core
