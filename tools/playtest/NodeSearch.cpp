/*
 * Finds display nodes by a dotted path of names, and a point at which a touch would reach a node.
 */
#include "engine/base/Text.h"
#include "engine/display/Display.h"
#include "playtest/Probe.h"

#include <deque>

namespace rollgrave::playtest {

namespace {

/// Breadth first, and of siblings the topmost first.
DisplayObjectPtr findBelow(const DisplayObjectPtr& root, std::span<const std::string> names) {
    if (names.empty()) {
        return root;
    }
    for (std::deque<DisplayObjectPtr> open{root}; !open.empty(); open.pop_front()) {
        const auto container = open.front()->as<Container>();
        if (!container) {
            continue;
        }
        // Children are drawn in order, so the last one is on top and is tried first. A hidden
        // child is left out with all that is below it.
        for (const DisplayObjectPtr& child : container->children() | std::views::reverse) {
            if (!child->visible()) {
                continue;
            }
            // A name may match at any depth below the one before it. If the rest of the path is
            // not found under a match, the search goes on, and the child is still queued like the
            // others.
            if (const auto found = child->name() == names.front() ? findBelow(child, names.subspan(1)) : nullptr) {
                return found;
            }
            open.push_back(child);
        }
    }
    return nullptr;
}

bool touchReaches(const DisplayObject& node, Point position) {
    // A hit on a descendant counts as reaching the node, so the search climbs through the parents.
    // A node covered by something outside it is not reached.
    const DisplayObject* hit = Display::current().nodeAt(position);
    while (hit && hit != &node) {
        hit = hit->parent();
    }
    return hit != nullptr;
}

} // namespace

DisplayObjectPtr findNode(std::string_view path) {
    Display& display = Display::current();
    const std::vector<std::string> names = split(path, ".");
    for (const DisplayObjectPtr& root :
         {display.overlay().shared_from_this(), topWindowNode(), display.stage().shared_from_this()}) {
        // The overlay goes before the top window and that before the stage, so a name that occurs
        // twice is found in front. There may be no window, hence the test for null.
        if (const auto found = root ? findBelow(root, names) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::optional<Point> touchPointOf(const DisplayObject& node) {
    const Rect bounds = node.getBounds(nullptr);
    // Tries the centre first, then eight points around it, for nodes that are partly covered. With
    // bounds of 100 by 50 at the origin, these are (50, 25), (30, 25), (70, 25), then (50, 35) and
    // so on.
    for (const double down : {0.5, 0.7, 0.3}) {
        for (const double across : {0.5, 0.3, 0.7}) {
            const Point position{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            if (touchReaches(node, position)) {
                return position;
            }
        }
    }
    return std::nullopt;
}

} // namespace rollgrave::playtest
