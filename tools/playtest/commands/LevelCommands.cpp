#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "playtest/commands/Commands.h"

namespace rollgrave::playtest {

namespace {

gameplay::GameContainer& waitForAim(Session& session) {
    session.waitUntil("the field to take a shot", canAim);
    return *currentField();
}

} // namespace

void addLevelCommands(Script& script) {
    script.add("play", [](Session& session, Arguments&) { reachAim(session); });
    script.add("until aim", [](Session& session, Arguments&) { waitForAim(session); });
    script.add("shoot", [](Session& session, Arguments& arguments) { shoot(session, arguments.number()); });
    script.add("win", [](Session& session, Arguments&) { waitForAim(session).testWin(); });
    script.add("lose", [](Session& session, Arguments&) { waitForAim(session).testLose(); });
    script.add("autoplay", [](Session& session, Arguments& arguments) { autoplay(session, arguments.integer()); });
}

} // namespace rollgrave::playtest
