/*
 * Implements promises as handles to a shared state that settles once and then posts its reactions
 * to the event loop. `then` is the base of the other chaining methods: it registers a reaction
 * that runs a step and settles the next promise from its result. The combinators and `delay` each
 * settle a `Deferred` of their own from callbacks that hold a copy of it.
 */
#include "engine/runtime/Promise.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {

struct Promise::State : std::enable_shared_from_this<State> {
    enum class Outcome { Pending, Fulfilled, Rejected };
    using Reaction = std::function<void(const State&)>;

    // The outcome is set before the reactions are handed on, so `whenSettled` now posts them where
    // it stored them before. A second call finds the state settled and changes nothing, which
    // `all` and `any` rely on.
    void settle(Outcome how, Value with) {
        if (outcome == Outcome::Pending) {
            outcome = how;
            result = std::move(with);
            for (Reaction& reaction : std::exchange(waiting, {})) {
                whenSettled(std::move(reaction));
            }
        }
    }

    void whenSettled(Reaction reaction) {
        if (outcome == Outcome::Pending) {
            waiting.push_back(std::move(reaction));
        } else {
            // The posted closure shares ownership of the state, so the result survives until the
            // reaction has run even if the last `Promise` to it is gone.
            runtime().loop().post([self = shared_from_this(), reaction = std::move(reaction)] { reaction(*self); });
        }
    }

    Outcome outcome = Outcome::Pending;
    Value result;
    std::vector<Reaction> waiting;
};

Deferred::Deferred() : promise_(std::make_shared<Promise::State>()) {}

void Deferred::resolve(Value value) const {
    promise_.state_->settle(Promise::State::Outcome::Fulfilled, std::move(value));
}

void Deferred::reject(Value reason) const {
    promise_.state_->settle(Promise::State::Outcome::Rejected, std::move(reason));
}

void Deferred::follow(const Promise& other) const {
    const auto copyOutcome = [own = promise_.state_](const Promise::State& source) {
        own->settle(source.outcome, source.result);
    };
    if (other.isPending()) {
        other.state_->whenSettled(copyOutcome);
    } else {
        // An outcome already known is copied at once, which spares a chain one turn of the loop
        // for each step that returns a plain value.
        copyOutcome(*other.state_);
    }
}

Promise Promise::resolved(Value value) {
    const Deferred deferred;
    deferred.resolve(std::move(value));
    return deferred.promise();
}

Promise Promise::rejected(Value reason) {
    const Deferred deferred;
    deferred.reject(std::move(reason));
    return deferred.promise();
}

Promise Promise::all(const std::vector<Promise>& promises) {
    // With no promises no reaction would ever run, and the result would stay pending for good.
    if (promises.empty()) {
        return resolved(Value::array());
    }
    const Deferred deferred;
    const auto values = std::make_shared<Value>(Value::array());
    for (std::size_t index = 0; index < promises.size(); ++index) {
        promises[index].then(
            [deferred, values, index, count = promises.size()](const Value& value) {
                if (values->set(index, value).size() == count) {
                    deferred.resolve(std::move(*values));
                }
            },
            [deferred](const Value& reason) { deferred.reject(reason); });
    }
    return deferred.promise();
}

Promise Promise::any(const std::vector<Promise>& promises) {
    // Nothing to wait for counts as success here, with an undefined value, not as a rejection.
    if (promises.empty()) {
        return resolved();
    }
    const Deferred deferred;
    const auto left = std::make_shared<std::size_t>(promises.size());
    for (const Promise& promise : promises) {
        promise.then([deferred](const Value& value) { deferred.resolve(value); },
                     [deferred, left](const Value& reason) {
                         // Counts the rejections still missing: for three promises it goes 3, 2,
                         // 1, 0, and the reason passed on is the last to arrive, not that of the
                         // last in the list. A single fulfilment keeps the count above zero.
                         if (--*left == 0) {
                             deferred.reject(reason);
                         }
                     });
    }
    return deferred.promise();
}

Promise Promise::delay(double seconds) {
    const Deferred deferred;
    runtime().loop().setTimeout(seconds, deferred.resolver());
    return deferred.promise();
}

Promise Promise::then(Step onFulfilled, Step onRejected) const {
    const Deferred next;
    state_->whenSettled(
        [next, onFulfilled = std::move(onFulfilled), onRejected = std::move(onRejected)](const State& state) {
            const Step& step = state.outcome == State::Outcome::Fulfilled ? onFulfilled : onRejected;
            if (step.run_) {
                // The step's own promise decides the next one, so a step that returns a pending
                // promise holds up the rest of the chain. If the step throws, this call is never
                // reached.
                next.follow(step.run_(state.result));
            } else {
                next.promise().state_->settle(state.outcome, state.result);
            }
        });
    return next.promise();
}

Promise Promise::otherwise(Step onRejected) const {
    return then({}, std::move(onRejected));
}

Promise Promise::always(Callback action) const {
    return then(
        [action](const Value& value) {
            action();
            return value;
        },
        [action](const Value& reason) {
            action();
            // Wrapped again as a rejection: a bare `reason` would be taken for a value and turn
            // the failure into a success.
            return rejected(reason);
        });
}

bool Promise::isPending() const {
    return state_->outcome == State::Outcome::Pending;
}

bool Promise::isFulfilled() const {
    return state_->outcome == State::Outcome::Fulfilled;
}

bool Promise::isRejected() const {
    return state_->outcome == State::Outcome::Rejected;
}

const Value& Promise::result() const {
    return state_->result;
}

} // namespace rollgrave::inline engine
