#pragma once

#include "engine/base/Text.h"
#include "social/Social.h"
#include "support/RuntimeTest.h"

#include <list>

namespace rollgrave::test {

/// A run with the means to start the social layer and to watch what becomes of commands.
class SocialTest : public RuntimeTest {
protected:
    struct Outcome {
        std::vector<social::SocialResult> results;
        std::vector<social::SocialError> errors;

        bool isAnswered() const { return !results.empty() || !errors.empty(); }
        const social::SocialResult& result() const { return results.at(0); }
        std::string errorType() const { return errors.empty() ? "no error" : errors[0].type; }
    };

    /// Sends the command; the outcome fills as it is answered.
    template <class Command>
    const Outcome& send(Command command) {
        Outcome& outcome = outcomes_.emplace_back();
        social::Social::request(
            std::move(command), [&outcome](const social::SocialResult& result) { outcome.results.push_back(result); },
            [&outcome](const social::SocialError& error) { outcome.errors.push_back(error); });
        return outcome;
    }

    /// Also waits for the answer.
    template <class Command>
    const Outcome& ask(Command command) {
        const Outcome& outcome = send(std::move(command));
        EXPECT_TRUE(host.runUntil([&] { return outcome.isAnswered(); }, 1));
        return outcome;
    }

    bool printed(std::string_view text) const { return contains(host.console(), text); }

    EventDispatcher root;

private:
    std::list<Outcome> outcomes_;
};

} // namespace rollgrave::test
