#include "host/desktop/Window.h"

#include <cmath>
#include <gtest/gtest.h>

namespace rollgrave::host {
namespace {

struct DesktopCase {
    Point screen;
    Point desktop;
};

TEST(WindowSize, KeepsTheScreensShapeAndFitsWithinTheDesktopBothWays) {
    const DesktopCase cases[] = {
        {{1080, 1920}, {1920, 1080}}, // upright on a wide desktop: the height decides
        {{1920, 1080}, {1280, 1024}}, // turned on a square-ish desktop: the width decides
        {{1920, 1080}, {1024, 1280}}, // a desktop turned on its side
        {{1080, 1920}, {3840, 2160}}, // room to spare: never larger than the phone's own pixels
        {{1920, 1080}, {2560, 1440}},
    };
    for (const auto& [screen, desktop] : cases) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y << " on " << desktop.x << "x" << desktop.y);
        const Point size = windowSizeOnDesktop(screen, desktop);
        EXPECT_LE(size.x, desktop.x * 0.9 + 0.5);
        EXPECT_LE(size.y, desktop.y * 0.9 + 0.5);
        EXPECT_LE(size.x, screen.x);
        EXPECT_NEAR(size.x / size.y, screen.x / screen.y, 1e-9);
        // As large as the tighter side allows.
        const double scale = size.x / screen.x;
        EXPECT_TRUE(scale == 1.0 || std::abs(size.x - desktop.x * 0.9) < 0.5 ||
                    std::abs(size.y - desktop.y * 0.9) < 0.5)
            << "scale " << scale;
    }
}

TEST(WindowSize, NeverOpensBelowTheLeastSizeOnATinyDesktop) {
    const Point size = windowSizeOnDesktop({1920, 1080}, {200, 150});
    EXPECT_DOUBLE_EQ(size.x, 1920 * 0.2);
    EXPECT_DOUBLE_EQ(size.y, 1080 * 0.2);
}

} // namespace
} // namespace rollgrave::host
