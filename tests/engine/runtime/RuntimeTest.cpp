/*
 * Drives the runtime's loop by hand and checks the order in which events, timers, delayed calls,
 * promises and posted work run. Callbacks append to one string, so a single comparison shows what
 * ran, how often and in which order. Time passes when a test calls `host.run`, `host.step` or
 * `advance`.
 */
#include "support/RuntimeTest.h"

#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "engine/runtime/Timer.h"

namespace rollgrave::test {

class Loop : public RuntimeTest {
protected:
    Callback note(std::string text) {
        return [this, text] { notes += text; };
    }

    std::string notes;
    // Declared after `notes`, so it is destroyed first, while the string that its callbacks write
    // to still exists.
    Scope scope;
};

TEST_F(Loop, ListenersRunByPriorityOnASnapshot) {
    auto source = std::make_unique<EventDispatcher>();
    Handle removed;
    scope.listenOnce(*source, "ping", [&] {
        notes += "a";
        // Cancelled in the middle of a dispatch, the later listener must not run, though it was
        // there at the start. The listener added next has to wait for the second dispatch.
        removed.cancel();
        scope.listen(*source, "ping", [&](Event& event) {
            notes += "c";
            event.stopImmediatePropagation();
            // Destroys the dispatcher while it is dispatching, which has to be survived.
            source.reset();
        });
    });
    removed = scope.listen(*source, "ping", note("never"));
    scope.listen(*source, "ping", note("!"), 1);

    source->dispatchEventWith("ping");
    scope.listen(*source, "ping", note("never"));
    source->dispatchEventWith("ping");
    EXPECT_EQ(notes, "!a!c");
}

TEST_F(Loop, AScopeEndsEverythingThatItOwns) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watched = token;
    // The scope now has the sole reference, so `watched` expires when the scope lets go.
    scope.hold(std::move(token));
    scope.listen(runtime(), Runtime::TICK, note("tick"));
    scope.delayedCall(0.1, note("call"));
    scope.setInterval(0.1, note("timer"));
    scope.post(note("posted"));
    const auto guarded = scope.guard(note("guarded"));

    scope.end();
    scope.delayedFrames(1, note("late"));
    guarded(42);
    host.run(1);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Loop, PausingHoldsOnlyTheDelayedCallsThatExist) {
    scope.delayedCall(0.5, note("paused "));
    scope.setTimeout(1, note("timer "));
    runtime().gameClock().pauseAll();
    scope.delayedCall(0.5, note("later "));
    host.run(1);
    runtime().gameClock().resumeAll();
    // Stops one tick short. The paused call kept its full 0.5 s, so it is due with the next step.
    host.run(0.5 - Runtime::TICK_SECONDS);
    EXPECT_EQ(notes, "later timer ");
    host.step();
    EXPECT_EQ(notes, "later timer paused ");
}

TEST_F(Loop, TicksAreFixedAndCatchingUpIsBounded) {
    int ticks = 0;
    Timer timer(1);
    timer.start();
    scope.listen(runtime(), Runtime::TICK, [&] { ++ticks; });
    for (int frame = 0; frame < 1440; ++frame) {
        runtime().advance(1.0 / 144);
    }
    // 1440 frames of 1/144 s are 10 s, which gives 600 ticks at 60 per second.
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(timer.currentCount(), 10);

    scope.setTimeout(59, note("due"));
    // 60 s would be 3600 ticks, but fewer than 10 are made up. The timer fires once for the whole
    // gap, while the timeout of 59 s still counts as due.
    runtime().advance(60);
    EXPECT_LT(ticks, 610);
    EXPECT_EQ(timer.currentCount(), 11);
    EXPECT_EQ(notes, "due");
}

TEST_F(Loop, WorkWaitsForTheActivation) {
    runtime().setActive(false);
    scope.listen(runtime(), Runtime::ACTIVATE, note("a"));
    runtime().runWhenActive(note("b"));
    host.run(1);
    EXPECT_EQ(notes, "");
    runtime().setActive(true);
    // The runtime is active by now, so this runs at once, with no further step of the host.
    runtime().runWhenActive(note("c"));
    EXPECT_EQ(notes, "abc");
}

TEST_F(Loop, AThrowingCallbackIsReportedAndTheRestGoOn) {
    const Promise broken = Promise::resolved().then([] { throw std::runtime_error("oops"); });
    scope.post(note("next"));
    host.step();
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre("oops"));
    // A throw is reported but does not reject the promise, which stays pending.
    EXPECT_TRUE(broken.isPending());
    EXPECT_EQ(notes, "next");
}

TEST_F(Loop, PromisesChainOnLaterTurns) {
    // The value 1 becomes a rejection with 2, which skips the next `then`, passes through `always`
    // and is turned into 3 by `otherwise`.
    const Promise chain = Promise::resolved(1)
                              .then([](const Value& one) { return Promise::rejected(one.toInt() + 1); })
                              .then(note("skipped"))
                              .always(note("always"))
                              .otherwise([](const Value& two) { return two.toInt() + 1; });
    const Promise all = Promise::all({Promise::delay(1).then([] { return "slow"; }), chain});
    // Neither the rejection nor the promise that never settles keeps `any` from taking the 3 of
    // `chain`.
    const Promise any = Promise::any({Promise::rejected(), Deferred().promise(), chain});
    const Promise none = Promise::any({Promise::rejected(), Promise::all({chain, Promise::rejected("why")})});
    EXPECT_TRUE(chain.isPending());

    host.run(1);
    EXPECT_EQ(notes, "always");
    EXPECT_EQ(all.result(), Value::array({"slow", 3}));
    EXPECT_EQ(any.result(), 3);
    EXPECT_TRUE(none.isRejected());
}

TEST_F(Loop, ARestartForgetsStateAndWorkButKeepsFiles) {
    struct Counter {
        int count = 0;
    };
    runState<Counter>().count = 5;
    // Set on the loop itself and not through `scope`, so it is the restart that has to drop it.
    runtime().loop().setTimeout(0.1, note("never"));
    // Storage still has to accept writes while the runtime is exiting.
    runtime().addEventListener(Runtime::EXITING, [] { EXPECT_TRUE(runtime().storage().write("file", {})); });

    restart();
    host.run(1);
    EXPECT_EQ(runState<Counter>().count, 0);
    EXPECT_TRUE(runtime().storage().exists("file"));
    EXPECT_EQ(notes, "");
}

} // namespace rollgrave::test
