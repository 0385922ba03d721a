/*
 * Checks the effects that act on a node over time or change its picture: zoom loops, pulses,
 * shakes, erasing, cropping, masking and the quadtree. All share one clip holding a 100 by 100
 * square at the stage's origin, so bounds of exactly that size and place prove that an effect has
 * left no trace.
 */
#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/draw/Rasterizer.h"
#include "support/RuntimeTest.h"
#include "toolkit/effects/Motions.h"
#include "toolkit/effects/QuadtreeSprite.h"
#include "toolkit/effects/Shapes.h"

namespace rollgrave::test {

class Effects : public RuntimeTest {
protected:
    Effects() { clip->addChild(create<Quad>(100, 100))->setName("square"); }

    toolkit::ClipPtr clip = Display::current().stage().addChild(create<toolkit::Clip>());
};

TEST_F(Effects, AZoomLoopSkipsStepsWhileAZoomRunsAndEndsAtRest) {
    toolkit::SpriteUtils::startLoopZoom(clip, 2, 0.3);
    host.run(0.3);
    EXPECT_NEAR(clip->scale(), 2, 1e-6);
    host.run(0.5);
    EXPECT_EQ(clip->scale(), 1);
    host.run(0.5);
    EXPECT_GT(clip->scale(), 1.9);
    // The loop is stopped close to its peak, yet the clip must still come back to scale 1.
    toolkit::SpriteUtils::stopLoopZoom(clip);
    host.run(3);
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 100, 100}));
}

TEST_F(Effects, PulsesAndShakesComeBackToWhereTheyBegan) {
    toolkit::SpriteUtils::setBlink(clip, 0.1);
    toolkit::SpriteUtils::shake(clip, 3);
    host.run(0.4);
    EXPECT_GE(clip->x(), 1);
    host.run(0.1);
    EXPECT_NEAR(clip->scale(), 1.1, 1e-6);
    toolkit::SpriteUtils::freeBlink(clip);
    host.run(1);
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 100, 100}));
}

TEST_F(Effects, AllStopWhenTheirNodeIsDisposed) {
    toolkit::SpriteUtils::blinkSpriteStart(clip, 0.2, WHITE);
    toolkit::SpriteUtils::startLoopZoom(clip, 2, 0.3);
    toolkit::SpriteUtils::setBlink(clip);
    // Set for 5 s, so it is still pending when the node is disposed after 1.1 s.
    toolkit::SpriteUtils::setClipUntouchable(clip, 5);
    host.run(1.1);
    EXPECT_NE(clip->filter(), nullptr);

    // Gives up the fixture's reference as well. One step later the game clock must have nothing
    // left to play.
    std::exchange(clip, nullptr)->removeFromParent(true);
    host.step();
    EXPECT_THAT(runtime().gameClock().playing(), testing::IsEmpty());
}

TEST_F(Effects, RubbingErasesAlongTheStrokeAndCroppingAndMaskingCutEdges) {
    const auto image = toolkit::SpriteUtils::makeErasable(*clip->getChildAt(0), 20);
    Display::current().pointerDown({10, 50});
    Display::current().pointerMove({90, 50});
    const Bitmap picture = port<Rasterizer>()->drawToBitmap(*clip);
    EXPECT_EQ(picture.alphaAt(50, 50), 0);
    // 30 above the stroke, out of reach of the eraser.
    EXPECT_EQ(picture.alphaAt(50, 20), 255);

    toolkit::SpriteUtils::cropImage(image, 10, 10, 0, 0);
    // 10 is cut from each of two sides: 100 - 20 = 80.
    EXPECT_EQ(image->width(), 80);
    toolkit::SpriteUtils::applyMaskManual(*image, *image);
    const Bitmap rounded = port<Rasterizer>()->drawToBitmap(*clip);
    // The mask cuts the corner but leaves the middle of the edge.
    EXPECT_EQ(rounded.alphaAt(3, 3), 0);
    EXPECT_EQ(rounded.alphaAt(40, 3), 255);
}

TEST_F(Effects, AQuadtreeKeepsOnlyWhatIsInView) {
    for (int i = 0; i < 10; ++i) {
        clip->addChild(create<Quad>(10, 10))->setPosition(i * 100, i * 100);
    }
    toolkit::SpriteUtils::QuadTreeDict trees;
    toolkit::SpriteUtils::pushToQuadTreeDict(clip, false, "qu.re", &trees);
    // The pattern matches within "square", which therefore stays a child of its own. The ten small
    // quads move into the tree, the second child.
    EXPECT_EQ(clip->numChildren(), 2);

    toolkit::QuadtreeSprite& tree = *trees.at(clip.get());
    tree.setVisibleViewport({0, 0, 150, 150});
    // The view spans 405 to 605 and touches the quads at 400, 500 and 600, which together reach
    // from 400 to 610. Those of the first view, at 0 and 100, must be gone.
    tree.setVisibleViewport({405, 405, 200, 200});
    EXPECT_EQ(tree.bounds(), (Rect{400, 400, 210, 210}));
}

} // namespace rollgrave::test
