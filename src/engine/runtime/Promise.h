#pragma once

#include "engine/base/Value.h"
#include "engine/runtime/Callback.h"

namespace rollgrave::inline engine {

/// A result that arrives later: fulfilled with a value or rejected with a reason. Copies share the one result.
///
/// Callbacks run on a later turn of the loop, never inside the call that adds them or settles the promise. One that
/// throws is an uncaught error, and the promise that depends on it stays pending.
class Promise {
public:
    /// A callback that takes the value (or reason) or nothing, and returns a promise, a value or nothing.
    class Step {
    public:
        Step() = default;
        template <class Function>
        Step(Function function) requires(std::is_invocable_v<Function&, const Value&> ||
                                         std::is_invocable_v<Function&>);

    private:
        friend class Promise;
        std::function<Promise(const Value&)> run_;
    };

    static Promise resolved(Value value = {});
    static Promise rejected(Value reason = {});
    /// Fulfilled with the array of all values, or rejected with the first reason.
    static Promise all(const std::vector<Promise>& promises);
    /// Fulfilled with the first value, or rejected once all are.
    static Promise any(const std::vector<Promise>& promises);
    /// Fulfilled after that much real time.
    static Promise delay(double seconds);

    /// The promise of the step that runs; an outcome without a step passes through.
    Promise then(Step onFulfilled, Step onRejected = {}) const;
    Promise otherwise(Step onRejected) const;
    /// Runs on either outcome and passes it on.
    Promise always(Callback action) const;

    bool isPending() const;
    bool isFulfilled() const;
    bool isRejected() const;
    /// The value or reason; undefined while pending.
    const Value& result() const;

private:
    friend class Deferred;
    struct State;

    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// The settling side of a promise. Copies share it; only the first `resolve` or `reject` counts.
class Deferred {
public:
    Deferred();

    Promise promise() const { return promise_; }
    void resolve(Value value = {}) const;
    void reject(Value reason = {}) const;
    /// Settles as `other` does.
    void follow(const Promise& other) const;

    /// A callback that resolves with nothing, whatever it is called with.
    auto resolver() const {
        return [deferred = *this](auto&&...) { deferred.resolve(); };
    }

private:
    Promise promise_;
};

template <class Function>
Promise::Step::Step(Function function) requires(std::is_invocable_v<Function&, const Value&> ||
                                                std::is_invocable_v<Function&>)
    : run_([function = std::move(function)](const Value& value) mutable {
          using Result = std::remove_cvref_t<decltype(invokeLoosely(function, value))>;
          if constexpr (std::is_same_v<Result, Promise>) {
              return invokeLoosely(function, value);
          } else if constexpr (std::is_void_v<Result>) {
              invokeLoosely(function, value);
              return Promise::resolved();
          } else {
              return Promise::resolved(invokeLoosely(function, value));
          }
      }) {}

} // namespace rollgrave::inline engine
