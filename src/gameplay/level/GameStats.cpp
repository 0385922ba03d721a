/*
 * Keeps the running tally of one play of a level and turns it into the report sent at its end.
 * Calls during a move add to the progress and dispatch an event; onMoveFinish then files the
 * move's counts under its number. getServerStats gathers these maps, and getReport wraps them
 * together with the totals.
 */
#include "gameplay/level/GameStats.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "model/tables/StaticData.h"
#include "model/tables/levels/LevelIds.h"
#include "model/user/UserData.h"
#include "model/user/offers/UserOfferLT.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

Value countsToValue(const std::map<int, int>& counts) {
    Value object = Value::object();
    for (const auto& [key, count] : counts) {
        object.set(key, count);
    }
    return object;
}

} // namespace

GameStats::GameStats(model::UserLevel level)
    : level_(std::move(level)), area_(core::Game::getUser().getAreas().getCurrent()) {}

bool GameStats::isAreaBossLevel() const {
    return getBoss() && area_ && getBoss() == area_->getArea()->getBoss();
}

bool GameStats::isBonusLevel() const {
    return model::LevelIds::isBonus(level_.getId());
}

// The level's number within an offer comes first, then the boss's name, then the level's own id.
std::string GameStats::getTitle() const {
    if (const auto* offerLevel = offer_ ? offer_->getOfferLevelByLevelId(level_.getId()) : nullptr) {
        return core::tr("level_title", offerLevel->getId());
    }
    return getBoss() ? getBoss()->getName() : core::tr("level_title", level_.getId());
}

// Counts the move as it begins, so the first move is filed under 1.
void GameStats::onMoveStart() {
    ++progress_.movesPast;
    scoreFactor_ = 1;
}

// Tickets are stored as a running total, but removed lockers and hit points per move, as the
// exchange sets them back to zero. With 2 tickets and then 3 more, moves 1 and 2 hold 2 and 5;
// with 10 hit points and then 4, they hold 10 and 4. A second call without onMoveStart between
// would overwrite the move's counts.
void GameStats::onMoveFinish() {
    const int move = progress_.movesPast;
    scoreFactor_ = 1;
    if (isBonusLevel()) {
        ticketsByMoves_[move] = progress_.tickets;
    }
    lockerRemovedByMove_[move] = std::exchange(lockerRemoved_, 0);
    lockerAttacksByMove_[move] = std::exchange(hpRemoved_, 0);
    dispatchEventWith(EVENT_MOVE_FINISH);
}

// The amount is added as given; the factor only counts the gains of the move, so after three of
// them it stands at 4. Zero or less leaves it as it is, but still dispatches the event.
void GameStats::addScore(int amount) {
    progress_.score += amount;
    if (amount > 0) {
        ++scoreFactor_;
    }
    dispatchEventWith(EVENT_CHANGE_SCORE);
}

// Tickets share the score's event, so its listeners must expect either to have changed.
void GameStats::onRemoveTicket() {
    ++progress_.tickets;
    dispatchEventWith(EVENT_CHANGE_SCORE);
}

void GameStats::onRemoveKey() {
    ++progress_.keys;
    dispatchEventWith(EVENT_CHANGE_KEYS_COUNT);
}

void GameStats::onBoostUse(const model::Item* item) {
    if (item) {
        ++usedItems_[item->getId()];
    }
}

bool GameStats::isItemUsed(const model::Item* item) const {
    return item && usedItems_.contains(item->getId());
}

void GameStats::onBuyItem(const model::Item* item) {
    if (item) {
        ++boughtItems_[item->getId()];
    }
}

bool GameStats::isSuperAim() const {
    return core::Game::getUser().isSuperAim() ||
           isItemUsed(core::Game::getStaticData().getItems().getBoostGoldenAimForLevel());
}

const model::Item* GameStats::getContinueItem() const {
    return core::Game::getStaticData().getItems().getBoostContinue();
}

// Takes the count of the first drop item alone. The emptiness test must come before front(), and
// no drop gives 0.
int GameStats::getWinMoneyCount() const {
    const model::Drop* drop = core::Game::getStaticData().getDrops().getByModelId(model::Drops::DROP_MAPEND);
    return drop && !drop->isEmpty() ? drop->getDropItems().front().count : 0;
}

void GameStats::onAdWatched(const model::UserAdType& kind) {
    adWatched_.insert(kind.getId());
}

// One watched ad of a listed kind is enough to rule interstitials out.
bool GameStats::isInterstitialAvailable() const {
    return interstitialAvailable_ && std::ranges::none_of(core::Settings::get().REWARDS_DISABLE_INTERSTITIAL,
                                                          [&](int kind) { return adWatched_.contains(kind); });
}

// The progress is in place before the events go out, so listeners read the restored values. A
// negative move count becomes 0; after a restored 7, the next move is filed under 8. The maps by
// move are not touched.
void GameStats::onRestore(const PlayProgress& progress) {
    progress_ = progress;
    progress_.movesPast = std::max(0, progress.movesPast);
    for (const auto event : {EVENT_RESTORE, EVENT_CHANGE_SCORE, EVENT_CHANGE_KEYS_COUNT}) {
        dispatchEventWith(event);
    }
}

// Stars and score travel as one string: 3 stars and 1200 points give "3:1200".
Value GameStats::getServerStats() const {
    Value stats = Value::object({
        {"lid", level_.getId()},
        {"rse", static_cast<int>(result_)},
        {"mvpst", progress_.movesPast},
        {"items", countsToValue(usedItems_)},
        {"bitems", countsToValue(boughtItems_)},
        {"score", fmt::format("{}:{}", getStars(), getScore())},
    });
    if (ability_) {
        stats.set("ability", ability_->getId());
    }
    if (isBonusLevel()) {
        stats.set("tickets", countsToValue(ticketsByMoves_));
    }
    stats.set("lockersRemoved", countsToValue(lockerRemovedByMove_));
    stats.set("hpRemoved", countsToValue(lockerAttacksByMove_));
    return stats;
}

// Without an offer its id stays empty, while a missing area is reported as 0.
model::PlayReport GameStats::getReport() const {
    return {
        .levelId = level_.getId(),
        .offerId = offer_ ? std::optional(offer_->getId()) : std::nullopt,
        .result = result_,
        .areaId = area_ ? area_->getId() : 0,
        .stars = getStars(),
        .score = getScore(),
        .tickets = progress_.tickets,
        .keys = progress_.keys,
        .serverStats = getServerStats(),
    };
}

} // namespace rollgrave::gameplay
