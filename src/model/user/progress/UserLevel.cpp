/*
 * Joins a level id to its record and to the three scores that earn stars. The id constructor finds
 * the record first and passes it to the other constructor, which takes the record's own thresholds
 * or derives them from the board. The record is held by shared pointer, so copies of a level share
 * it.
 */
#include "model/user/progress/UserLevel.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"
#include "model/tables/levels/LevelIds.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

namespace {

constexpr int FIRST_STAR_SCORE = 10;
constexpr int SECOND_STAR_SCORE_PER_CELL = 10;
constexpr int THIRD_STAR_SCORE_PER_CELL = 30;

// Group 1 has offset 0 and reads the plain id; group 2 reads GROUP_SPAN + id. Without a user,
// group 1 is assumed. A group that has no variant of the level falls back to the plain record.
Value findRecord(int id) {
    const core::LevelRecords& levels = core::Game::levels();
    const auto& user = core::Game::services().user;
    const std::int64_t group = user ? user->getGroup() : 1;
    Value variant = levels.get((group - 1) * LevelIds::GROUP_SPAN + id);
    return variant.isNone() ? levels.get(id) : variant;
}

} // namespace

UserLevel::UserLevel(int id) : UserLevel(id, findRecord(id)) {}

UserLevel::UserLevel(int id, Value record) : id_(id), record_(std::make_shared<const Value>(std::move(record))) {
    const Value& stars = record_->get("stars");
    stars_ = stars.isNone() ? generateStarScores(*record_)
                            : StarScores{stars[0].toInt(), stars[1].toInt(), stars[2].toInt()};
}

// Steps down from three stars until the score reaches a threshold, which counts as earned when
// equalled. With {10, 200, 600}, a score of 200 gives 2 and a score of 9 gives 0.
int UserLevel::getStarsByScore(int score) const {
    auto stars = stars_.size();
    while (stars > 0 && score < stars_[stars - 1]) {
        --stars;
    }
    return static_cast<int>(stars);
}

const Boss* UserLevel::getBoss() const {
    return core::Game::getStaticData().getBosses().getByLevel(id_);
}

bool UserLevel::isEnabled() const {
    return id_ <= core::Game::getUser().getLevel();
}

// A cell counts as occupied when both its kind and its hit count are above 0; the two lists share
// the cell key. Twenty such cells give {10, 200, 600}.
UserLevel::StarScores UserLevel::generateStarScores(const Value& record) {
    const Value& counts = record["d"][1];
    int occupied = 0;
    for (const auto& [cell, kind] : record["d"][0]) {
        if (kind.toInt() > 0 && counts[cell].toInt() > 0) {
            ++occupied;
        }
    }
    return {FIRST_STAR_SCORE, occupied * SECOND_STAR_SCORE_PER_CELL, occupied * THIRD_STAR_SCORE_PER_CELL};
}

} // namespace rollgrave::model
