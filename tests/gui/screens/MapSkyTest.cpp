/*
 * Boots the game on its map and checks that the sky can be trimmed, and the moons placed, without
 * the player seeing anything wrong. One test takes two screenshots of the same state, with the
 * covered sky left out and with it drawn, and compares them pixel by pixel. The other visits the
 * islands at several screen sizes and compares rectangles. Both let the host run after arranging
 * the map and before they look, so that the map has had time to settle.
 */
#include "gui/map/MapSky.h"

#include "ScreensTest.h"
#include "engine/display/controls/ScrollContainer.h"
#include "gui/map/AreaContainer.h"
#include "toolkit/anim/ClipAnim.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using MapSkyTest = ScreensTest;

// Looks through direct children alone, not deeper, and returns the first that casts to T. The
// result is null when there is none, so callers must test it.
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

    // The cases share one map and are not undone: "faded" runs on a map still scrolled to the end,
    // and comes last because its alpha is not put back.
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
        // Nothing else is changed between the two screenshots, so any difference comes from this
        // switch. It is turned back on afterwards, since the next case reads coveredParts() again.
        sky->setLeavesOutCovered(false);
        const Bitmap whole = host.screenshot(0.5);
        sky->setLeavesOutCovered(true);
        EXPECT_TRUE(leftOut.pixels == whole.pixels);
    }
}

// Each island's moon hangs in the sky above it, which is also the sky under the next island up: resting on that one,
// the map must not show the moon below behind the buttons at the foot of the screen.
TEST_F(MapSkyTest, NoMoonOfAnotherIslandStandsBehindTheButtonsAtTheFootOfTheMap) {
    constexpr int AREAS = 6;
    constexpr int LEVELS_PER_AREA = 25;
    constexpr int FIRST_BOSS_LEVEL = 10001;
    constexpr std::array FOOT{"btn_play", "btn_shop", "btn_sub", "btn_balls", "btn_ad"};
    for (int area = 1; area <= AREAS; ++area) {
        std::vector<int> bossesWon;
        for (int before = 1; before < area; ++before) {
            // Islands before this one count as cleared: for area 3 the list is 10001 and 10002,
            // for area 1 it is empty. The level booted on is then (3 - 1) * 25 + 13 = 63.
            bossesWon.push_back(FIRST_BOSS_LEVEL - 1 + before);
        }
        bootOnMap((area - 1) * LEVELS_PER_AREA + 13, bossesWon);
        root().getWindowContainer()->closeAll();
        ASSERT_EQ(user().getAreas().getCurrent()->getId(), area);
        for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
            SCOPED_TRACE(fmt::format("{} x {}, resting on island {}", width, height, area));
            Display::current().resize(width, height);
            // The stage is told of the new size before the map is asked to focus, so the resting
            // position is worked out for this screen and not for the previous one.
            core::Game::getStage().dispatchEventWith(Stage::RESIZE);
            root().getAreaContainer()->focusOnArea(user().getAreas().getCurrent());
            host.run(1.5);
            int moons = 0;
            // Goes one past the last area, to take in a picture above it if there is one. A
            // picture that is missing, or has no moon, is skipped.
            for (int island = 1; island <= AREAS + 1; ++island) {
                const auto* picture = dynamic_cast<const toolkit::ClipAnim*>(shown(fmt::format("map_{}", island)));
                const DisplayObjectPtr moon = picture ? picture->getBoneContent("moon") : nullptr;
                if (!moon) {
                    continue;
                }
                ++moons;
                if (island == area) {
                    EXPECT_TRUE(moon->isVisibleInTree()) << "its own moon";
                    continue;
                }
                if (!moon->isVisibleInTree()) {
                    continue;
                }
                // Both rectangles are taken with the same null target, so they can be compared
                // directly.
                const Rect drawn = moon->getBounds(nullptr);
                for (const char* name : FOOT) {
                    if (const DisplayObject* button = shown(name)) {
                        const Rect bounds = button->getBounds(nullptr);
                        EXPECT_FALSE(drawn.intersects(bounds)) << fmt::format(
                            "island {}'s moon [{:.0f} {:.0f} {:.0f} {:.0f}] behind {} [{:.0f} {:.0f} {:.0f} {:.0f}]",
                            island, drawn.x, drawn.y, drawn.right(), drawn.bottom(), name, bounds.x, bounds.y,
                            bounds.right(), bounds.bottom());
                    }
                }
            }
            // Hidden moons are counted too. Without this floor the test would pass if the pictures
            // or their "moon" bones were no longer found.
            EXPECT_GE(moons, 3);
        }
    }
}

} // namespace
} // namespace rollgrave::test
