/*
 * Maps script words to what a finger or a phone does, by passing their arguments on to the
 * session, its host or the runtime. Arguments are consumed from left to right as they are read, so
 * the order of the reads is the syntax of the command.
 */
#include "core/Game.h"
#include "playtest/bot/Monkey.h"
#include "playtest/commands/Commands.h"

namespace rollgrave::playtest {

void addDeviceCommands(Script& script) {
    script.add("wait", [](Session& session, Arguments& arguments) { session.wait(arguments.number()); });
    script.add("tap", [](Session& session, Arguments& arguments) { session.tap(arguments.word()); });
    script.add("tap at", [](Session& session, Arguments& arguments) {
        // The braces matter: they guarantee that the first number read is x and the second y,
        // which the arguments of an ordinary call would not.
        session.tap(Point{arguments.number(), arguments.number()});
    });
    script.add("back", [](Session& session, Arguments&) { session.pressKey(KeyCode::Back); });
    script.add("type", [](Session& session, Arguments& arguments) { session.type(arguments.rest()); });
    script.add("console", [](Session& session, Arguments& arguments) {
        // Keys pressed before the cheats exist would be wasted, so the command waits for them
        // first. Then come the Left key, the rest of the line as text, and a tap on "console.OK",
        // in that order.
        session.waitUntil("the tester's console (is --tester given?)",
                          [] { return core::Game::getCheats() != nullptr; });
        session.pressKey(KeyCode::Left);
        session.type(arguments.rest());
        session.tap("console.OK");
    });
    // Lasts until a "foreground" command; the commands in between run with the game inactive.
    script.add("background", [](Session&, Arguments&) { runtime().setActive(false); });
    script.add("foreground", [](Session&, Arguments&) { runtime().setActive(true); });
    script.add("rotate", [](Session& session, Arguments&) { session.rotate(); });
    // The number is a shift, not a time of day, and a negative one moves the clock back.
    script.add("clock", [](Session& session, Arguments& arguments) { session.host().shiftClock(arguments.number()); });
    script.add("restart", [](Session& session, Arguments&) { session.restart(); });
    script.add("monkey", [](Session& session, Arguments& arguments) { runMonkey(session, arguments.integer()); });
    script.add("shot", [](Session& session, Arguments& arguments) {
        const std::string path = arguments.word();
        // The path has to be read before empty() is asked, which then tells whether a scale
        // follows it. Without one the scale is 1.
        session.saveScreenshot(path, arguments.empty() ? 1 : arguments.number());
    });
}

} // namespace rollgrave::playtest
