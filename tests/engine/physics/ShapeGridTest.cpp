/*
 * Fills a grid with shapes that lie past its edge, over many cells or side by side, then asks for
 * regions and counts how often each shape is reported. The expected count comes from comparing the
 * extents directly, without the grid.
 */
#include "engine/physics/ShapeGrid.h"

#include <gtest/gtest.h>
#include <map>

namespace rollgrave::test {
namespace {

/// Each shape that a region overlaps is found once, wherever the region starts among the cells that the shape covers.
TEST(ShapeGridTest, VisitsEachShapeNearARegionOnce) {
    std::vector<std::unique_ptr<Body>> bodies;
    bodies.push_back(Body::solid({CollisionShape::box({-1000, -1000, 3276, 1000})})); // far past the grid
    bodies.push_back(Body::solid({CollisionShape::box({100, 100, 500, 300})}));       // over many cells
    bodies.push_back(
        Body::solid({CollisionShape::box({300, 200, 116, 116}), CollisionShape::box({416, 200, 116, 116})}));
    bodies.push_back(Body::sensor({CollisionShape::circle(30, {700, 700})}));
    std::vector<Body*> obstacles;
    for (const auto& body : bodies) {
        obstacles.push_back(body.get());
    }
    ShapeGrid grid({0, 0, 1276, 1674});
    grid.rebuild(obstacles);

    // The region from (350, 250) to (360, 260) should report the large box and the first of the
    // paired boxes once each. Some regions lie outside the grid; the one at (-500, -500) still
    // overlaps the first body.
    const CollisionShape::Extent regions[] = {
        {{0, 0}, {1276, 1674}},       {{350, 250}, {360, 260}},     {{250, 150}, {650, 450}}, {{590, 390}, {800, 800}},
        {{-500, -500}, {-400, -400}}, {{140, 120}, {140, 120}},     {{0, -1}, {1276, 1}},     {{600, 390}, {601, 391}},
        {{660, 660}, {670, 670}},     {{2000, 2000}, {2100, 2100}},
    };
    for (const auto& region : regions) {
        std::map<const CollisionShape*, int> visits;
        grid.forEachNear(region, [&](const ShapeGrid::Entry& near) {
            ++visits[near.shape];
            EXPECT_EQ(near.sensor, near.body->type() == BodyType::Sensor);
        });
        for (const auto& body : bodies) {
            for (const CollisionShape& shape : body->shapes()) {
                // A shape that was not visited reads as 0 here, so a shape that merely shares a
                // cell with the region fails the test if reported.
                EXPECT_EQ(visits[&shape], shape.extent().overlaps(region) ? 1 : 0)
                    << "region " << region.min.x << "," << region.min.y << " shape at " << shape.extent().min.x << ","
                    << shape.extent().min.y;
            }
        }
    }
}

} // namespace
} // namespace rollgrave::test
