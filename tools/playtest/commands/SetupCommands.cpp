/*
 * Script commands that put a player's progress, items, settings and fields in place through the
 * helpers of PlayerSetup.
 */
#include "engine/base/Json.h"
#include "playtest/PlayerSetup.h"
#include "playtest/commands/Commands.h"

namespace rollgrave::playtest {

void addSetupCommands(Script& script) {
    script.add("given level", [](Session& session, Arguments& arguments) { giveLevel(session, arguments.integer()); });
    // Having won a level means standing at the next one: "given won 12" asks for level 13.
    script.add("given won",
               [](Session& session, Arguments& arguments) { giveLevel(session, arguments.integer() + 1, true); });
    script.add("given item", [](Session& session, Arguments& arguments) {
        // Read into a local first, since the order of evaluation within a call is unspecified and
        // the count could be taken before the id.
        const std::string modelId = arguments.word();
        giveItem(session, modelId, arguments.integer());
    });
    script.add("given setting", [](Session& session, Arguments& arguments) {
        const std::string key = arguments.word();
        // The whole rest of the line is parsed as JSON, so the value may contain spaces.
        giveSetting(session, key, parseJson(arguments.rest()));
    });
    script.add("given field", [](Session& session, Arguments& arguments) {
        const std::string path = arguments.word();
        giveField(session, path, parseJson(arguments.rest()));
    });
}

} // namespace rollgrave::playtest
