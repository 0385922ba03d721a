/*
 * Holds the build's configuration in one `Value` and treats an absent entry and an empty one
 * alike. Reads go through `check`, so callers test the result with `isNone` before they convert
 * it.
 */
#pragma once

#include "engine/base/Value.h"

namespace rollgrave::mobile {

/// The ids and keys of the build, by name.
class MobileParams {
public:
    explicit MobileParams(Value values = {}) : values_(std::move(values)) {}

    // Replaces an earlier value of that name. Storing a none value makes `get` and `check` report
    // the name as missing.
    void set(std::string_view name, Value value) { values_.set(name, std::move(value)); }
    /// Null when the build has no such parameter.
    Value get(std::string_view name) const { return check(name) ? values_[name] : nullptr; }
    /// Whether each of the names has a value.
    template <class... Names>
    bool check(const Names&... names) const {
        // Stops at the first name without a value. Called with no names it returns true, as an
        // empty `&&` fold does.
        return (!values_[names].isNone() && ...);
    }

private:
    Value values_;
};

namespace MobileParamsType {
// The keys follow no one style, as "BankPrefix" and "build_version" show, so use the constants and
// don't derive a key from a constant's name.
constexpr std::string_view STORE_APP_ID = "storeAppId";
constexpr std::string_view BANK_ITEM_ID_PREFIX = "BankPrefix";
constexpr std::string_view GOOGLE_PLAY_PUBLIC_KEY = "googlePlayPublicKey";
constexpr std::string_view GOOGLE_PLAY_GAMES_ID = "googlePlayGamesId";
constexpr std::string_view APPSFLYER_DEV_KEY = "appsflyerDevKey";
constexpr std::string_view ADMOB_APP_ID = "admobAppId";
constexpr std::string_view ADMOB_INTERSTITIAL_ID = "admobInterstitialId";
constexpr std::string_view ADMOB_REWARD_ID = "admobRewardId";
constexpr std::string_view ADMOB_BANNER_AD_ID = "admobBannerAdId";
constexpr std::string_view IRON_SOURCE_APP_ID = "ironsourceAppId";
constexpr std::string_view FACEBOOK_APP_ID = "facebookAppId";
constexpr std::string_view FACEBOOK_APP_URL = "facebookAppUrl";
constexpr std::string_view VKONTAKTE_APP_ID = "vkontakteAppId";
constexpr std::string_view GAME_TIME_SCALE = "gameTimeScale";
constexpr std::string_view TEST_BUTTONS = "testButtons";
constexpr std::string_view VERSION = "build_version";
} // namespace MobileParamsType

} // namespace rollgrave::mobile
