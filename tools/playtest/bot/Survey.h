#pragma once

#include "playtest/bot/BareField.h"

#include <iosfwd>

namespace rollgrave::playtest {

/// How one level went for one skill. The means are over the plays that were won.
struct SkillFigures {
    int plays = 0;
    int wins = 0;
    double turns = 0;
    double seconds = 0; ///< as a player would take them, aiming included
    double score = 0;
    double stars = 0;
    double tickets = 0;
};

SkillFigures measure(BareField& field, int levelId, Bot::Skill skill, int plays, std::uint64_t seed);

struct SurveyPlan {
    std::vector<std::string> levels; ///< ids and ranges such as "20-30"; empty for all
    int casualPlays = 10;            ///< of each level, by the casual bot
    int blindPlays = 3;
    int expertTries = 5; ///< the expert stops at its first win
};

/// Prints a line of figures for each level. Throws `Failure` at the end if the expert left a level unwon, or if the
/// game's check of a level update refused one, which then is not played.
void survey(const Session::Options& options, const SurveyPlan& plan, std::ostream& out);

} // namespace rollgrave::playtest
