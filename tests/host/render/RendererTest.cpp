/*
 * Draws small scenes on a display of 200 by 100 and compares single pixels with colours worked out
 * by hand. The scenes hang on the fixture's stage, and expectPixels takes a new screenshot at
 * every call, so a test can change its nodes between two calls and see the effect. Colours may
 * differ slightly in a channel, while the kept backdrop is also compared as whole bitmaps. The
 * last test passes the display by and has a lone node drawn to a bitmap of its own.
 */
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/draw/Rasterizer.h"
#include "engine/display/text/TextField.h"
#include "engine/display/texture/PictureCodec.h"
#include "engine/display/texture/RenderTexture.h"
#include "support/DiscFont.h"
#include "support/DisplayTest.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

class Renderer : public DisplayTest {
protected:
    struct Probe {
        int x;
        int y;
        Color color;
    };

    Renderer() { display.resize(200, 100); }

    // Probes count pixels of the screenshot, so at a scale of 0.125 the probe (3, 3) stands for 24
    // to 32 on the stage, both ways. The error is that of the worst channel.
    void expectPixels(std::initializer_list<Probe> probes, double scale = 1, int tolerance = 3) {
        const Bitmap screen = host.screenshot(scale);
        for (const auto& [x, y, expected] : probes) {
            const Color actual = screen.colorAt(x, y);
            const int error =
                std::max({std::abs(redOf(actual) - redOf(expected)), std::abs(greenOf(actual) - greenOf(expected)),
                          std::abs(blueOf(actual) - blueOf(expected))});
            EXPECT_LE(error, tolerance) << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, actual, expected);
        }
    }

    static std::shared_ptr<Quad> addColored(Container& parent, const Rect& area, Color color) {
        const auto quad = addQuad(parent, area);
        quad->setColor(color);
        return quad;
    }

    static std::shared_ptr<Canvas> disc(double x, double y, double radius) {
        const auto canvas = create<Canvas>();
        canvas->drawCircle(x, y, radius);
        return canvas;
    }
};

TEST_F(Renderer, DrawsPicturesUprightWithTintAlphaAndBlending) {
    stage.setColor(0x404040);
    Bitmap bitmap = Bitmap::filled(10, 10, GREEN, 0);
    // In a picture ten rows high, row 2 turned upside down is row 7, so the probe at (1, 7) would
    // find this red if the picture were flipped. It would find green if the colour of invisible
    // pixels leaked.
    bitmap.setPixel(1, 2, RED);
    bitmap.setPixel(2, 2, WHITE, 128);
    stage.addChild(create<Image>(Texture::fromFile(port<PictureCodec>()->encodePng(bitmap))));

    // Each has a picture of its own, which fills all the slots of a call.
    const auto addSwatch = [&](double x, Color color, BlendMode mode) {
        const auto image = stage.addChild(create<Image>(Texture::fromColor(10, 10, color)));
        image->setX(x);
        image->setBlendMode(mode);
        return image;
    };
    addSwatch(10, 0xFFFF00, BlendMode::Normal)->setColor(0x00FFFF);
    addSwatch(20, BLUE, BlendMode::Normal)->setAlpha(0.5);
    // Over the stage's 0x40, red becomes 0x80 + 0x40 = 0xC0 here, 0x80 * 0x40 / 0xFF = 0x20 when
    // multiplied and 0x80 + 0x40 - 0x20 = 0xA0 when screened.
    addSwatch(30, 0x800000, BlendMode::Add);
    addSwatch(40, 0x80FF00, BlendMode::Multiply);
    addSwatch(50, 0x800000, BlendMode::Screen);
    addColored(display.overlay(), {55, 5, 5, 5}, WHITE);
    expectPixels({{1, 2, RED}, {2, 2, 0xA0A0A0}, {1, 7, 0x404040}, {15, 5, GREEN}, {25, 5, 0x2020A0}});
    expectPixels({{35, 5, 0xC04040}, {45, 5, 0x204000}, {52, 2, 0xA04040}, {57, 7, WHITE}});
}

TEST_F(Renderer, ReducedPicturesAreAveragedNotSampled) {
    Bitmap stripes = Bitmap::filled(96, 96, BLACK);
    // As 96 is a multiple of four, the white pixels form columns, one in four. At an eighth of the
    // size a pixel covers two white columns out of eight, so their average is 255 / 4 = 0x40.
    for (int index = 0; index < 96 * 96; index += 4) {
        stripes.setPixel(index % 96, index / 96, WHITE);
    }
    stage.addChild(create<Image>(Texture::fromBitmap(stripes)));
    expectPixels({{3, 3, 0x404040}, {4, 3, 0x404040}, {5, 3, 0x404040}}, 0.125, 8);
}

TEST_F(Renderer, RegionsOfAFileAreReducedOnlyAlongTheAxisThatShrinks) {
    // Across the borders of tiles: white rows, one in four, between invisible red ones; above and below them, blue.
    Bitmap atlas = Bitmap::filled(150, 150, BLUE);
    for (int index = 32 * 150; index < 128 * 150; ++index) {
        const bool lit = index / 150 % 4 == 0;
        atlas.setPixel(index % 150, index / 150, lit ? WHITE : RED, lit ? 255 : 0);
    }
    const PictureCodec& codec = *port<PictureCodec>();
    // The region starts on a white row. Squeezed to 12 rows, a pixel holds two white rows out of
    // eight, hence 0x40; a tint of red or blue would mean that hidden or neighbouring pixels were
    // mixed in.
    const TexturePtr stripes = Texture::fromRegion(Texture::fromFile(codec.encodePng(atlas)), {54, 32, 96, 96});
    stage.addChild(create<Image>(stripes))->setScaleY(0.125);
    const auto narrow = stage.addChild(create<Image>(stripes));
    // The height stays whole here, so rows must not blend: 32 is white and 33 shows the stage.
    narrow->setScaleX(0.125);
    narrow->setX(100);
    stage.addChild(create<Image>(Texture::fromFile(codec.encodeJpeg(Bitmap::filled(70, 70, GREEN), 100))))->setX(120);

    expectPixels({{5, 0, 0x404040}, {50, 5, 0x404040}, {95, 11, 0x404040}});
    expectPixels({{105, 0, WHITE}, {105, 32, WHITE}, {105, 33, BLACK}, {120, 0, GREEN}, {189, 69, GREEN}});
}

TEST_F(Renderer, ShowsMorePixelsOfFilesThanItsSheetHoldsInTurnOrAtOnce) {
    constexpr int SIDE = 1100; // The usual sheet has room for one.
    std::vector<std::shared_ptr<Image>> images;
    for (const Color color : {RED, GREEN, BLUE}) {
        const auto file = port<PictureCodec>()->encodePng(Bitmap::filled(SIDE, SIDE, color));
        images.push_back(stage.addChild(create<Image>(Texture::fromFile(file))));
        images.back()->setX(50.0 * static_cast<double>(images.size() - 1));
    }
    const auto showOnly = [&](std::size_t shown) {
        for (std::size_t index = 0; index < images.size(); ++index) {
            images[index]->setVisible(index == shown);
        }
    };
    // The first picture returns after the second, so it must still be drawable once another has
    // been shown. The probe lies inside all three pictures, whichever is visible.
    for (const auto& [shown, color] : {std::pair{0U, RED}, {1U, GREEN}, {0U, RED}}) {
        showOnly(shown);
        expectPixels({{150, 50, color}});
    }
    images[1]->setVisible(true);
    images[2]->setVisible(true);
    expectPixels({{25, 50, RED}, {75, 50, GREEN}, {150, 50, BLUE}});
}

TEST_F(Renderer, MasksNestInvertAndLeaveNoTrace) {
    const auto outer = stage.addChild(create<Sprite>());
    outer->setMask(disc(50, 50, 40));
    addColored(*outer, {0, 0, 100, 50}, RED)->setMask(disc(50, 50, 10), true);
    // A mask without a parent lies in the coordinates of what it masks, so this one covers 0 to 50
    // across and 50 to 100 down on the stage: (40, 70) is green, (60, 70) black.
    addColored(*outer, {0, 50, 100, 50}, GREEN)->setMask(create<Quad>(50, 50));
    // This mask is itself a child of the stage, above the blue quad, and must not be drawn there
    // as a shape.
    addColored(stage, {100, 0, 100, 100}, BLUE)->setMask(stage.addChild(disc(150, 50, 20)));
    addColored(stage, {48, 0, 4, 100}, WHITE)->setMask(disc(0, 0, 15));
    expectPixels({{40, 25, RED}, {15, 15, BLACK}, {45, 45, BLACK}, {40, 70, GREEN}, {60, 70, BLACK}, {15, 85, BLACK}});
    expectPixels({{150, 50, BLUE}, {133, 33, BLACK}, {50, 12, WHITE}, {50, 30, RED}});
}

TEST_F(Renderer, FiltersRecolourAndGlow) {
    const auto group = stage.addChild(create<Sprite>());
    group->setFilter(ColorMatrixFilter().adjustSaturation(-1));
    addColored(*group, {0, 0, 10, 10}, RED);
    addColored(*group, {10, 0, 10, 10}, BLACK)->setFilter(ColorMatrixFilter().adjustBrightness(0.5));
    addColored(stage, {20, 0, 10, 10}, RED);
    addColored(stage, {50, 40, 20, 20}, RED)->setFilter(GlowFilter{GREEN, 1, 8, 10});
    // A quarter turn points down, as y grows downwards, so the shadow of a square from 40 to 60
    // falls on 60 to 80.
    addColored(stage, {100, 40, 20, 20}, RED)->setFilter(DropShadowFilter{20, std::numbers::pi / 2, BLUE, 1, 0});
    expectPixels({{5, 5, 0x4C4C4C}, {15, 5, 0x808080}, {25, 5, RED}});
    expectPixels({{60, 50, RED}, {48, 50, GREEN}, {40, 50, BLACK}, {110, 70, BLUE}, {110, 30, BLACK}});
}

TEST_F(Renderer, DistanceFieldTextStaysSharpAndHasEffects) {
    registerDiscFont();
    // Discs of radius 20 around (60, 50) and (100, 50).
    const auto field = stage.addChild(create<TextField>(160, 100, "ab", TextFormat{"disc", 80, RED}));
    expectPixels({{41, 50, RED}, {38, 50, BLACK}, {44, 34, BLACK}});
    field->editStyle().setupOutline(0.1, GREEN);
    // The discs touch at x = 80, so the outline of one reaches over the rim of the other. Red at
    // 77 and 83 shows that the outlines lie beneath both fills.
    expectPixels({{38, 50, GREEN}, {33, 50, GREEN}, {30, 50, BLACK}, {77, 50, RED}, {83, 50, RED}});
    field->editStyle().setupDropShadow(0, 0, 10, BLUE, 1);
    // The shadow lies 10 lower, so (60, 77) is 17 from its centre. The outline covered (60, 27)
    // before; black there shows that the new effect replaced it.
    expectPixels({{60, 77, BLUE}, {60, 27, BLACK}, {60, 50, RED}});
    field->editStyle().setupGlow(0.2, GREEN, 1);
    expectPixels({{32, 50, 0x008800}, {20, 50, BLACK}}, 1, 24);
}

TEST_F(Renderer, RenderTexturesKeepEraseAndClear) {
    stage.setColor(BLUE);
    RenderTexture sheet(100, 100);
    stage.addChild(create<Image>(sheet.texture()));
    sheet.draw(*create<Quad>(100, 50, RED));
    expectPixels({{20, 20, RED}, {20, 80, BLUE}});

    const auto brush = disc(20, 20, 10);
    brush->setBlendMode(BlendMode::Erase);
    sheet.draw(*brush);
    expectPixels({{20, 20, BLUE}, {60, 20, RED}});

    sheet.clear();
    expectPixels({{60, 20, BLUE}});
}

TEST_F(Renderer, AKeptBackdropLooksAsIfDrawnAnewAndCatchesUpWithWhatMovesUnderIt) {
    stage.setColor(0x404040);
    const auto under = addColored(stage, {10, 10, 40, 40}, RED);
    const auto back = stage.addChild(create<Image>(Texture::fromColor(200, 100, BLACK, 0.5)));
    const auto panel = addColored(stage, {100, 20, 40, 40}, GREEN);
    // Gives the picture to compare with, drawn with no backdrop role, then restores the role so
    // that the keeping goes on afterwards.
    const auto drawnAnew = [&](double scale) {
        back->setBackdropRole(BackdropRole::None);
        const Bitmap bitmap = host.screenshot(scale);
        back->setBackdropRole(BackdropRole::Cover);
        return bitmap;
    };
    const Bitmap expected = drawnAnew(1);
    // Without this check the comparisons below could pass with no backdrop in use.
    ASSERT_TRUE(display.draw().backdrop);
    EXPECT_EQ(host.screenshot(1).pixels, expected.pixels);
    EXPECT_EQ(host.screenshot(1).pixels, expected.pixels) << "from the kept picture";
    expectPixels({{20, 20, 0x800000}, {60, 20, 0x202020}, {120, 40, GREEN}});

    panel->setX(150);
    expectPixels({{120, 40, 0x202020}, {170, 40, GREEN}});
    // What moves under the cover may show late: the next screenshot still has the red in its old
    // place, and the loop then lets the allowed number of frames go by.
    under->setX(60);
    expectPixels({{20, 20, 0x800000}, {70, 20, 0x202020}}, 1, 3);
    for (int frame = 0; frame < BackdropKeeper::MOST_LATE_FRAMES; ++frame) {
        host.screenshot(1);
    }
    expectPixels({{20, 20, 0x202020}, {70, 20, 0x800000}});
    EXPECT_EQ(host.screenshot(2).pixels, drawnAnew(2).pixels) << "at another size";
}

TEST_F(Renderer, ANodeAloneKeepsItsTransparencyAndADamagedFileShowsNothing) {
    const auto group = create<Sprite>();
    group->setPosition(500, 500);
    addColored(*group, {-10, -10, 10, 20}, 0xFF8000)->setAlpha(0.5);
    Bytes damaged = port<PictureCodec>()->encodePng(Bitmap::filled(10, 10, WHITE));
    // A PNG file opens with 8 bytes of signature and 25 of header chunk, so 40 bytes keep the size
    // but lose the pixels. The picture still widens the group to 10 + 10 = 20.
    damaged.resize(40);
    group->addChild(create<Image>(Texture::fromFile(damaged)));

    const Bitmap bitmap = port<Rasterizer>()->drawToBitmap(*group);
    ASSERT_EQ(bitmap.width, 20);
    // The bitmap starts at the group's corner (-10, -10), so this pixel is inside the orange quad.
    // Its red is 255 and not halved, because the colour is not multiplied by the alpha.
    EXPECT_EQ(redOf(bitmap.colorAt(5, 5)), 255);
    EXPECT_NEAR(bitmap.alphaAt(5, 5), 128, 1);
    EXPECT_EQ(bitmap.alphaAt(15, 15), 0);
}

} // namespace
} // namespace rollgrave::test
