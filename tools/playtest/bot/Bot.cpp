/*
 * Chooses the angle of the next shot by firing candidates in a forecast and scoring what each
 * would leave behind. Candidates are spread at random over the launcher's range, one to each equal
 * part, so that none of it is neglected. The score adds up what is collected and subtracts the
 * threat of the targets still standing. The skill decides how many candidates there are and
 * whether the best get a second, exact look.
 */
#include "playtest/bot/Bot.h"

#include "gameplay/aim/Laser.h"
#include "gameplay/aim/ShotForecast.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace rollgrave::playtest {
namespace {

using gameplay::DEGREE;
using gameplay::ShotForecast;

constexpr int CASUAL_ANGLES = 6;
constexpr int EXPERT_ANGLES = 60;
/// Of an expert's angles, the best few are tried again frame by frame.
constexpr std::size_t CONFIRMED_ANGLES = 4;

// What things are worth, in hit points of a zombie that is far from the bottom.
constexpr double KILL_WORTH = 5;
constexpr double BALL_WORTH = 10;
constexpr double KEY_WORTH = 30;
constexpr double TICKET_WORTH = 100;
constexpr double LAST_CHANCE_WORTH = 10'000;
constexpr double BOSS_URGENCY = 1.5;
constexpr double NEARNESS_URGENCY = 24;

double threatOf(const ShotForecast::Target& target, int count) {
    // A destroyed target costs nothing, so finishing one off also saves its `KILL_WORTH`.
    if (count <= 0) {
        return 0;
    }
    if (!target.walks) {
        return (count + KILL_WORTH) * (target.isBoss ? BOSS_URGENCY : 1);
    }
    // At least 1, which keeps the division below defined. A walker with 10 hits left costs 15 * (1
    // + 24 / 16) = 37.5 four rows away, but 15 * 25 + 10000 = 10375 in the last row.
    const double rows = std::max(1, target.rowsToLoss);
    return (count + KILL_WORTH) * (1 + NEARNESS_URGENCY / (rows * rows)) + (rows == 1 ? LAST_CHANCE_WORTH : 0);
}

double worthOf(const ShotForecast& forecast, const ShotForecast::Outcome& outcome) {
    double worth = outcome.extraBalls * BALL_WORTH + outcome.keys * KEY_WORTH + outcome.tickets * TICKET_WORTH;
    // Counts and targets run in parallel, matched by index.
    for (std::size_t i = 0; i < outcome.counts.size(); ++i) {
        worth -= threatOf(forecast.targets()[i], outcome.counts[i]);
    }
    return worth;
}

/// The `count` best of the angles, the best first.
std::vector<double> bestAngles(ShotForecast& forecast, const std::vector<double>& angles,
                               ShotForecast::Precision precision, std::size_t count) {
    // A multimap, because two angles of equal worth must both survive.
    std::multimap<double, double, std::greater<>> byWorth;
    for (const double angle : angles) {
        byWorth.emplace(worthOf(forecast, forecast.fire(angle * DEGREE, precision)), angle);
    }
    std::vector<double> best;
    std::ranges::copy(byWorth | std::views::values | std::views::take(count), std::back_inserter(best));
    return best;
}

} // namespace

double Bot::chooseShot(const gameplay::GameContainer& field) {
    using enum ShotForecast::Precision;
    if (skill_ == Skill::Blind) {
        return spreadAngles(1).front();
    }
    ShotForecast forecast(field);
    if (skill_ == Skill::Casual) {
        return bestAngles(forecast, spreadAngles(CASUAL_ANGLES), Rough, 1).front();
    }
    // The rough sweep only narrows the field: 60 cheap forecasts and 4 exact ones replace 60 exact
    // ones.
    const std::vector<double> promising = bestAngles(forecast, spreadAngles(EXPERT_ANGLES), Rough, CONFIRMED_ANGLES);
    return bestAngles(forecast, promising, Exact, 1).front();
}

std::vector<double> Bot::spreadAngles(int count) {
    using gameplay::Laser;
    std::vector<double> angles;
    for (int part = 0; part < count; ++part) {
        // With 6 parts, a draw of 0.5 in part 2 lands 2.5 / 6, or about 42 percent, of the way
        // along the range.
        angles.push_back(std::lerp(Laser::MIN_ANGLE, Laser::MAX_ANGLE, (part + random_.next()) / count) / DEGREE);
    }
    return angles;
}

} // namespace rollgrave::playtest
