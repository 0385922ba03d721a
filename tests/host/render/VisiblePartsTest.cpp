#include "host/render/VisibleParts.h"

#include "engine/display/draw/Mesh.h"
#include "host/render/SdlPictureCodec.h"

#include <gtest/gtest.h>

namespace rollgrave::test {
namespace {

using host::TiledPixels;
using host::VisibleParts;

/// A picture of 64 x 64 pixels, transparent but for a dot at (40, 9), drawn twice its size from the origin.
class CuttingQuads : public testing::Test {
protected:
    CuttingQuads() {
        Bitmap bitmap = Bitmap::filled(64, 64, BLACK, 0);
        bitmap.setPixel(40, 9, WHITE, 1);
        picture = Picture::fromFile(codec.encodePng(bitmap));
        pixels.emplace(*picture, codec);
    }

    std::vector<Vertex> cut(std::array<Vertex, 4> corners, int reach = 2) {
        std::vector<Vertex> parts;
        EXPECT_TRUE(parts_.cut(corners, {&*pixels, reach, reach}, parts));
        return parts;
    }
    static std::array<Vertex, 4> quad(const Rect& area, const Rect& uv = {0, 0, 1, 1}) {
        return makeQuad(area, uv, WHITE);
    }

    host::SdlPictureCodec codec;
    std::shared_ptr<Picture> picture;
    std::optional<TiledPixels> pixels;
    VisibleParts parts_;
};

TEST_F(CuttingQuads, KeepsJustTheCellsThatSamplingCanBringTheVisiblePixelInto) {
    const std::vector<Vertex> parts = cut(quad({0, 0, 128, 128}));
    ASSERT_EQ(parts.size(), 4U);
    // The dot's cell and one cell around it, as the reach of two pixels needs.
    const Rect kept = Rect::fromEdges(parts[0].x, parts[0].y, parts[2].x, parts[2].y);
    EXPECT_EQ(kept, Rect::fromEdges(72, 8, 96, 32));
    // Each corner samples the picture where the whole quad would have.
    for (const Vertex& corner : parts) {
        EXPECT_FLOAT_EQ(corner.u, corner.x / 128);
        EXPECT_FLOAT_EQ(corner.v, corner.y / 128);
    }
}

TEST_F(CuttingQuads, KeepsTheQuadsOwnEdgesExactlyAndJoinsRowsThatAreAlike) {
    // A crop that starts inside a cell, mirrored across, and stretched unevenly.
    const std::vector<Vertex> parts = cut(quad({10.5, 3.25, 300, 7}, {0.7, 0.1, -0.5, 0.05}), 8);
    ASSERT_EQ(parts.size(), 4U);
    EXPECT_EQ(parts[0].y, 3.25F);
    EXPECT_EQ(parts[2].y, 10.25F);
    EXPECT_LT(parts[1].x, 10.5F + 300);
    for (const Vertex& corner : parts) {
        EXPECT_NEAR(corner.u, 0.7 - 0.5 * (corner.x - 10.5) / 300, 1e-6);
        EXPECT_NEAR(corner.v, 0.1 + 0.05 * (corner.y - 3.25) / 7, 1e-6);
    }
    // Beyond the reach of the dot, nothing is left.
    EXPECT_TRUE(cut(quad({0, 0, 40, 40}, {0, 0.5, 0.5, 0.5})).empty());
}

TEST_F(CuttingQuads, LeavesWholeWhatItCannotCutExactly) {
    std::array turned = quad({0, 0, 128, 128});
    turned[1].y = turned[2].y = 5;
    std::array shaded = quad({0, 0, 128, 128});
    shaded[3].color = {0, 0, 0, 255};
    std::array field = quad({0, 0, 128, 128});
    for (Vertex& corner : field) {
        corner.edge = 128;
    }
    for (const auto& corners : {turned, shaded, field}) {
        std::vector<Vertex> parts;
        EXPECT_FALSE(parts_.cut(corners, {&*pixels, 2, 2}, parts));
        EXPECT_TRUE(parts.empty());
    }
    EXPECT_FALSE(VisibleParts::mayCut({.colorMatrix = ColorMatrixFilter{}}));
    EXPECT_FALSE(VisibleParts::mayCut({.maskAction = MaskAction::Raise}));
    EXPECT_TRUE(VisibleParts::mayCut({}));
}

TEST_F(CuttingQuads, RebuildsTheCallsOfAList) {
    DrawList list;
    list.area = {0, 0, 128, 128};
    const auto add = [&](const Rect& area, const Rect& uv) {
        const auto corners = quad(area, uv);
        list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
    };
    add({0, 0, 128, 128}, {0, 0, 1, 1});
    add({0, 0, 16, 16}, {0, 0.5, 0.5, 0.5});
    list.commands.emplace_back(DrawCall{.firstQuad = 0, .quadCount = 2});
    add({0, 0, 128, 128}, {0, 0, 1, 1});
    list.commands.emplace_back(DrawCall{.firstQuad = 2, .quadCount = 1});

    std::vector<std::size_t> placed;
    parts_.trim(
        list,
        [&](const DrawCall&, std::size_t) {
            return VisibleParts::Source{&*pixels, 2, 2};
        },
        [&](std::size_t quad, std::span<Vertex> parts) { placed.push_back(quad * 10 + parts.size() / 4); });
    // The second quad shows nothing; the others keep one part each.
    EXPECT_EQ(placed, (std::vector<std::size_t>{1, 10, 21}));
    ASSERT_EQ(list.vertices.size(), 8U);
    EXPECT_EQ(std::get<DrawCall>(list.commands[0]).quadCount, 1U);
    EXPECT_EQ(std::get<DrawCall>(list.commands[1]).firstQuad, 1U);
    EXPECT_EQ(std::get<DrawCall>(list.commands[1]).quadCount, 1U);
}

} // namespace
} // namespace rollgrave::test
