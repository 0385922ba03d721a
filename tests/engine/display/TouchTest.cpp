/*
 * Feeds pointer input to the display and compares the order in which nodes hear of it. Recorders
 * sit on two buttons and their panel, so a touch shows first at the button and then, as it
 * bubbles, at the panel. Once pressed, the touch stays with its button wherever the pointer goes.
 * The last tests ask which node lies under a point.
 */
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

/// Two buttons side by side on a panel.
class Touches : public DisplayTest {
protected:
    Touches() {
        recordTouches(*left, "left");
        recordTouches(*right, "right");
        recordTouches(*panel, "panel");
    }

    void recordTouches(DisplayObject& node, const std::string& name) {
        node.listenToTouches([this, &node, name](TouchEvent& event) {
            // Indexed by the phase's numeric value, so the words must keep the order of the
            // enumeration.
            constexpr const char* PHASES[] = {" hover", " began", " moved", " ended"};
            const Touch* touch = event.getTouch(node);
            // An event without a touch for this node tells it that the pointer has left or the
            // press was taken away.
            log.push_back(name + (touch ? PHASES[static_cast<int>(touch->phase)] : " gone"));
        });
    }

    static constexpr Point ON_LEFT{50, 50};
    static constexpr Point ON_RIGHT{150, 50};
    std::shared_ptr<Sprite> panel = stage.addChild(create<Sprite>());
    std::shared_ptr<Quad> left = addQuad(*panel, {0, 0, 100, 100});
    std::shared_ptr<Quad> right = addQuad(*panel, {100, 0, 100, 100});
};

TEST_F(Touches, HoverFollowsThePointerAndAPressCapturesIt) {
    display.pointerMove(ON_RIGHT);
    EXPECT_EQ(takeLog(), (Log{"right hover", "panel hover"}));
    display.pointerDown(ON_LEFT);
    // The panel holds both buttons, so the pointer never left it and it gets no "gone".
    EXPECT_EQ(takeLog(), (Log{"right gone", "left began", "panel began"}));
    display.pointerMove(ON_RIGHT);
    display.pointerUp(ON_RIGHT);
    EXPECT_EQ(takeLog(), (Log{"left moved", "panel moved", "left ended", "panel ended"}));
    display.pointerMove({500, 500});
    EXPECT_EQ(takeLog(), (Log{"left gone", "panel gone"}));
}

TEST_F(Touches, APressThatLosesItsNodeOrTheApplicationNeverEndsOnIt) {
    display.pointerDown(ON_LEFT);
    // The path of the press outlives the removal: the button is told that the touch is gone, while
    // the panel still sees it end.
    left->removeFromParent();
    log.clear();
    display.pointerUp(ON_LEFT);
    EXPECT_EQ(takeLog(), (Log{"left gone", "panel ended"}));

    display.pointerDown(ON_RIGHT);
    log.clear();
    // Deactivation takes the press away, so the release that follows is not reported as an end.
    runtime().setActive(false);
    display.pointerUp(ON_RIGHT);
    EXPECT_EQ(takeLog(), (Log{"right gone", "panel gone"}));
}

TEST_F(Touches, AListenerMayStopTheEventOrThrow) {
    // The recorder on the same button still logs; stopping the event keeps it from the panel.
    left->listenToTouches([](TouchEvent& event) { event.stopPropagation(); });
    tap(ON_LEFT);
    EXPECT_EQ(takeLog(), (Log{"left began", "left ended"}));

    right->listenToTouches([](TouchEvent&) { throw std::runtime_error("broken"); });
    tap(ON_RIGHT);
    // One throw for the press and one for the release; both go to the host rather than out of
    // tap().
    EXPECT_THAT(host.takeProblems(), testing::ElementsAre("broken", "broken"));
}

TEST_F(Touches, HitTestingHonoursVisibilityTouchabilityMasksAndScale) {
    // The tested point (50, 50) is the far corner of a 50 x 50 mask and counts as outside it, so
    // the plain mask lets the left button through and the inverted one does not. In the last case
    // the cover serves as a mask, and a mask cannot be hit itself.
    const std::pair<std::function<void(Quad&)>, bool> cases[] = {
        {[](Quad& cover) { cover.setAlpha(0); }, true},
        {[](Quad& cover) { cover.setVisible(false); }, false},
        {[](Quad& cover) { cover.setTouchable(false); }, false},
        {[](Quad& cover) { cover.setScale(0); }, false},
        {[](Quad& cover) { cover.setMask(create<Quad>(50, 50)); }, false},
        {[](Quad& cover) { cover.setMask(create<Quad>(50, 50), true); }, true},
        {[this](Quad& cover) { right->setMask(cover.as<Quad>()); }, false},
    };
    for (int index = 0; const auto& [change, covers] : cases) {
        const auto cover = addQuad(stage, {0, 0, 100, 100});
        change(*cover);
        EXPECT_EQ(display.nodeAt(ON_LEFT), covers ? cover.get() : left.get()) << "case " << index;
        cover->removeFromParent();
        ++index;
    }
}

TEST_F(Touches, TheOverlayComesFirstAndIgnoresTheTouchLock) {
    recordTouches(*addQuad(display.overlay(), {0, 0, 100, 100}), "overlay");
    // The overlay's quad ends at x 100, so the search goes on to the stage.
    EXPECT_EQ(display.nodeAt(ON_RIGHT), right.get());
    stage.setTouchable(false);
    tap(ON_RIGHT);
    tap(ON_LEFT);
    EXPECT_EQ(takeLog(), (Log{"overlay began", "overlay ended"}));
}

} // namespace
} // namespace rollgrave::test
