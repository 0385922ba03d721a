#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::model {

class Advert;

/// A kind of advert. The constants are the only instances.
class UserAdType {
public:
    static constexpr std::string_view REWARD = "reward";
    static constexpr std::string_view INTERSTITIAL = "interstitial";
    static constexpr std::string_view BANNER = "banner";

    static const UserAdType GET_MONEY;
    static const UserAdType DOUBLE_WIN_REWARD;
    static const UserAdType DOUBLE_MARAPHONE_REWARD;
    static const UserAdType ADD_BALLS_START;
    static const UserAdType REMOVE_BOTTOM_ROW;
    static const UserAdType GOLDEN_AIM;
    static const UserAdType PRIZE_INGAME;
    static const UserAdType DOUBLE_STARS_EVENT_PRIZE;
    static const UserAdType TANK_PRIZE;
    static const UserAdType TICKETS_XN;
    static const UserAdType MARAPHONE_MONEY;
    static const UserAdType GET_TICKETS;
    static const UserAdType KEYS_MARAPHONE;
    static const UserAdType START_LEVEL_ABILITY;
    static const UserAdType DOUBLE_REWARD_FROM_SERVER;
    static const UserAdType DAILY_CHEST_REWARD;
    static const UserAdType ENERGY;
    static const UserAdType BANNER_INGAME;
    static const UserAdType ENTER_GAME;
    static const UserAdType LOSE_LEVEL;
    static const UserAdType WIN_LEVEL;
    static const std::array<const UserAdType*, 21> ALL;

    UserAdType(const UserAdType&) = delete;
    UserAdType& operator=(const UserAdType&) = delete;
    bool operator==(const UserAdType& other) const { return id_ == other.id_; }

    /// Null for an unknown id.
    static const UserAdType* getById(int id);

    int getId() const { return id_; }
    /// REWARD, INTERSTITIAL or BANNER.
    std::string_view getAdType() const { return sort_; }
    bool isReward() const { return sort_ == REWARD; }
    bool isInterstitial() const { return sort_ == INTERSTITIAL; }
    /// The name under which the advert network and the analytics know the kind.
    std::string_view type() const { return name_; }
    std::string toEvent() const { return std::string(name_); }
    /// The kind's design row, or null.
    const Advert* getAdvert() const;

    /// False for an interstitial or banner that the player has paid enough to be spared.
    bool checkWeight() const;
    /// Of every "intst_pause" + 1 calls for an interstitial, only the first passes.
    bool checkPause() const;
    /// The advert sources, best first.
    const std::vector<std::string>& getPartnerTypePriority() const;

private:
    constexpr UserAdType(int id, std::string_view name, std::string_view sort) : id_(id), name_(name), sort_(sort) {}

    int id_;
    std::string_view name_;
    std::string_view sort_;
};

} // namespace rollgrave::model
