/*
 * Script commands that start, play and end levels. Those that act on the field directly go through
 * waitForAim(), so they touch it only when a shot could be taken; the others hand over to the bots
 * and to shoot().
 */
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "playtest/commands/Commands.h"

namespace rollgrave::playtest {

namespace {

// The dereference holds because canAim() is true only with a field present. The reference does not
// keep the field alive, so use it before the session steps again and the game can remove it.
gameplay::GameContainer& waitForAim(Session& session) {
    session.waitUntil("the field to take a shot", canAim);
    return *currentField();
}

void hitFirstOfKind(gameplay::GameContainer& field, int kind) {
    // A list of its own, so that `found` stays valid if the hit makes the grid change its objects.
    const gameplay::GameObjects objects = field.getGrid().objects();
    // Compares the kind in the save entry, the same number that describeField() reports for a
    // cell, and takes the first match in the grid's order.
    const auto found = std::ranges::find(objects, kind, [](const auto& object) { return object->getSaveEntry().kind; });
    if (found == objects.end()) {
        throw Failure("the field has no object of kind " + std::to_string(kind));
    }
    (*found)->onCollideBall({});
}

} // namespace

void addLevelCommands(Script& script) {
    script.add("play", [](Session& session, Arguments&) { reachAim(session); });
    // Only the waiting matters here; the field returned is ignored.
    script.add("until aim", [](Session& session, Arguments&) { waitForAim(session); });
    script.add("shoot", [](Session& session, Arguments& arguments) { shoot(session, arguments.number()); });
    script.add("hit", [](Session& session, Arguments& arguments) {
        hitFirstOfKind(waitForAim(session), arguments.integer());
    });
    script.add("win", [](Session& session, Arguments&) { waitForAim(session).testWin(); });
    script.add("lose", [](Session& session, Arguments&) { waitForAim(session).testLose(); });
    script.add("autoplay", [](Session& session, Arguments& arguments) { autoplay(session, arguments.integer()); });
    script.add("autoplay bonus", [](Session& session, Arguments&) { autoplayToABonusLevel(session); });
    script.add("autoplay all", [](Session& session, Arguments&) { autoplayTheMap(session); });
}

} // namespace rollgrave::playtest
