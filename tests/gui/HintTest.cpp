/*
 * Checks when a hint appears, where it stands and when it goes. A hint is tied to an owner on the
 * stage, and pointer moves together with elapsed time bring it up or take it away. The steps share
 * one stage and build on each other: the pointer moves from owner to owner, and a check that a
 * hint is gone relies on the step before having shown it.
 */
#include "gui/widgets/Hint.h"

#include "core/settings/BuildSettings.h"
#include "engine/display/Quad.h"
#include "support/WindowTest.h"

namespace rollgrave::test {

using Hints = WindowTest;

TEST_F(Hints, FollowThePointerAfterADelayOrStandOverASlotAndPointAtIt) {
    // A boost slot at the foot of the screen, and a panel at its top.
    const auto slot = stage().addChild(create<Quad>(200, 150));
    slot->setPosition(40, 1700);
    const auto panel = stage().addChild(create<Quad>(1080, 300));
    EXPECT_EQ(gui::Hint::textHint(slot, "Phones have no hints"), nullptr);

    // No hint is made before this, so the web settings must be current before the hints below are
    // created.
    core::BuildSettings(core::BuildType::WEB, true).makeCurrent();
    const auto hint = gui::Hint::headerTextHint(slot, "Row bomb", "Hits every zombie in its row, however far away");
    hint->standBesideOwner();
    Display::current().pointerMove({100, 1750});
    // After 0.2 seconds the hint must still be off the stage, and after 0.7 on it, so the delay
    // lies between the two.
    host.run(0.2);
    EXPECT_EQ(hint->stage(), nullptr);
    host.run(0.5);
    ASSERT_TRUE(hint->stage());
    const Rect shown = hint->bounds();
    EXPECT_EQ(shown.x, 0) << "kept on the stage";
    EXPECT_LE(shown.bottom(), slot->bounds().y) << "above the slot, which it leaves in view";
    EXPECT_GT(shown.bottom(), slot->bounds().y - 20) << "and close to it";
    // The slot's middle is at x = 40 + 200 / 2 = 140 while the pointer is at 100, which tells the
    // two apart.
    const Rect tail = hint->getChildAt(0)->as<Container>()->getChildByName("tail")->getBounds(nullptr);
    EXPECT_NEAR(tail.center().x, 100, 1) << "the tail points where the pointer is";
    EXPECT_GT(tail.bottom(), shown.bottom() - 25);
    EXPECT_LT(shown.width, 500);

    // Any other owner's hint stands below and right of the pointer, and turns to its other side at the stage's edges.
    const auto over = gui::Hint::textHint(panel, "Nothing above me");
    Display::current().pointerMove({300, 100});
    host.run(0.5);
    EXPECT_EQ(hint->stage(), nullptr);
    // The offset from the pointer is 30 across and 25 down: 300 + 30 = 330 and 100 + 25 = 125.
    EXPECT_EQ(over->bounds().x, 330);
    EXPECT_EQ(over->bounds().y, 125);
    Display::current().pointerMove({1000, 120});
    EXPECT_NEAR(over->bounds().right(), 1000, 1) << "left of the pointer near the right edge";
    EXPECT_EQ(over->bounds().y, 145);
    const auto tall = stage().addChild(create<Quad>(400, 1920));
    const auto below = gui::Hint::textHint(tall, "Near the foot");
    Display::current().pointerMove({100, 1900});
    host.run(0.5);
    EXPECT_EQ(over->stage(), nullptr);
    EXPECT_EQ(below->bounds().x, 130);
    EXPECT_NEAR(below->bounds().bottom(), 1925, 1) << "above the pointer's line near the foot";

    // This point is right of the 400 wide owner, and the hint must go at once, with no time run.
    Display::current().pointerMove({1000, 900});
    EXPECT_EQ(below->stage(), nullptr);
    slot->removeFromParent();
    EXPECT_TRUE(hint->isDisposed());
}

} // namespace rollgrave::test
