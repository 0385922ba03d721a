/*
 * Drives tweens on a sprite by a simulated clock: host.run moves time on by seconds, and the
 * expectations read the node's properties between the runs. The cases cover the delay, repeats,
 * paths, two tweens on one node, and a timeline whose targets vanish while it plays.
 */
#include "engine/animation/tween/Timeline.h"
#include "engine/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {

class Tweens : public RuntimeTest {
protected:
    std::shared_ptr<Sprite> node = create<Sprite>();
    Scope scope;
};

TEST(Eases, RunWithoutJumpsFromZeroToOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::ElasticOut); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(applyEase(Ease(ease), step / 1000.0), applyEase(Ease(ease), (step + 1) / 1000.0), 0.02) << ease;
        }
    }
}

TEST_F(Tweens, StartFromTheValuesAtTheEndOfTheDelayAndEaseOut) {
    const Promise finished = tween(scope, node, 1).x(200).delay(0.5).finished();
    node->setX(100);
    host.run(1);
    // One second less the delay of 0.5 is half of the duration. The default ease has covered 0.75
    // of the way by then, so x is 100 + 0.75 * 100, counted from the 100 set after the tween was
    // made.
    EXPECT_NEAR(node->x(), 175, 1e-6);
    EXPECT_TRUE(finished.isPending());
    host.run(0.5);
    EXPECT_EQ(node->x(), 200);
    EXPECT_TRUE(finished.isFulfilled());
}

TEST_F(Tweens, RepeatBackAndForthAndFollowCurves) {
    double number = -1;
    tweenValue(scope, 0, 10, 1, [&](double value) { number = value; }).ease(Ease::Linear).repeat(1).yoyo();
    tween(node, 2.5).through({{100, 50}, {200, 0}}).ease(Ease::Linear);
    host.run(1.25);
    // The first pass ends at 10 after one second, and 0.25 of the way back leaves 7.5.
    EXPECT_NEAR(number, 7.5, 1e-6);
    EXPECT_NEAR(node->y(), 50, 1e-6);
    host.run(2);
    EXPECT_EQ(number, 0);
    EXPECT_NEAR(node->x(), 200, 1e-9);
}

TEST_F(Tweens, ANewerTweenTakesOverOnlyItsOwnProperties) {
    tween(node, 2).x(100).y(100);
    host.run(0.5);
    tween(node, 0.5).x(-5);
    host.run(2);
    EXPECT_EQ(node->x(), -5);
    EXPECT_EQ(node->y(), 100);
}

TEST_F(Tweens, ATimelineOutlivesItsKilledAndDisposedTargets) {
    std::string notes;
    const auto disposed = create<Sprite>();
    Timeline& steps = timeline(scope).onComplete([&] { notes += "end"; });
    steps.append(node, 0.5).x(10);
    steps.call([&] {
        notes += "middle ";
        killTweensOf(node);
        disposed->dispose();
    });
    steps.append(node, 0.5).x(20);
    steps.insert(0, disposed, 1).onComplete([&] { notes += "never "; });

    // The two steps of 0.5 end at one second, so a tick before that only the call between them has
    // run. The kill also stops the second step, which leaves x at 10.
    host.run(1 - Runtime::TICK_SECONDS);
    EXPECT_EQ(notes, "middle ");
    host.step();
    EXPECT_EQ(notes, "middle end");
    EXPECT_EQ(node->x(), 10);
}

} // namespace rollgrave::test
