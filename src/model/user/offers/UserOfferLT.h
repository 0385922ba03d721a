#pragma once

#include "model/tables/items/ItemCount.h"
#include "model/user/offers/UserOffer.h"
#include "model/user/progress/UserLevel.h"

#include <optional>

namespace rollgrave::model {

/// One level of a levels-against-time offer, with its deadline.
class UserOfferLevelLT {
public:
    UserOfferLevelLT(int position, int levelId);

    /// The position in the offer, from 1.
    int getId() const { return position_; }
    int getLevel() const { return level_.getId(); }
    const UserLevel& getUserLevel() const { return level_; }
    /// The deadline in server time; 0 while the level is not open.
    std::int64_t getTime() const { return deadline_; }
    void setTime(std::int64_t deadline) { deadline_ = deadline; }
    /// Seconds; the first level has no countdown.
    int getTimeLeft() const;

private:
    int position_;
    UserLevel level_;
    std::int64_t deadline_ = 0;
};

/// A chain of levels against the clock, in an area of its own, with a reward for the last.
class UserOfferLT final : public UserOffer {
public:
    explicit UserOfferLT(int id);

    void update(const Value& action) override;
    bool needToShowOnStart() const override { return true; }
    /// A waiting reward does not run out.
    int getTimeLeft() const override;

    /// Whether the player has entered the offer.
    bool isActive() const { return active_; }
    void enter(Callback callback);

    int getNeedEnergy() const { return needEnergy_; }
    const std::vector<UserOfferLevelLT>& getLevels() const { return levels_; }
    const UserOfferLevelLT* getOfferLevelByLevelId(int levelId) const;
    /// The last of the leading levels whose deadline holds, so a missed deadline sends the player back.
    /// Null only for an offer without levels.
    const UserOfferLevelLT* getCurrentLevel() const;
    int getTimeLeftForCurrentLevel() const;

    bool canGetReward() const { return reward_.has_value(); }
    /// Claims the waiting reward and, when it is granted, opens the win window.
    void getReward();
    /// Whether the last level was won, be the reward waiting or taken.
    bool isWon() const { return won_; }

    int getAreaId() const { return AREA_ID; }
    std::string getEnterDescription() const;
    ClipPtr getEnterClip(double scale = 1) const;
    ClipPtr getBackClip() const;
    ClipAnimPtr getEntranceAnim() const;
    /// What the names of this offer's armatures end in: "lt_1".
    std::string artSuffix() const;

private:
    static constexpr int AREA_ID = 7;

    std::string getIconName() const override { return "ico_" + artSuffix(); }
    std::string getAnimName() const override { return "action_spider"; }

    std::vector<UserOfferLevelLT> levels_;
    std::optional<ItemList> reward_;
    int needEnergy_ = 0;
    bool active_ = false;
    bool won_ = false;
};

} // namespace rollgrave::model
