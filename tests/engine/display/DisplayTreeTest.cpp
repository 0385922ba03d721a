/*
 * Checks the node tree itself: geometry through nested transformations, stage events, disposal,
 * frame callbacks and the redraw flag. Stage events go to a shared log that takeLog() returns and
 * empties, so an expectation covers what happened since the one before. Several tests change the
 * tree from inside its own callbacks, where the order of events and the lifetime of nodes matter.
 */
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

class DisplayTree : public DisplayTest {
protected:
    void recordStageEvents(DisplayObject& node, const std::string& name) {
        record(node, DisplayObject::ADDED_TO_STAGE, "+" + name);
        record(node, DisplayObject::REMOVED_FROM_STAGE, "-" + name);
    }
};

TEST_F(DisplayTree, PlacesAndMeasuresThroughPivotsAndParents) {
    const auto parent = stage.addChild(create<Sprite>());
    parent->setPosition(100, 200);
    parent->setScale(2);
    parent->addChild(create<Sprite>())->setPosition(-500, -500); // empty, so it takes no room
    const auto quad = addQuad(*parent, {10, 0, 40, 20});
    // The pivot moves to the centre (20, 10) while the position stays (10, 0), so the quad now
    // lies around that point. After a quarter turn it spans x 0 to 20 and y -20 to 20, which the
    // parent's scale and offset turn into (100, 160) to (140, 240).
    quad->alignPivot();
    quad->setRotation(std::numbers::pi / 2);

    EXPECT_THAT(parent->bounds(), IsNearRect(Rect{100, 160, 40, 80}));
    EXPECT_NEAR(quad->globalToLocal({140, 160}).length(), 0, 1e-9);
    const auto other = addQuad(stage, {100, 100, 1, 1});
    EXPECT_THAT(quad->getBounds(other.get()), IsNearRect(Rect{0, 60, 40, 80}));

    other->setScaleX(-1);
    other->setWidth(30);
    // The quad is 1 wide, so the factor is 30, and setting a width keeps the mirroring.
    EXPECT_EQ(other->scaleX(), -30);
}

TEST_F(DisplayTree, AMatrixSurvivesAChangeOfPosition) {
    for (const Matrix& matrix : {Matrix::scaling(-2, 3), Matrix::scaling(1, -1), Matrix::scaling(-1, -1),
                                 Matrix::rotation(2.5), Matrix{1, 0.5, -2, 3, 0, 0}}) {
        const auto node = create<Sprite>();
        node->setTransformationMatrix(matrix);
        // The matrices carry no translation, so the result must shift by exactly 7 and keep its
        // mirroring, rotation or skew.
        node->setX(7);
        const Point probe{3, 5};
        EXPECT_NEAR((node->localToGlobal(probe) - matrix.apply(probe) - Point{7, 0}).length(), 0, 1e-9);
    }
}

TEST_F(DisplayTree, StageEventsComeOncePerArrivalAndNotForReordering) {
    const auto branch = create<Sprite>();
    const auto leaf = branch->addChild(create<Sprite>());
    const auto sibling = stage.addChild(create<Sprite>());
    recordStageEvents(*branch, "branch");
    recordStageEvents(*leaf, "leaf");

    stage.addChildAt(branch, 0);
    EXPECT_EQ(takeLog(), (Log{"+branch", "+leaf"}));
    stage.addChild(branch);
    EXPECT_EQ(stage.getChildIndex(*branch), 1);
    EXPECT_EQ(takeLog(), Log{});
    // A change of parent counts as leaving and arriving even within one stage, and the parent
    // hears of it before its child.
    sibling->addChild(branch);
    EXPECT_EQ(takeLog(), (Log{"-branch", "-leaf", "+branch", "+leaf"}));
    sibling->removeFromParent();
    EXPECT_EQ(takeLog(), (Log{"-branch", "-leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);

    // Here sibling holds branch and branch holds leaf, so this would close a loop. The stage is
    // empty by now, which puts index 1 out of range, and the refused call must not detach the leaf
    // first.
    EXPECT_THROW(leaf->addChild(sibling), std::invalid_argument);
    EXPECT_THROW(stage.addChildAt(leaf, 1), std::out_of_range);
    EXPECT_EQ(leaf->parent(), branch.get());
}

TEST_F(DisplayTree, StageListenersMayRearrangeTheTree) {
    const auto branch = create<Sprite>();
    const auto late = create<Sprite>();
    recordStageEvents(*late, "late");
    // The child joins while its parent's arrival is still being announced, and must hear of it
    // once, not twice.
    branch->scope().listenOnce(*branch, DisplayObject::ADDED_TO_STAGE, [&] { branch->addChild(late); });
    stage.addChild(branch);
    EXPECT_EQ(takeLog(), Log{"+late"});

    branch->scope().listenOnce(*branch, DisplayObject::REMOVED_FROM_STAGE, [&] { display.overlay().addChild(branch); });
    branch->removeFromParent();
    EXPECT_EQ(takeLog(), (Log{"-late", "+late"}));
    EXPECT_EQ(late->stage(), &display.overlay());
}

TEST_F(DisplayTree, ANodeMayDisposeItselfAndItsCallbacksEndWithIt) {
    // The test keeps no strong reference: the tree owns the node, so the weak pointer tells when
    // it is destroyed.
    const std::weak_ptr window = stage.addChild(create<Sprite>());
    Sprite& node = *window.lock();
    node.addChild(create<Sprite>())->scope().delayedCall(1, [this] { log.push_back("child's call"); });
    node.scope().delayedCall(0.5, [&] {
        node.removeFromParent(true);
        node.dispose();
        // The node has to outlive its disposal until this callback returns. The child's call, due
        // after 1 second, must not come although the host runs for 2.
        log.push_back(window.expired() ? "destroyed" : "alive");
    });
    host.run(2);
    EXPECT_EQ(log, Log{"alive"});
    EXPECT_TRUE(window.expired());
}

TEST_F(DisplayTree, FramesReachOnlyNodesOnARunningStage) {
    const auto node = create<Sprite>();
    double seconds = 0;
    node->everyFrame([&](double passed) { seconds += passed; });
    host.run(1);
    stage.addChild(node);
    host.run(1);
    // Stopping the display halts frames for the stage but not for the overlay, so the third second
    // is not counted and the fourth is.
    display.stop();
    host.run(1);
    EXPECT_NEAR(seconds, 1, 1e-9);
    display.overlay().addChild(node);
    host.run(1);
    EXPECT_NEAR(seconds, 2, 1e-9);
}

TEST_F(DisplayTree, OnlyRealChangesAskForANewFrame) {
    const auto quad = addQuad(stage, {5, 5, 10, 10});
    const auto mask = create<Sprite>();
    const auto maskShape = addQuad(*mask, {0, 0, 5, 5});
    quad->setMask(mask);
    const auto loose = create<Quad>(1, 1);
    // The order matters: the second glow is no change because the first is already set, and the
    // mask's shape counts while the quad is still on the stage.
    const std::pair<Callback, bool> cases[] = {
        {[&] { host.run(1); }, false},
        {[&] { quad->setX(5); }, false},
        {[&] { loose->setX(9); }, false},
        {[&] { quad->setX(6); }, true},
        {[&] { quad->setColor(BLACK); }, true},
        {[&] { quad->setFilter(GlowFilter{}); }, true},
        {[&] { quad->setFilter(GlowFilter{}); }, false},
        {[&] { maskShape->setWidth(8); }, true},
        {[&] { quad->removeFromParent(); }, true},
        {[&] { display.overlay().addChild(loose); }, true},
        {[&] { display.resize(500, 500); }, true},
    };
    for (int index = 0; const auto& [change, redraws] : cases) {
        display.draw();
        change();
        EXPECT_EQ(display.needsRedraw(), redraws) << "case " << index;
        ++index;
    }
}

} // namespace
} // namespace rollgrave::test
