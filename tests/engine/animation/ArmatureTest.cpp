/*
 * Builds jointed figures from JSON and checks their poses, events and timing by feeding them exact
 * amounts of time. The fixture parses a skeleton set and its atlas into a factory, builds the
 * walker and records its loop and completion events in order. Tests then play a label, advance the
 * walker by hand and read bone matrices or slot displays. The last test alone works with the
 * shared world clock.
 */
#include "engine/animation/armature/ArmatureFactory.h"
#include "engine/animation/armature/WorldClock.h"
#include "engine/base/Json.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {
namespace {

// The root sits at x 100 with scale 2 and the hand 10 from it, so at rest the hand is at 100 + 2 *
// 10 = 120. Track keys alternate time and value, and the x track adds to the rest position: at the
// end of "walk" the hand is at 100 + 2 * (10 + 40) = 200. The hand's alpha of 0 hides the pet too,
// unless "walk" raises it to 0.5.
constexpr const char* WALKER_SET = R"({"name": "set", "armatures": [
  {"name": "walker",
   "bones": [{"name": "root", "x": 100, "scaleX": 2, "scaleY": 2}, {"name": "hand", "parent": 0, "x": 10, "alpha": 0}],
   "slots": [{"name": "hand", "bone": 1, "image": "dot", "matrix": [1, 0, 0, 1, -4, -4]},
             {"name": "pet", "bone": 1, "armature": "pet"}],
   "animations": [
     {"name": "walk", "duration": 1, "playTimes": 2, "tracks": [
        {"bone": 1, "channel": "x", "keys": [0, 0, 1, 40]}, {"bone": 1, "channel": "alpha", "keys": [0, 0.5]}]},
     {"name": "rest", "duration": 1, "playTimes": 0}]},
  {"name": "pet", "bones": [{"name": "root"}], "animations": [{"name": "idle", "duration": 9}]}]})";

class ArmatureTest : public RuntimeTest {
protected:
    ArmatureTest() {
        factory.parseSkeletonData(parseJson(WALKER_SET));
        factory.parseTextureAtlasData(
            parseJson(R"({"name": "set", "regions": [{"name": "dot", "x": 0, "y": 0, "width": 8, "height": 8}]})"),
            Texture::fromColor(16, 16, WHITE));
        walker = factory.buildArmature("walker");
        for (const std::string_view type : {Armature::LOOP_COMPLETE, Armature::COMPLETE}) {
            walker->addEventListener(type, [this, type] { events.push_back(type); });
        }
    }

    double handX() const { return walker->getBone("hand")->matrix().tx; }

    ArmatureFactory factory;
    std::shared_ptr<Armature> walker;
    std::vector<std::string_view> events;
};

TEST_F(ArmatureTest, PlaysALabelItsCountAndRestsOnTheLastPose) {
    walker->animation().play("walk");
    walker->advanceTime(1.25);
    // After 1.25 seconds the second loop is a quarter through, so the track adds 40 / 4 = 10. The
    // -4 comes from the slot's own matrix, which gives 132 in all.
    EXPECT_DOUBLE_EQ(walker->getSlot("hand")->display()->x(), 100 + 2 * (10 + 10 - 4));
    EXPECT_EQ(walker->getSlot("hand")->display()->alpha(), 0.5);

    walker->animation().stop();
    walker->advanceTime(5);
    // Playing without a label resumes where it stopped; the five seconds advanced in between must
    // not count.
    walker->animation().play();
    // The 45 ticks cover the 0.75 seconds left of the second loop. The count is checked before
    // each advance, so an event that came early would show.
    for (int tick = 0; tick < 45; ++tick) {
        EXPECT_EQ(events.size(), 1u);
        walker->advanceTime(1.0 / 60);
    }
    walker->advanceTime(1);
    EXPECT_THAT(events, testing::ElementsAre("loopComplete", "loopComplete", "complete"));
    EXPECT_FALSE(walker->animation().isPlaying());
    EXPECT_DOUBLE_EQ(handX(), 200);

    EXPECT_FALSE(walker->animation().play("fly"));
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre(testing::HasSubstr("walker:fly")));
    walker->animation().play("rest");
    // "rest" has no tracks, and playing it sets the pose at once: the hand is back at 120 without
    // any advance.
    EXPECT_DOUBLE_EQ(handX(), 120);
}

TEST_F(ArmatureTest, AFrameCacheStepsThePoseButNotTheTime) {
    walker->setCacheFrameRate(4);
    walker->animation().play("walk", 1);
    walker->advanceTime(0.3);
    walker->advanceTime(0.1);
    // Four frames a second put the pose on steps of 0.25. At 0.4 seconds it is still that of 0.25,
    // 100 + 2 * (10 + 10) = 140, while the time itself is not rounded.
    EXPECT_DOUBLE_EQ(handX(), 140);
    EXPECT_DOUBLE_EQ(walker->animation().currentTime(), 0.4);
}

TEST_F(ArmatureTest, AReplacedDisplayKeepsThePlaceInTheOrderAndSitsOnTheBone) {
    const auto label = create<Sprite>();
    // Clearing the slot first checks that its place among the children is kept even while it has
    // no display.
    walker->getSlot("hand")->setDisplay(nullptr);
    walker->getSlot("hand")->setDisplay(label);
    walker->animation().play("walk");
    walker->advanceTime(0.5);
    EXPECT_EQ(walker->numChildren(), 2);
    EXPECT_EQ(walker->getChildAt(0), label);
    // 100 + 2 * (10 + 20) = 160: the -4 of the replaced image does not apply to the new display.
    EXPECT_DOUBLE_EQ(label->x(), 160);
}

TEST_F(ArmatureTest, ANestedArmaturePlaysOnlyInViewAndStartsAfresh) {
    const AnimationController& pet = walker->getSlot("pet")->childArmature()->animation();
    for (int appearance = 0; appearance < 2; ++appearance) {
        walker->animation().play("walk");
        walker->advanceTime(0.5);
        walker->animation().play("rest");
        walker->advanceTime(0.25);
        // The pet counts the 0.5 seconds of "walk" but not the 0.25 of "rest", when it is hidden.
        // In the second round it would stand at 1 if it did not start afresh.
        EXPECT_EQ(pet.currentTime(), 0.5);
    }
}

TEST_F(ArmatureTest, OutlivesItsSetAndMayBeDroppedByItsOwnListener) {
    factory.removeSkeletonData("set");
    factory.removeTextureAtlasData("set");
    EXPECT_EQ(factory.buildArmature("walker"), nullptr);

    // The exchange empties the member before disposing, so the walker may lose its last owner
    // while its own advance is still running. Three seconds would finish both loops, yet nothing
    // may follow the first event.
    walker->addEventListener(Armature::LOOP_COMPLETE, [this] { std::exchange(walker, nullptr)->dispose(); });
    walker->animation().play("walk");
    walker->advanceTime(3);
    EXPECT_THAT(events, testing::ElementsAre("loopComplete"));
}

TEST_F(ArmatureTest, RefusesFaultyData) {
    // In turn: a bone that is its own parent, a slot on a bone that does not exist, an animation
    // of no length, and a track without keys.
    for (const char* armature :
         {R"({"bones": [{"parent": 0}]})", R"({"slots": [{"bone": 3}]})", R"({"animations": [{"duration": 0}]})",
          R"({"bones": [{}], "animations": [{"duration": 1, "tracks": [{"bone": 0, "channel": "x"}]}]})"}) {
        const Value set = Value::object({{"name", "bad"}, {"armatures", Value::array({parseJson(armature)})}});
        EXPECT_THROW(factory.parseSkeletonData(set), FormatError) << armature;
    }
}

TEST_F(ArmatureTest, TheWorldClockMeasuresScalesAndSurvivesChangesWhileItAdvances) {
    // Destroys another registered object in the middle of the clock's pass, which the clock's
    // iteration has to survive.
    struct Probe : Animatable {
        void advanceTime(double seconds) override {
            total += seconds;
            victim.reset();
        }
        double total = 0;
        std::unique_ptr<Probe> victim;
    };
    WorldClock& clock = WorldClock::get();
    // A negative argument makes the clock measure the time itself; this first call sets the point
    // from which it measures.
    clock.advanceTime(-1);
    Probe probe;
    probe.victim = std::make_unique<Probe>();
    clock.add(probe);
    // Adding the same object again must not make it advance twice, which would double the total.
    clock.add(probe);
    clock.add(*probe.victim);
    clock.setTimeScale(2);
    host.run(0.05);
    clock.advanceTime(-1);
    clock.remove(probe);
    clock.advanceTime(1);
    // 0.05 seconds at scale 2 make 0.1; the second advanced after the removal must not be added.
    EXPECT_NEAR(probe.total, 0.1, 1e-9);
}

} // namespace
} // namespace rollgrave::test
