/*
 * Counts the pixels that draw lists of known quads, pictures, masks and filtered layers touch, and
 * compares them with areas worked out by hand. Each count draws the stage anew, so it reflects the
 * stage as it stands at that moment.
 */
#include "engine/display/draw/PixelCount.h"

#include "engine/display/Image.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

/// The stage is 200 x 100 units, counted on a target of 400 x 200 pixels, so a unit is four pixels.
class PixelCounting : public DisplayTest {
protected:
    PixelCounting() { display.resize(200, 100); }

    PixelCount count() { return countPixels(display.draw(), 400, 200); }

    static constexpr double TARGET = 400.0 * 200;
};

TEST_F(PixelCounting, CountsWhatEachQuadCoversOnTheTargetWithinItsClip) {
    struct Case {
        const char* what;
        Rect area;
        double rotation;
        double pixels;
    };
    // The second case spans x from 190 to 210 and the stage ends at 200, so 10 * 10 units or 400
    // pixels count. The turned quad stays within the stage, so its area is still 1600 pixels.
    const std::vector<Case> cases{
        {"inside", {10, 10, 20, 10}, 0, 20 * 10 * 4},
        {"half beyond the right edge", {190, 0, 20, 10}, 0, 10 * 10 * 4},
        {"covering the stage and more", {-50, -50, 300, 200}, 0, TARGET},
        {"turned by an eighth, whole", {100, 20, 20, 20}, 0.25 * 3.141592653589793, 20 * 20 * 4},
        {"beyond the stage", {300, 0, 10, 10}, 0, 0},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        stage.removeChildren();
        addQuad(stage, shown.area)->setRotation(shown.rotation);
        const PixelCount counted = count();
        EXPECT_NEAR(counted.plain, shown.pixels, 0.01);
        EXPECT_EQ(counted.cleared, TARGET);
        // The total shows that nothing was counted under another heading.
        EXPECT_NEAR(counted.total(), TARGET + shown.pixels, 0.01);
    }
}

TEST_F(PixelCounting, TellsPicturesMasksAndLayersApart) {
    stage.addChild(create<Image>(Texture::fromColor(50, 50, WHITE)));
    const auto masked = addQuad(stage, {0, 0, 100, 100});
    masked->setRotation(0.1);
    masked->setMask(stage.addChild(create<Image>(Texture::fromColor(10, 10, WHITE))));
    addQuad(stage, {150, 50, 10, 10})->setFilter(GlowFilter{BLACK, 1, 5, 1});

    const PixelCount counted = count();
    // The 10 x 10 picture that serves as a mask would add 400 pixels if it were counted here too.
    EXPECT_NEAR(counted.pictures, 50 * 50 * 4, 0.01);
    EXPECT_GT(counted.masks, 0);
    EXPECT_EQ(counted.layers, 1U);
    EXPECT_EQ(counted.cleared, 2 * TARGET) << "a layer is as large as the target";
    // The glow reaches 5 units past each side, so 10 x 10 becomes 20 x 20 units, or 1600 pixels.
    EXPECT_NEAR(counted.composited, 20 * 20 * 4, 0.01) << "the quad and the reach of its glow";
}

} // namespace
} // namespace rollgrave::test
