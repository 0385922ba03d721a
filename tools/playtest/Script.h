#pragma once

#include "playtest/Session.h"

#include <iosfwd>
#include <map>

namespace rollgrave::playtest {

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    /// These take the next word, and throw `Failure` when it is missing or of the wrong kind.
    std::string word();
    double number();
    int integer();
    /// Everything that is left, as it stands.
    std::string rest();
    bool empty() const;

private:
    std::string_view rest_;
};

/// Runs scripts: one command a line, and comments from "#" at the start of a line. docs/playtest.md lists the commands.
class Script {
public:
    using Command = std::function<void(Session&, Arguments&)>;

    Script();

    /// A name of two words, such as "until map", is tried before its first word alone.
    void add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

    /// Throws `Failure`, whose message starts with `sourceName` and the line's number.
    void run(Session& session, std::istream& source, std::string_view sourceName) const;
    void runLine(Session& session, std::string_view line) const;

private:
    std::map<std::string, Command> commands_;
};

} // namespace rollgrave::playtest
