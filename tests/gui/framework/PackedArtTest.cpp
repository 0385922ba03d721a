/*
 * Draws a symbol, an armature and a particle system to a real screen and judges them by counting
 * pixels of a given colour in two screenshots. The first is taken before the button has its text
 * and the sparks have started, the second a second after.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "support/WindowTest.h"

namespace rollgrave::test {
namespace {

using PackedArtTest = WindowTest;

// Takes the right and bottom edges as outside the area. A match adds 1, since a bool converts to 0
// or 1.
int countPixels(const Bitmap& screen, const Rect& area, bool (*matches)(Color)) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            count += matches(screen.colorAt(x, y));
        }
    }
    return count;
}

TEST_F(PackedArtTest, SymbolTextArmatureAndParticlesReachTheScreen) {
    // Green must exceed red by more than 50, so white and grey do not count as green.
    const auto isGreen = [](Color color) { return greenOf(color) > redOf(color) + 50; };
    const auto isWhite = [](Color color) { return color == WHITE; };
    const auto isLit = [](Color color) { return redOf(color) > 100; };
    Display::current().resize(600, 600);
    stage().setColor(BLACK);
    const toolkit::ClipPtr button = stage().addChild(toolkit::makeClip("btn_green"));
    button->setPosition(300, 80);
    const toolkit::ClipAnimPtr shine = stage().addChild(toolkit::makeAnimNoCache("shine", 0.3));
    shine->setPosition(150, 400);
    const auto sparks = stage().addChild(toolkit::makeParticle("particle_portal_out", Texture::fromColor(8, 8, WHITE)));
    sparks->setPosition(450, 400);
    // The areas do not overlap, so light from one figure cannot be counted for another.
    const Rect buttonArea{0, 0, 600, 160}, shineArea{0, 250, 300, 300}, sparksArea{300, 250, 300, 300};

    const Bitmap before = host.screenshot();
    EXPECT_GT(countPixels(before, buttonArea, isGreen), 40000);
    EXPECT_GT(countPixels(before, shineArea, isLit), 1000);
    // These two zeros are the baseline: white and lit pixels found there later must come from the
    // text and the sparks.
    EXPECT_EQ(countPixels(before, buttonArea, isWhite), 0);
    EXPECT_EQ(countPixels(before, sparksArea, isLit), 0);

    button->setText("text", "Играть");
    sparks->start();
    host.run(1);
    const Bitmap after = host.screenshot();
    EXPECT_GT(countPixels(after, buttonArea, isWhite), 1000);
    EXPECT_GT(countPixels(after, sparksArea, isLit), 1000);
}

} // namespace
} // namespace rollgrave::test
