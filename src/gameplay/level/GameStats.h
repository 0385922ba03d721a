#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "gameplay/level/PlayProgress.h"
#include "model/protocol/PlayReport.h"
#include "model/user/progress/UserLevel.h"

#include <map>
#include <set>

namespace rollgrave::model {
class Ability;
class Item;
class UserAdType;
class UserArea;
class UserOfferLT;
} // namespace rollgrave::model

namespace rollgrave::gameplay {

/// The statistics and the result of one play of one level. The panels follow its events.
class GameStats final : public EventDispatcher {
public:
    /// The numbers go to the server.
    enum Result { RESULT_UNDEFINED = -1, RESULT_EXIT = 0, WIN = 1, LOSE = 2 };

    /// The score or the tickets changed.
    static constexpr std::string_view EVENT_CHANGE_SCORE = "change_score";
    static constexpr std::string_view EVENT_MOVE_FINISH = "move_finish";
    static constexpr std::string_view EVENT_CHANGE_KEYS_COUNT = "update keys count";
    static constexpr std::string_view EVENT_RESTORE = "restore_level";

    /// What the first zombie of a move is worth.
    static constexpr int BASE_SCORE = 10;

    /// The play belongs to the area that is the player's current one now.
    explicit GameStats(model::UserLevel level);

    Result getResult() const { return result_; }
    void setResult(Result result) { result_ = result; }
    bool hasResult() const { return result_ != RESULT_UNDEFINED; }

    const model::UserLevel& getLevel() const { return level_; }
    const model::UserArea* getArea() const { return area_; }
    const model::Boss* getBoss() const { return level_.getBoss(); }
    /// Whether the level's boss is the one that closes the play's area.
    bool isAreaBossLevel() const;
    bool isBonusLevel() const;
    std::string getTitle() const;
    /// Null unless the level is played as part of an offer.
    const std::shared_ptr<model::UserOfferLT>& getUserOffer() const { return offer_; }
    void setUserOffer(std::shared_ptr<model::UserOfferLT> offer) { offer_ = std::move(offer); }

    void onMoveStart();
    void onMoveFinish();
    int getMovePast() const { return progress_.movesPast; }

    /// Every positive amount also raises the combo factor.
    void addScore(int amount);
    int getScore() const { return progress_.score; }
    int getScoreFactor() const { return scoreFactor_; }
    int getStars() const { return level_.getStarsByScore(getScore()); }
    int getMaxScore() const { return level_.getMaxScore(); }

    void onRemoveTicket();
    int getTicketsRemoved() const { return progress_.tickets; }
    void onRemoveKey();
    int getKeysRemoved() const { return progress_.keys; }
    void onLockerRemove() { ++lockerRemoved_; }
    void onAttackLocker() { ++hpRemoved_; }

    void onBoostUse(const model::Item* item);
    bool isItemUsed(const model::Item* item) const;
    bool isBoostUsed(const model::Item* item) const { return isItemUsed(item); }
    void onBuyItem(const model::Item* item);
    /// Item id to number of times.
    const std::map<int, int>& getItemUsed() const { return usedItems_; }
    const std::map<int, int>& getBoughtItems() const { return boughtItems_; }
    bool isSuperAim() const;
    const model::Item* getContinueItem() const;
    int getWinMoneyCount() const;
    void setAbility(const model::Ability* ability) { ability_ = ability; }

    void onAdWatched(const model::UserAdType& kind);
    void disableInterstitial() { interstitialAvailable_ = false; }
    bool isInterstitialAvailable() const;
    void onFreeRemoveUse() { freeRemoveUsed_ = true; }
    bool isFreeRemoveUsed() const { return freeRemoveUsed_; }
    void onBallsForAdUsed() { ballsForAd_ = true; }
    bool isBallsForAdUsed() const { return ballsForAd_; }
    void onPrizeIngameWatched() { prizeInGameWatched_ = true; }
    bool isPrizeIngameWatched() const { return prizeInGameWatched_; }

    const PlayProgress& getProgress() const { return progress_; }
    /// Leaves the item lists and the tallies of earlier moves as they are.
    void onRestore(const PlayProgress& progress);

    /// The body of the level-end query.
    Value getServerStats() const;
    /// What the level-start and level-end queries take.
    model::PlayReport getReport() const;

private:
    model::UserLevel level_;
    const model::UserArea* area_;
    std::shared_ptr<model::UserOfferLT> offer_;
    const model::Ability* ability_ = nullptr;
    Result result_ = RESULT_UNDEFINED;
    PlayProgress progress_;

    // Of the current move.
    int scoreFactor_ = 1;
    int lockerRemoved_ = 0;
    int hpRemoved_ = 0;

    // By move number, from 1.
    std::map<int, int> ticketsByMoves_;
    std::map<int, int> lockerRemovedByMove_;
    std::map<int, int> lockerAttacksByMove_;

    std::map<int, int> usedItems_;
    std::map<int, int> boughtItems_;
    std::set<int> adWatched_; ///< ids of advert kinds
    bool interstitialAvailable_ = true;
    bool freeRemoveUsed_ = false;
    bool ballsForAd_ = false;
    bool prizeInGameWatched_ = false;
};

using GameStatsPtr = std::shared_ptr<GameStats>;

} // namespace rollgrave::gameplay
