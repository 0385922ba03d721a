/*
 * Checks armature clips through their whole life: playing labels singly, in sequence, chained or
 * at random, completion callbacks, pausing, pooling, and armatures and particles nested in bones.
 * The tests work on "trap", whose three labels last one second each, so the length of a run tells
 * which label must be playing. Runs go a little past a whole second, such as 1.1 or 2.1, to be
 * clear of the moment of change. Nested content is tested with a second armature, "carrier", whose
 * bone names say what to put into them.
 */
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Json.h"
#include "host/Paths.h"
#include "support/ToolkitTest.h"
#include "toolkit/anim/ClipParticle.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fstream>

namespace rollgrave::test {
namespace {

using namespace toolkit;

class ClipAnimTest : public ToolkitTest {
protected:
    ClipAnimTest() {
        addArmature(armature("trap", {"idle", "open", "close"}));
        core::Resources::require().addParticleEffects(shippedEffects());
    }

    static XmlElement shippedEffects() {
        const std::string file =
            host::executableFolder() + "/swf/" + std::string(core::ResourcesList::PARTICLE_EFFECTS);
        std::ifstream stream(file);
        return parseXml(std::string(std::istreambuf_iterator<char>(stream), {}));
    }

    /// An armature whose first bone moves right during "cur", and is transparent during "hidden".
    static void addCarrier(std::initializer_list<std::string_view> bones) {
        Value carrier = armature("carrier", {"cur", "hidden"}, bones);
        // The keys are pairs of time and value: x goes from 0 to 600 over the one second of the
        // label, so the bone is at 300 after half a second.
        carrier.edit("animations").edit(0).set("tracks", parseJson(R"([{"channel":"x","keys":[0,0,1,600]}])"));
        carrier.edit("animations").edit(1).set("tracks", parseJson(R"([{"channel":"alpha","keys":[0,0]}])"));
        addArmature(carrier);
    }

    int completions = 0;
    AnimCallback count = [this] { ++completions; };
};

TEST_F(ClipAnimTest, SequencePlaysEachLabelOnceAndLoopsTheLast) {
    const ClipAnimPtr trap = stage().addChild(makeAnim("trap"));
    std::vector<std::string> started;
    trap->addEventListener(ClipAnim::EVENT_START_PLAY, [&](Event& event) { started.push_back(event.data().toText()); });
    trap->playSequence({"open", "close", "idle"});
    // "open" ends at 1 s, so at 1.5 s "close" is halfway through.
    host.run(1.5);
    EXPECT_EQ(trap->getLabel(), "close");
    host.run(5);
    // "idle" begins at 2 s and is still looping at 6.5 s, yet it is listed once: a loop raises no
    // further start event.
    EXPECT_THAT(started, testing::ElementsAre("open", "close", "idle"));
    EXPECT_TRUE(trap->isPlaying());

    // With `true` the last label does not loop, and the sequence is over after two seconds.
    trap->playSequence({"open", "close"}, true);
    host.run(2.1);
    EXPECT_FALSE(trap->isPlaying());
}

TEST_F(ClipAnimTest, CompletionCountsWholePlaysOnce) {
    const ClipAnimPtr trap = stage().addChild(makeAnim("trap", count));
    // Without a number of plays the label loops, and three full passes must not count as a
    // completion.
    trap->gotoAndPlay("open");
    host.run(3);
    EXPECT_EQ(completions, 0);
    // The callback is used up by the first round, after both of its plays. The second round runs
    // to its end as well but adds nothing, which leaves the count at 1.
    for (int play = 0; play < 2; ++play) {
        trap->gotoAndPlay("open", 2);
        host.run(2.1);
    }
    EXPECT_EQ(completions, 1);

    trap->setNeedLoopListener(true);
    trap->playSequence({"open", "close", "idle"});
    host.run(1.1);
    EXPECT_EQ(trap->getLabel(), "close");
    // Leaves the sequence during "close". With the loop listener on, the end of a pass of the
    // looping "idle" does call the new callback, and the count goes from 1 to 2.
    trap->gotoAndPlay("idle");
    trap->setOnComplete(count);
    host.run(1.1);
    EXPECT_EQ(completions, 2);
}

TEST_F(ClipAnimTest, ChainsHandOverToTheirNextLabelAndAPoseCanBeHeld) {
    const ClipAnimPtr trap = stage().addChild(makeAnim("trap"));
    std::vector<std::string> started;
    trap->addEventListener(ClipAnim::EVENT_START_PLAY, [&](Event& event) { started.push_back(event.data().toText()); });
    trap->gotoAndPlay("open", 1);
    trap->playNext("close");
    // "open" takes the first second and "close" loops for the other 2.5.
    host.run(3.5);
    EXPECT_THAT(started, testing::ElementsAre("open", "close"));
    EXPECT_TRUE(trap->isPlaying());

    started.clear();
    trap->playRandom({"open", "idle"});
    host.run(4.5);
    // One-second labels picked at random begin at 0, 1, 2, 3 and 4 s, which makes five starts in
    // 4.5 s.
    EXPECT_THAT(started, testing::AllOf(testing::SizeIs(5), testing::Each(testing::AnyOf("open", "idle"))));

    // The argument is a fraction of the label's length, not a number of seconds.
    trap->stopOnTime(0.25);
    host.run(1);
    EXPECT_FALSE(trap->isPlaying());
    EXPECT_EQ(trap->getTime(), 0.25 * trap->getTotalTime());
}

TEST_F(ClipAnimTest, TimeStandsStillOutOfSight) {
    const auto holder = create<Sprite>();
    const ClipAnimPtr trap = holder->addChild(makeAnim("trap"));
    trap->goToTime(0.25);
    // The label is one second long, so 1.5 lies outside it and must leave the time at 0.25.
    trap->goToTime(1.5);
    // Three waits of 0.2 s follow, each with another reason to stand still: not on the stage,
    // under a hidden parent, and paused. Only the last wait, of 0.5 s after `resume`, may count,
    // which gives 0.75.
    host.run(0.2);
    stage().addChild(holder)->setVisible(false);
    host.run(0.2);
    holder->setVisible(true);
    SpriteUtils::pause(holder);
    host.run(0.2);
    EXPECT_EQ(trap->getTime(), 0.25);
    SpriteUtils::resume(holder);
    host.run(0.5);
    EXPECT_NEAR(trap->getTime(), 0.75, 1e-9);
}

TEST_F(ClipAnimTest, OneShotLeavesBeforeItsCallback) {
    const ClipAnimPtr effect = makeAnim("trap");
    // Adding `isDisposed()` makes the count 1 only if the clip was already disposed when the
    // callback ran.
    SpriteUtils::playAndRemove(effect, stage(), {5, 6}, [&](ClipAnim& played) { completions += played.isDisposed(); });
    host.run(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ClipAnimTest, PooledClipComesBackAsNew) {
    const auto owner = stage().addChild(create<Sprite>());
    const ClipAnimPtr used = owner->addChild(makeAnimCached("trap", count));
    const DisplayObjectPtr body = used->getBoneContent("body");
    // From here on the clip is changed in as many ways as possible: content, visibility,
    // listeners, delayed calls, transformation, filter and a running tween. None of this may show
    // when the pool hands it out again.
    const auto replacement = create<Sprite>();
    const auto added = used->addChild(create<Sprite>());
    used->setVisibleByName("body", false);
    used->replaceBone("body", replacement);
    used->onClick([this] { ++completions; });
    used->scope().delayedCall(0.5, [this] { ++completions; });
    used->setPivot(9, 9);
    used->setScale(-3);
    used->setFilter(ButtonClipOver::LOCK_FILTER());
    tween(used, 1).x(500);
    used->stopAnimation();
    SpriteUtils::removeFromParent(owner);
    used->dispose();

    const ClipAnimPtr again = stage().addChild(makeAnimCached("trap", {}, "open"));
    ASSERT_EQ(again, used);
    // `again` is in use, so a second request must get another clip. Getting the same one would
    // mean that the removal and the extra `dispose` above had put it into the pool twice.
    EXPECT_NE(makeAnimCached("trap"), used);
    tap(*again);
    // Long enough for the old delayed call at 0.5 s and the old one-second tween to show, had they
    // survived.
    host.run(1.1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(again->getTime(), 1);
    EXPECT_EQ(again->transformationMatrix(), Matrix{});
    EXPECT_EQ(again->getBoneContent("body"), body);
    EXPECT_TRUE(body->visible() && !body->isDisposed() && !again->filter());
    EXPECT_TRUE(replacement->isDisposed() && added->isDisposed());

    // The callback of the first owner is gone, but a new one must work as on a fresh clip.
    again->gotoAndPlay("close", 1);
    again->setOnComplete(count);
    host.run(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClipAnimTest, NestedArmaturePlaysWhileItsBoneShows) {
    // The bone's name gives the armature to nest and, after the colon, the label it plays.
    addCarrier({"anim_trap:open"});
    const ClipAnimPtr carrier = stage().addChild(makeAnim("carrier"));
    const ClipAnimPtr nested = carrier->getBoneContent("anim_trap:open")->as<Clip>()->getChildAt(0)->as<ClipAnim>();
    // Half of the 100 by 50 box.
    EXPECT_EQ(nested->localToGlobal(), (Point{50, 25}));
    host.run(1.5);
    EXPECT_TRUE(nested->isPlaying() && nested->getLabel() == "open");
    carrier->gotoAndPlay("hidden");
    host.run(0.1);
    EXPECT_FALSE(nested->isPlaying());
    // Showing the bone again starts the nested label from its beginning: a time of at most 0.1 is
    // only what has passed since.
    carrier->gotoAndPlay("cur");
    host.run(0.1);
    EXPECT_TRUE(nested->isPlaying() && nested->getTime() <= 0.1);
}

TEST_F(ClipAnimTest, FaultyArmaturesAreReported) {
    // The bones ask for the very armature they belong to. Building it must end with a report and a
    // clip without labels, not go on forever.
    addCarrier({"anim_carrier:cur", "anim_carrier:hidden"});
    EXPECT_FALSE(makeAnim("carrier")->hasAnimation("cur"));
    EXPECT_FALSE(makeAnimNoCache("ghost"));
    EXPECT_THAT(host.console(), testing::HasSubstr("### anim ghost not found!"));
    EXPECT_FALSE(makeAnimCached("ghost"));
    makeAnim("trap")->gotoAndPlay("dance");
    // Problems come in the order of the calls above. A missing armature gives two entries, from
    // the cached and the uncached way alike.
    EXPECT_THAT(host.takeProblems(),
                testing::ElementsAre(testing::HasSubstr("carrier is nested too deeply"), "missing armature \"carrier\"",
                                     testing::HasSubstr("anim ghost not found"), "missing armature \"ghost\"",
                                     testing::HasSubstr("ghost not found"), "missing armature \"ghost\"",
                                     "missing label \"trap:dance\""));
}

TEST_F(ClipAnimTest, ATintedSlotTintsItsNestedArmature) {
    Value cage = armature("cage", {"idle"});
    // The slot shows the armature "trap" in place of its image, so the colour has to be passed on
    // to the image inside.
    cage.edit("slots").edit(0).set("color", 0xFF7F00).set("armature", "trap").erase("image");
    addArmature(cage);
    const auto nested = makeAnim("cage")->getBoneContent("body")->as<Armature>();
    EXPECT_EQ(nested->getSlot("body")->display()->as<Image>()->color(), 0xFF7F00);
}

TEST_F(ClipAnimTest, ParticlesFollowTheirBoneAndArePooled) {
    addCarrier({"particle_snow_ball_12"});
    const ClipAnimPtr carrier = stage().addChild(makeAnimNoCache("carrier"));
    ParticleSystem* snow = carrier->getParticles().at(0)->getParticleSystem();
    host.run(0.5);
    // Half of the way to 600. The tolerance of 11 is less than 0.02 s of movement.
    EXPECT_NEAR(snow->localToGlobal(snow->emitterPosition()).x, 300, 11);
    EXPECT_TRUE(snow->visible() && !carrier->getBoneContent("particle_snow_ball_12")->visible());

    carrier->gotoAndPlay("hidden");
    // Once the bone is transparent, the particles already in the air live on for a while, and the
    // system hides only later.
    host.run(0.1);
    EXPECT_GT(snow->numParticles(), 0);
    host.run(1.2);
    EXPECT_FALSE(snow->visible());

    SpriteUtils::removeFromParent(carrier);
    const ClipAnimPtr next = stage().addChild(makeAnim("carrier"));
    // A new carrier gets the same particle system back, and it must emit again although it had run
    // dry and been hidden.
    ASSERT_EQ(next->getParticles().at(0)->getParticleSystem(), snow);
    host.run(0.5);
    EXPECT_GT(snow->numParticles(), 0);
}

TEST_F(ClipAnimTest, EveryEffectOfTheGameShowsOnScreen) {
    const Bitmap blank = host.screenshot(0.1);
    const XmlElement effects = shippedEffects();
    // With no effects the loop below would pass without testing anything.
    ASSERT_FALSE(effects.children.empty());
    for (const XmlElement& definition : effects.children) {
        const std::string name = definition.attributes["name"].toText();
        const auto effect = stage().addChild(makeParticle(name, Texture::fromColor(8, 8, WHITE)));
        effect->setEmitterPosition(stage().area().center());
        effect->start();
        host.run(0.5);
        EXPECT_FALSE(host.screenshot(0.1).pixels == blank.pixels) << name;
        // Each effect is removed before the next one starts, or its leftovers could make an
        // invisible one pass.
        effect->removeFromParent(true);
    }
}

} // namespace
} // namespace rollgrave::test
