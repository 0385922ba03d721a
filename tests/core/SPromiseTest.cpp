/*
 * Pins down when sPromise chains call their handlers and with what. Handlers add their label and
 * the value they got to `notes`, so one string shows the order, the values and which handlers
 * stayed silent. Steps on a completed promise run at once, while waits, errors raised again and
 * chunked chains need the host to move on.
 */
#include "core/spromise/sChunkPromise.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {

using core::sDeferred;
using core::sPromise;
using core::sValue;

class SPromise : public RuntimeTest {
protected:
    /// Notes what it gets, and gives `result`.
    core::sHandler note(std::string label, sValue result = {}) {
        return [this, label, result](const sValue& got) {
            // A dash stands for a missing value, so "c-" means that the handler ran but got
            // nothing.
            notes += label + (got.error ? "error" : got.value.textOr("-")) + " ";
            return result;
        };
    }

    std::string notes;
};

TEST_F(SPromise, RunsStepsAtOnceAndLosesValuesThatNoHandlerTakes) {
    sDeferred::resolved(1)->then(note("a", 2))->then(note("b", 3))->otherwise(note("never"))->then(note("c"));
    // The 1 is lost at the then that does not run, so d gets nothing. Its plain result 5 leaves
    // the chain rejected, and e takes it. A resolved promise returned from e turns the chain back,
    // and f gets 6.
    sDeferred::rejected(1)
        ->then(note("never"))
        ->otherwise(note("d", 5))
        ->otherwise(note("e", sDeferred::resolved(6)))
        ->then(note("f"));
    EXPECT_EQ(notes, "a1 b2 c- d- e5 f6 ");
}

TEST_F(SPromise, WaitsForAReturnedPromiseAndIgnoresCompletionsMeanwhile) {
    const sDeferred outer;
    const sDeferred inner;
    outer.promise()->then(inner.promise())->always(note("a"));
    outer.resolve(1);
    // Ignored, because the outer promise now waits for the inner one, whose rejection with 3
    // decides its state.
    outer.resolve(2);
    EXPECT_FALSE(outer.completed());
    inner.reject(3);
    outer.resolve(4);
    outer.promise()->otherwise(note("b"));
    // The late resolve changes the value to 4 but not the rejected state, so the otherwise handler
    // still runs.
    EXPECT_EQ(notes, "a3 b4 ");

    const sDeferred late;
    const auto dropped = sPromise::when(late.promise())->then(note("never"));
    dropped->forceComplete();
    late.resolve();
    EXPECT_FALSE(dropped->completed());
}

TEST_F(SPromise, AHandlersErrorRejectsAndIsRaisedAgainOnTheNextTick) {
    const auto broken = [] { throw std::runtime_error("oops"); };
    // The handler gets the error at once, and the same error is raised again on the next tick,
    // where the host notes it. A rejection that no handler took is thrown by done() itself.
    sPromise::when(broken)->otherwise(note("a"))->done();
    EXPECT_THROW(sDeferred::rejected("why")->done(), core::sUnhandledRejection);
    EXPECT_EQ(notes, "aerror ");
    host.step();
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre("oops"));
}

TEST_F(SPromise, CombinesAndConverts) {
    const sDeferred first;
    const sDeferred second;
    sPromise::any({first.promise(), second.promise()})->then(note("any"));
    sPromise::all({first.promise(), second.promise()})->otherwise(note("all"));
    sPromise::all({core::Utils::sNextTick(), core::toSPromise(Promise::resolved())})->then(note("both"));
    const Promise converted = core::fromSPromise(core::Utils::sWait(2, true, 7));
    const auto lost = core::toSPromise(Promise::rejected());
    // One rejection settles both: any passes 2 on to its then handler, and all rejects without a
    // value. The first promise stays open throughout.
    second.reject(2);
    host.run(1);
    EXPECT_EQ(notes, "any2 all- both- ");
    EXPECT_EQ(converted.result(), 7);
    // A rejected Promise leaves its converted counterpart uncompleted.
    EXPECT_FALSE(lost->completed());
}

TEST_F(SPromise, AChunkedChainYieldsOnceItsSliceIsUsedUp) {
    core::sChunkPromise::setWaitFunction(core::Utils::sWait);
    const auto slowStep = [this] {
        // Each step uses 60 of the 100 milliseconds. After one step 40 are left and the next runs
        // on, after two the count is 120 and the chain yields before "last".
        host.shiftClock(0.06);
        notes += "step ";
        return 1;
    };
    core::sChunkPromise::withTime(100)->then(slowStep)->then(slowStep)->then(note("last"));
    host.step();
    EXPECT_EQ(notes, "step step ");
    host.step();
    EXPECT_EQ(notes, "step step last1 ");
}

} // namespace rollgrave::test
