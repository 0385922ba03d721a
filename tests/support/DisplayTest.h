/*
 * Gives display tests the current stage, helpers to fill and touch it, and a log that listeners
 * write to. A test records events, acts, then takes the log and compares it.
 */
#pragma once

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {

/// A run with an empty stage and a log for what listeners hear.
class DisplayTest : public RuntimeTest {
protected:
    using Log = std::vector<std::string>;

    static std::shared_ptr<Quad> addQuad(Container& parent, const Rect& area) {
        const auto quad = parent.addChild(create<Quad>(area.width, area.height));
        quad->setPosition(area.x, area.y);
        return quad;
    }

    void record(EventDispatcher& source, std::string_view type, std::string entry) {
        // The entry is copied into the listener, but the log is reached through the fixture, so
        // `source` must not dispatch after the fixture is gone.
        source.addEventListener(type, [this, entry] { log.push_back(entry); });
    }
    // Leaves the log empty, so each check sees only what came after the previous one.
    Log takeLog() { return std::exchange(log, {}); }

    void tap(Point position) {
        display.pointerDown(position);
        display.pointerUp(position);
    }

    Display& display = Display::current();
    Stage& stage = display.stage();
    Log log;
};

MATCHER_P(IsNearRect, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    // The four differences share one tolerance: two of 0.0004 pass, three fail.
    return std::abs(arg.x - expected.x) + std::abs(arg.y - expected.y) + std::abs(arg.width - expected.width) +
               std::abs(arg.height - expected.height) <
           1e-3;
}

} // namespace rollgrave::test
