/*
 * Matches problem lines against expected fragments in both directions, by case-sensitive
 * substring. Failed expectations do not stop the loops, so one run reports each unexpected line
 * and each missing fragment.
 */
#include "support/ExpectedProblems.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace rollgrave::test {

void expectProblems(host::HeadlessHost& host, std::initializer_list<std::string_view> expected) {
    expectProblems(host.takeProblems(), expected);
}

void expectProblems(const std::vector<std::string>& problems, std::initializer_list<std::string_view> expected) {
    // Binds the line first and the fragment second, so the same test can search over fragments or
    // over lines. The inner function refers to `line` and must not outlive it.
    const auto holds = [](const std::string& line) {
        return [&line](std::string_view part) { return line.find(part) != std::string::npos; };
    };
    // With nothing expected, any line fails here; with no problems at all, only the second loop
    // can fail.
    for (const std::string& line : problems) {
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), holds(line))) << "unexpected: " << line;
    }
    for (const std::string_view part : expected) {
        EXPECT_TRUE(
            std::any_of(problems.begin(), problems.end(), [&](const std::string& line) { return holds(line)(part); }))
            << "expected a problem with: " << part;
    }
}

} // namespace rollgrave::test
