#include "gui/widgets/Hint.h"

#include "core/settings/BuildSettings.h"
#include "engine/display/Quad.h"
#include "support/WindowTest.h"

namespace rollgrave::test {

using Hints = WindowTest;

TEST_F(Hints, FollowAPointerAfterADelayAndGoWithTheirOwner) {
    const auto owner = stage().addChild(create<Quad>(1080, 300));
    EXPECT_EQ(gui::Hint::textHint(owner, "Phones have no hints"), nullptr);

    core::BuildSettings(core::BuildType::WEB, true).makeCurrent();
    const auto hint = gui::Hint::headerTextHint(owner, "Row bomb", "Hits every zombie in its row, however far away");
    Display::current().pointerMove({100, 100});
    host.run(0.2);
    EXPECT_EQ(hint->stage(), nullptr);
    host.run(0.5);
    EXPECT_EQ(hint->position(), (Point{130, 125}));
    EXPECT_LT(hint->width(), 500);

    Display::current().pointerMove({1000, 100});
    EXPECT_NEAR(hint->bounds().right(), 1000, 1);
    Display::current().pointerMove({1000, 900});
    EXPECT_EQ(hint->stage(), nullptr);
    owner->removeFromParent();
    EXPECT_TRUE(hint->isDisposed());
}

} // namespace rollgrave::test
