#include "gui/map/MapSky.h"

#include "ScreensTest.h"
#include "engine/display/controls/ScrollContainer.h"
#include "gui/map/AreaContainer.h"

namespace rollgrave::test {
namespace {

using MapSkyTest = ScreensTest;

template <class T>
std::shared_ptr<T> childOf(const Container& parent) {
    for (const DisplayObjectPtr& child : parent.children()) {
        if (auto found = child->as<T>()) {
            return found;
        }
    }
    return nullptr;
}

// The sky is left out only where an island paints over it, so the screen must not change by a pixel, wherever the
// map stands and however it is shown.
TEST_F(MapSkyTest, LeavesOutOnlyWhatTheIslandsPaintOver) {
    bootOnMap(40);
    gui::AreaContainer& map = *root().getAreaContainer();
    const auto sky = childOf<gui::MapSky>(map);
    const auto scroller = childOf<ScrollContainer>(map);
    ASSERT_TRUE(sky && scroller);

    struct Case {
        std::string_view name;
        std::function<void()> arrange;
        bool leavesOut;
    };
    const Case cases[] = {
        {"at rest", [] {}, true},
        {"a third of the way down", [&] { scroller->scrollToPosition(scroller->maxVerticalScrollPosition() / 3); },
         true},
        {"scrolled to the end", [&] { scroller->scrollToPosition(scroller->maxVerticalScrollPosition()); }, true},
        {"faded", [&] { map.setAlpha(0.5); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.arrange();
        host.run(0.1);
        EXPECT_EQ(!sky->coveredParts().empty(), each.leavesOut);
        const Bitmap leftOut = host.screenshot(0.5);
        sky->setLeavesOutCovered(false);
        const Bitmap whole = host.screenshot(0.5);
        sky->setLeavesOutCovered(true);
        EXPECT_TRUE(leftOut.pixels == whole.pixels);
    }
}

} // namespace
} // namespace rollgrave::test
