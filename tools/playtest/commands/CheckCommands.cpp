/*
 * Script commands that wait for a state, print it, or compare it with an expectation. "mark" and
 * "expect" both read their subject through observe(), and share a table of marks so that an
 * expectation can speak of a change. A failed expectation throws a Failure with the value seen
 * and, if there was one, the value marked.
 */
#include "core/Game.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/commands/Commands.h"

#include <fmt/format.h>

namespace rollgrave::playtest {

namespace {

/// "item.Key" is the count of an item; anything else is a dotted path into the state.
Value observe(const std::string& subject) {
    if (subject.starts_with("item.")) {
        // Only the first dot separates, so "item.ball_19" looks up "ball_19".
        return core::Game::getUser().getItems().getCount(&itemNamed(subject.substr(subject.find('.') + 1)));
    }
    Value seen = describeState();
    // Goes one level down for each key: "field.boss" takes "field" from the state and "boss" from
    // that. A missing key fails instead of giving an undefined value, and the message names the
    // whole path.
    for (const std::string& key : split(subject, ".")) {
        if (!seen.has(key)) {
            throw Failure(fmt::format("the state has no \"{}\"", subject));
        }
        seen = seen[key];
    }
    return seen;
}

/// What `mark` noted, by subject.
using Marks = std::map<std::string, Value>;

/// The expectation is a value, ">N", "<N", or "+N", "-N" or "changed" for the change since the mark.
bool meets(const Value& seen, const std::string& expectation, const Value& marked) {
    if (expectation == "changed") {
        return seen.toText() != marked.toText();
    }
    // The expectation must not be empty, as its first character picks the comparison. This number
    // lacks that character and serves only '>' and '<'; for a plain word it is worked out but not
    // used.
    const double number = Value(expectation.substr(1)).toNumber();
    switch (expectation.front()) {
    case '>': return seen.toNumber() > number;
    case '<': return seen.toNumber() < number;
    case '+':
    // The sign stays in the number here: 7 seen after a mark of 10 is a change of -3 and meets
    // "-3". An unmarked subject counts as 0, so "-3" then matches the value -3 itself.
    case '-': return seen.toNumber() - (marked.isUndefined() ? 0 : marked.toNumber()) == Value(expectation).toNumber();
    default: return seen.toText() == expectation;
    }
}

} // namespace

void addCheckCommands(Script& script) {
    script.add("until map", [](Session& session, Arguments&) {
        session.waitUntil("the map", [] { return currentScreen() == "map" && isAtRest(); });
    });
    script.add("until screen", [](Session& session, Arguments& arguments) {
        const std::string screen = arguments.word();
        session.waitUntil("that screen", [&] { return currentScreen() == screen; });
    });
    script.add("until window", [](Session& session, Arguments& arguments) {
        const std::string name = arguments.word();
        // The name alone is not enough: the window must also be ready before the script goes on.
        session.waitUntil("that window", [&] { return topWindowName() == name && isWindowReady(); });
    });
    script.add("settle", [](Session& session, Arguments&) { closeAllWindows(session); });
    script.add("state", [](Session&, Arguments&) {
        fmt::print("{}\n", toJson(describeState()));
        // Pushes the state out at once, so that a program reading it through a pipe does not wait
        // for a full buffer.
        std::fflush(stdout);
    });

    // Shared by the two commands below, which keep it alive after this function returns. Marking a
    // subject again replaces its earlier mark.
    const auto marks = std::make_shared<Marks>();
    script.add("mark", [marks](Session&, Arguments& arguments) {
        const std::string subject = arguments.word();
        (*marks)[subject] = observe(subject);
    });
    script.add("expect", [marks](Session&, Arguments& arguments) {
        const std::string subject = arguments.word();
        const Value seen = observe(subject);
        // For a subject never marked, the lookup adds a default Value, which meets() and the
        // message recognise by isUndefined().
        const Value& marked = (*marks)[subject];
        if (!meets(seen, arguments.word(), marked)) {
            throw Failure(
                fmt::format("it is {}{}", toJson(seen), marked.isUndefined() ? "" : ", and was " + toJson(marked)));
        }
    });
}

} // namespace rollgrave::playtest
