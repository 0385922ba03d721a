/*
 * Turns the lines of a script into calls of registered commands. A line first has its design
 * values filled in, then its first word or two pick the command, and the command takes its
 * arguments one by one from what is left. Errors surface as exceptions, to which the run over a
 * whole source adds the place and the text of the line.
 */
#include "playtest/Script.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "playtest/DesignValues.h"
#include "playtest/commands/Commands.h"

#include <fmt/format.h>
#include <istream>

namespace rollgrave::playtest {

std::string Arguments::word() {
    if (empty()) {
        throw Failure("an argument is missing");
    }
    rest_ = trim(rest_);
    const std::string_view next = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_.remove_prefix(next.size());
    return std::string(next);
}

double Arguments::number() {
    const std::string text = word();
    const double parsed = parseNumber(text);
    if (!std::isfinite(parsed)) {
        throw Failure(fmt::format("\"{}\" is not a number", text));
    }
    return parsed;
}

int Arguments::integer() {
    const double parsed = number();
    // Refuses fractions such as 2.5, and also whole numbers beyond the range of int, which
    // wrapping would change.
    if (parsed != wrapToInt(parsed)) {
        throw Failure(fmt::format("{} is not a whole number", parsed));
    }
    return wrapToInt(parsed);
}

std::string Arguments::rest() {
    // Leaves nothing behind, so the check for surplus arguments in `runLine` passes afterwards.
    return std::string(trim(std::exchange(rest_, {})));
}

bool Arguments::empty() const {
    return trim(rest_).empty();
}

Script::Script() {
    addDeviceCommands(*this);
    addCheckCommands(*this);
    addLevelCommands(*this);
    addSetupCommands(*this);
}

void Script::run(Session& session, std::istream& source, std::string_view sourceName) const {
    int lineNumber = 0;
    for (std::string line; std::getline(source, line);) {
        ++lineNumber;
        try {
            runLine(session, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", sourceName, lineNumber, trim(line), error.what()));
        }
    }
}

void Script::runLine(Session& session, std::string_view line) const {
    if (trim(line).empty() || trim(line).starts_with('#')) {
        return;
    }
    const std::string written = withDesignValues(line);
    // `Arguments` only views the text, so `written` must outlive it.
    Arguments arguments(written);
    std::string name = arguments.word();
    // The second word is read from a copy, so it stays available as an argument when the pair is
    // no command.
    if (!arguments.empty() && commands_.contains(name + " " + Arguments(arguments).word())) {
        name += " " + arguments.word();
    }
    const auto command = commands_.find(name);
    if (command == commands_.end()) {
        throw Failure("there is no such command");
    }
    command->second(session, arguments);
    // Commands need not count their arguments: whatever they leave untaken fails here, after they
    // have run.
    if (!arguments.empty()) {
        throw Failure(fmt::format("\"{}\" is one argument too many", arguments.word()));
    }
}

} // namespace rollgrave::playtest
