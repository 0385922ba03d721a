/*
 * Plays the chosen levels with three skills of bot on a BareField and prints a row of averages for
 * each. measure() does the plays for one level and skill, and measureExpert() repeats it one play
 * at a time until a win. Refused and unwon levels are collected along the way and thrown as one
 * Failure after the last row, so a bad level does not hide the figures of the rest.
 */
#include "playtest/bot/Survey.h"

#include "engine/base/Text.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

namespace rollgrave::playtest {
namespace {

constexpr double AIMING_SECONDS = 3;

// Both ends of a range count. "20-30" takes 20 to 30; "7" has a single part, which serves as both
// ends; "30-20" matches nothing.
bool isAmong(int id, const std::vector<std::string>& ranges) {
    return ranges.empty() || std::ranges::any_of(ranges, [id](const std::string& range) {
               const std::vector<std::string> ends = split(range, "-");
               return !ends.empty() && id >= Value(ends.front()).toInt() && id <= Value(ends.back()).toInt();
           });
}

/// The expert's tries up to its first win.
SkillFigures measureExpert(BareField& field, int levelId, int maxTries, std::uint64_t seed) {
    SkillFigures figures;
    // Every try replaces the figures of the one before, so they describe the last try alone, and
    // `plays` is then overwritten with the number of tries. A win on the third try gives 1 win in
    // 3 plays. The seed moves on each time, as the same seed would only repeat the same play.
    for (int tries = 1; tries <= maxTries && figures.wins == 0; ++tries) {
        figures = measure(field, levelId, Bot::Skill::Expert, 1, seed++);
        figures.plays = tries;
    }
    return figures;
}

} // namespace

SkillFigures measure(BareField& field, int levelId, Bot::Skill skill, int plays, std::uint64_t seed) {
    SkillFigures figures;
    // The seed fills the upper half and the level the lower: seed 1 and level 20 give 4294967316.
    // The skill is not part of it, so the nth play of a level gets the same seed for each skill.
    // The cast keeps a negative id from overwriting the seed's half.
    for (Random seeds(seed << 32 | static_cast<std::uint32_t>(levelId)); figures.plays < plays; ++figures.plays) {
        if (const BareField::Play play = field.play(levelId, skill, seeds()); play.won) {
            ++figures.wins;
            // A running mean, which needs `wins` to be raised first. Wins in 10 and then 16 turns
            // give 10, then 10 + (16 - 10) / 2 = 13. Without a win the means stay 0.
            const auto include = [&figures](double& mean, double value) { mean += (value - mean) / figures.wins; };
            include(figures.turns, play.turns);
            // The time of the play has no aiming in it, so 3 seconds a turn are added: 40 seconds
            // over 10 turns count as 70.
            include(figures.seconds, play.seconds + play.turns * AIMING_SECONDS);
            include(figures.score, play.score);
            include(figures.stars, play.stars);
            include(figures.tickets, play.tickets);
        }
    }
    return figures;
}

void survey(const Session::Options& options, const SurveyPlan& plan, std::ostream& out) {
    BareField field(options);
    std::vector<int> ids = field.levelIds();
    std::erase_if(ids, [&](int id) { return !isAmong(id, plan.levels); });
    // Without this, a mistyped range would print only the header and pass as a success.
    if (ids.empty()) {
        throw Failure("there are no such levels");
    }
    std::vector<int> unwon;
    std::vector<std::string> refused;
    out << "level | blind | casual turns seconds  score stars tickets | expert turns  score tickets\n";
    for (const int id : ids) {
        // What a level update may hold is played as the shipped levels are, so the check must take each of them.
        if (std::string problem = BareField::problemInUpdate(id); !problem.empty()) {
            // Ends with a flush, so that the row can be seen while later levels are still being
            // played.
            out << fmt::format("{:5} | refused: {}", id, problem) << std::endl;
            refused.push_back(fmt::format("the update check refuses level {}: {}", id, problem));
            continue;
        }
        const SkillFigures blind = measure(field, id, Bot::Skill::Blind, plan.blindPlays, options.seed);
        const SkillFigures casual = measure(field, id, Bot::Skill::Casual, plan.casualPlays, options.seed);
        const SkillFigures expert = measureExpert(field, id, plan.expertTries, options.seed);
        fmt::print(out, "{:5} | {:2}/{:<2} | {:3}/{:<2} {:5.1f} {:7.0f} {:6.0f} {:5.1f} {:7.1f} | ", id, blind.wins,
                   blind.plays, casual.wins, casual.plays, casual.turns, casual.seconds, casual.score, casual.stars,
                   casual.tickets);
        fmt::print(out, "{:3}/{:<2} {:5.0f} {:6.0f} {:7.0f}", expert.wins, expert.plays, expert.turns, expert.score,
                   expert.tickets);
        out << std::endl;
        // With `expertTries` at 0 nothing was played, and the level must not count as unwon.
        if (expert.plays > 0 && expert.wins == 0) {
            unwon.push_back(id);
        }
    }
    if (!unwon.empty()) {
        refused.push_back(fmt::format("the expert did not win level {}", fmt::join(unwon, ", ")));
    }
    if (!refused.empty()) {
        throw Failure(join(refused, "; "));
    }
}

} // namespace rollgrave::playtest
