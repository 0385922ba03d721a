/*
 * Lets the bot play levels on a bare field to check that plays repeat and that levels are as hard
 * as intended.
 */
#include "playtest/bot/Survey.h"

#include <gmock/gmock.h>
#include <sstream>

namespace rollgrave::test {
namespace {

using playtest::BareField;
using Skill = playtest::Bot::Skill;

TEST(Survey, APlayDependsOnItsSeedAlone) {
    constexpr int LEVEL_WITH_TURNSTILES = 43;
    BareField field({.quiet = true});
    const auto outcome = [&field](std::uint64_t seed) {
        const BareField::Play play = field.play(LEVEL_WITH_TURNSTILES, Skill::Casual, seed);
        return std::tuple(play.turns, play.score, std::lround(play.seconds));
    };
    // Seed 2 is played between the two plays of seed 1 on the same field, so anything left over
    // from an earlier play would show as a different outcome.
    const auto first = outcome(1);
    EXPECT_NE(outcome(2), first);
    EXPECT_EQ(outcome(1), first);
}

TEST(SlowSurvey, TheExpertWinsTheHardestLevelOfEachAreaAndEveryBoss) {
    std::ostringstream table;
    // With the other skills at zero plays, a failure concerns the expert, and the table gathered
    // so far is printed with it.
    const playtest::SurveyPlan plan{
        .levels = {"25", "50", "75", "100", "125", "150", "10001-10006", "30005"}, .casualPlays = 0, .blindPlays = 0};
    EXPECT_NO_THROW(playtest::survey({.quiet = true}, plan, table)) << table.str();
}

TEST(SlowSurvey, RandomShotsWinTheFirstLevelsAndFewAfterTheTwentieth) {
    BareField field({.quiet = true});
    for (const int id : {1, 2, 3}) {
        EXPECT_GE(playtest::measure(field, id, Skill::Blind, 10, 1).wins, 9) << id;
    }
    int plays = 0;
    int wins = 0;
    // Steps of six from 21 to 147 give 22 plays, so at most 10 may be won.
    for (int id = 21; id <= 150; id += 6, ++plays) {
        wins += field.play(id, Skill::Blind, 1).won;
    }
    EXPECT_LT(wins, plays / 2);
}

} // namespace
} // namespace rollgrave::test
