/*
 * Drives the play field by touch alone: it finds the field in the display tree, turns an angle
 * into a point on the aiming surface, taps there and watches the volley. playVolley() builds on
 * shoot(), which in turn waits on canAim() and aimingPoint(). The field is looked up afresh on
 * each call of currentField(), so no state is kept between calls. describeField() stands apart and
 * only reads the field into a Value.
 */
#include "playtest/bot/FieldPlay.h"

#include "core/Game.h"
#include "engine/display/Display.h"
#include "gameplay/aim/Player.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/turn/Volley.h"
#include "playtest/Probe.h"

#include <fmt/format.h>

namespace rollgrave::playtest {
namespace {

using gameplay::GameContainer;

/// A field stands on the stage itself, or in the root of the screens.
constexpr int FIELD_DEPTH = 2;
constexpr int TEDIOUS_VOLLEY_TICKS = 25 * Runtime::TICKS_PER_SECOND;

// Searches depth first and returns the first field met. Depth 1 looks at the children alone, so
// FIELD_DEPTH of 2 covers the stage's children and their children. A child that is a field, or no
// container, is not searched further; if it gives null, the loop goes on to its next sibling.
std::shared_ptr<GameContainer> findField(const Container& parent, int depth) {
    for (const DisplayObjectPtr& child : parent.children()) {
        const auto container = child->as<Container>();
        const auto field = child->as<GameContainer>();
        if (const auto found = field || !container || depth == 1 ? field : findField(*container, depth - 1)) {
            return found;
        }
    }
    return nullptr;
}

/// The first point along the shot at which a touch reaches the aiming surface.
std::optional<Point> aimingPoint(const GameContainer& field, double degrees) {
    // The distances are in order of preference and the angle stays the same, so a fallback changes
    // where the finger lands but not where the shot goes. At -90 degrees the first try is 300
    // above the launcher, then 600, and only then the points nearer than 300.
    for (const double distance : {300.0, 600.0, 150.0, 75.0, 30.0, 10.0}) {
        const Point point =
            field.localToGlobal(field.getPlayer().position() + Point::polar(distance, degrees * gameplay::DEGREE));
        // The node hit may lie inside the mask, so its ancestors are tried too. If something else
        // covers the point, the chain ends without the name and the next distance is tried.
        for (const DisplayObject* hit = Display::current().nodeAt(point); hit; hit = hit->parent()) {
            if (hit->name() == "available_mask") {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<GameContainer> currentField() {
    // The exit is tested first, so the stage is not asked for once the game has exited.
    return runtime().hasExited() ? nullptr : findField(core::Game::getStage(), FIELD_DEPTH);
}

bool canAim() {
    const auto field = currentField();
    return field && field->isAwaitingShot() && !topWindowNode();
}

Value describeField(const GameContainer& field) {
    Value cells = Value::array();
    for (const gameplay::GameObjectPtr& object : field.getGrid().objects()) {
        const auto [kind, count] = object->getSaveEntry();
        cells.push(
            Value::object({{"x", object->anchor().x}, {"y", object->anchor().y}, {"kind", kind}, {"count", count}}));
    }
    const gameplay::GameStats& stats = field.getStats();
    // A "boss" of 0 means either that there is no boss or that its count is 0.
    return Value::object({{"level", stats.getLevel().getId()},
                          {"moves", stats.getMovePast()},
                          {"score", stats.getScore()},
                          {"balls", field.getPlayer().maxBallsCount()},
                          {"result", static_cast<int>(stats.getResult())},
                          {"boss", field.getBoss() ? field.getBoss()->getCount() : 0},
                          {"cells", cells}});
}

void shoot(Session& session, double degrees) {
    std::optional<Point> point;
    // The condition also stores the point, so the wait ends only when the field can take a shot
    // and this angle has a touchable point. canAim() must come first: it guarantees that
    // currentField() is not null when it is dereferenced.
    session.waitUntil("the field to take a shot",
                      [&] { return canAim() && (point = aimingPoint(*currentField(), degrees)); });
    const auto field = currentField();
    const int movesBefore = field->getStats().getMovePast();
    session.tap(*point);
    // The count of moves has to have changed by the time tap() returns; that is the only sign
    // taken for a launch.
    if (field->getStats().getMovePast() == movesBefore) {
        throw Failure(fmt::format("a touch at {} degrees launched nothing", degrees));
    }
}

void playVolley(Session& session, double degrees, bool skipsTedious) {
    shoot(session, degrees);
    // Holding the shared pointer keeps the field alive while the session steps, even if the game
    // takes it off the stage.
    const auto field = currentField();
    const auto isOver = [&field] { return !field->getVolley().isRunning() || field->getStats().hasResult(); };
    if (!skipsTedious) {
        session.waitUntil("the volley to end", isOver);
        return;
    }
    // The end is tested before the limit, so a volley that finishes on the very last tick is not
    // skipped. After skipMoving() the function returns without testing isOver() again; the next
    // shoot() does its own waiting for the field.
    for (int tick = 0; !isOver(); ++tick) {
        if (tick == TEDIOUS_VOLLEY_TICKS) {
            field->skipMoving();
            return;
        }
        session.step();
    }
}

} // namespace rollgrave::playtest
