/*
 * Reads the commands and vertices of a drawn frame to check batching, culling and how images are
 * cut into quads. The helper quads() draws anew on each call and turns vertices back into pairs of
 * shown rectangle and source pixels, in drawing order. Its pixel figures hold for the 100 x 100
 * atlas of the fixture.
 */
#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/text/TextField.h"
#include "support/DiscFont.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

class Painting : public DisplayTest {
protected:
    /// Where each quad of the frame is, and which pixels of a 100 x 100 picture it shows.
    std::vector<std::pair<Rect, Rect>> quads() {
        std::vector<std::pair<Rect, Rect>> found;
        const auto& vertices = display.draw().vertices;
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            const Vertex& from = vertices[first];
            // The first and third of a quad's four vertices are opposite corners, which is enough
            // for quads that are not rotated.
            const Vertex& to = vertices[first + 2];
            found.emplace_back(Rect::fromEdges(from.x, from.y, to.x, to.y),
                               Rect::fromEdges(from.u * 100, from.v * 100, to.u * 100, to.v * 100));
        }
        return found;
    }
    static auto isQuad(Rect shown, Rect pixels) { return testing::Pair(IsNearRect(shown), IsNearRect(pixels)); }

    TexturePtr atlas = Texture::fromColor(100, 100, WHITE);
};

TEST_F(Painting, ImagesTextsAndAdditiveLightShareOneCall) {
    registerDiscFont();
    const auto other = Texture::fromColor(4, 4, WHITE);
    for (int zombie = 0; zombie < 120; ++zombie) {
        stage.addChild(create<Image>(atlas));
        stage.addChild(create<TextField>(70, 45, "24", TextFormat{"disc", 20}))->editStyle().setupOutline(0.1, BLACK);
        stage.addChild(create<Image>(other))->setBlendMode(BlendMode::Add);
        addQuad(stage, {0, 0, 5, 5});
    }
    EXPECT_EQ(display.draw().commands.size(), 1U);
    // Seven quads a round: two images, one plain quad, and four for the two digits, drawn once as
    // outline and once as fill.
    EXPECT_EQ(quads().size(), 120U * 7);

    // Atlas, font and the small picture are three, so the first extra picture still fits the call
    // and the second opens another. Plain quads do not count.
    for (int extra = 0; extra < 2; ++extra) {
        stage.addChild(create<Image>(Texture::fromColor(4, 4, WHITE)));
    }
    EXPECT_EQ(display.draw().commands.size(), 2U) << "a fifth picture";
}

TEST_F(Painting, WhatCannotBeSeenIsLeftOut) {
    // An image 100 high at y = -100 ends exactly on the stage's edge, and touching the edge is not
    // enough to be drawn.
    stage.addChild(create<Image>(atlas))->setY(-100);
    stage.addChild(create<Image>(atlas))->setAlpha(0);
    stage.addChild(create<Image>(atlas))->setVisible(false);
    stage.addChild(create<Image>(atlas))->setMask(addQuad(stage, {200, 0, 10, 10}));
    EXPECT_THAT(display.draw().commands, testing::IsEmpty());
}

TEST_F(Painting, NineSliceCornersKeepTheirSizeUntilTheyMeet) {
    // 30 x 30, with 2 pixels trimmed from the left and the top.
    const auto image = stage.addChild(create<Image>(Texture::fromRegion(atlas, {50, 50, 28, 28}, Rect{2, 2, 30, 30})));
    image->setScale9Grid(Rect{10, 10, 10, 10});
    image->setWidth(300);
    image->setHeight(60);
    ASSERT_EQ(quads().size(), 9U);
    // The border of 10 loses the 2 trimmed pixels and keeps 8. The middle therefore starts at
    // pixel 50 + 8 and stretches to 300 - 2 * 10 = 280.
    EXPECT_THAT(quads()[0], isQuad({2, 2, 8, 8}, {50, 50, 8, 8}));
    EXPECT_THAT(quads()[4], isQuad({10, 10, 280, 40}, {58, 58, 10, 10}));
    EXPECT_THAT(quads()[8], isQuad({290, 50, 10, 10}, {68, 68, 10, 10}));

    image->setWidth(10);
    // Two borders of 10 do not fit into 10, so both shrink to 5 and the middle column vanishes,
    // leaving three rows of two.
    ASSERT_EQ(quads().size(), 6U);
    EXPECT_THAT(quads()[1], isQuad({5, 2, 5, 8}, {68, 50, 10, 8}));
}

TEST_F(Painting, TilesRepeatARegionAndCutTheLast) {
    const auto image = stage.addChild(create<Image>(Texture::fromRegion(atlas, {50, 0, 20, 20})));
    // An empty grid makes the tile as large as the texture, so a width of 50 is filled by 20, 20
    // and 10.
    image->setTileGrid(Rect{});
    image->setWidth(50);
    EXPECT_THAT(quads(),
                testing::ElementsAre(isQuad({0, 0, 20, 20}, {50, 0, 20, 20}), isQuad({20, 0, 20, 20}, {50, 0, 20, 20}),
                                     isQuad({40, 0, 10, 20}, {50, 0, 10, 20})));
}

TEST_F(Painting, AMeshBatchKeepsCopies) {
    const auto image = create<Image>(atlas);
    image->setCrop(Rect{10, 0, 20, 20});
    const auto batch = stage.addChild(create<MeshBatch>());
    batch->addMesh(*image, Matrix::translation(-10, 0));
    image->setX(40);
    // Without a matrix the image's own x of 40 counts. Moving it to 900 afterwards leaves the
    // batch alone, whose x of 100 turns -10 and 40 into 90 and 140.
    batch->addMesh(*image);
    image->setX(900);
    batch->setX(100);
    EXPECT_THAT(quads(), testing::ElementsAre(isQuad({90, 0, 20, 20}, {10, 0, 20, 20}),
                                              isQuad({140, 0, 20, 20}, {10, 0, 20, 20})));
    EXPECT_THAT(batch->bounds(), IsNearRect(Rect{90, 0, 70, 20}));
}

} // namespace
} // namespace rollgrave::test
