/*
 * Keeps a build's settings as texts under dotted names, starting from a table of defaults that
 * also fixes which names exist. JSON is flattened into such names and every member passes through
 * `set`, which checks it. `makeCurrent` copies a finished configuration into run state, where
 * `current` finds it for readers such as `MobileSettings`.
 */
#include "core/settings/BuildConfig.h"

#include "core/log/Redactor.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace rollgrave::core {
namespace {

struct ConfigDefault {
    std::string_view name;
    std::string_view value;
};

// A name missing from this table is refused by both `get` and `set`. The dots mirror JSON nesting,
// so {"vk": {"appId": "5"}} reaches "vk.appId". The constructor stores these values without
// calling `set`, so a default must itself meet the rules there: one digit from 1 to 5 for
// "buildType", a closing "/" for "serverUrl".
constexpr auto CONFIG_DEFAULTS = std::to_array<ConfigDefault>({
    {"buildType", "3"},
    {"network", ""},
    {"version", "1.0.0"},
    {"serverUrl", "https://sandbox.rollgrave.invalid/"},
    {"secretKey", "mossy-headstone"},
    {"bankPrefix", "rgv_"},
    {"appsflyerDevKey", "sandbox0attribution000"},
    {"ironsourceAppId", "5a4db0c5"},

    {"editor.server", ""},
    {"editor.uid", ""},
    {"editor.sig", ""},

    {"facebook.appId", "100000000000001"},
    {"facebook.graphUrl", "https://graph.facebook.invalid/"},
    {"facebook.mobileUrl", "https://m.facebook.invalid/"},
    {"vk.appId", "1000001"},
    {"vk.testAppId", "1000002"},
    {"vk.communityId", "100000001"},
    {"vk.commonGroupId", "100000002"},
    {"vk.albumOwnerId", "100000003"},
    {"vk.host", "vk.invalid"},
    {"windowsStore.port", "4320"},
    {"windowsStore.secret", "6d71587ecdad6abd240d84de2cb32164"},

    {"android.storeAppId", "org.rollgrave.game"},
    {"android.storePageUrl", "https://store.rollgrave.invalid/org.rollgrave.game"},
    {"android.googlePlayGamesId", "100000000001"},
    {"android.leaderboardId", "sandbox-leaderboard"},
    {"android.googlePlayPublicKey",
     "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAtSY23iZe40mE/N2AK8/xj8RoVbgDdzV1ISdQ5NE/cZ0Ze98zVlY3c0"
     "h9IikaItbmPWkulF41AIe8SUp6MZv3vKIdmDW+8SamG7VGrtMl0fVNTOZkx6answtDaDg695R8byOc0/Z5DcXRS0c5bpKhcUIZ"
     "2iOzm4OIndy8m9kjAuK9Bi5jk77+j7XmReiOLP6EU788KaFnjeHTDHdSkVPuHfsmk4SFj+ihC7P/ckrREqSJqK3CJHuzAmHxuw"
     "649cXCqv4yahas8wZB/f6kFY7FNcYuGGPkvxdxiZSikwXyj3r5lcgSooS+DVDf0AHABCu9XXgdBaGi5dh0ym2Fd4YnlwIDAQAB"},
    {"android.admobAppId", "sandbox-android"},
    {"android.admobRewardId", "sandbox-android/reward"},
    {"android.admobInterstitialId", "sandbox-android/interstitial"},
    {"android.admobBannerAdId", "sandbox-android/banner"},

    {"ios.storeAppId", "1000000001"},
    {"ios.admobAppId", "sandbox-ios"},
    {"ios.admobRewardId", "sandbox-ios/reward"},
    {"ios.admobInterstitialId", "sandbox-ios/interstitial"},
    {"ios.admobBannerAdId", "sandbox-ios/banner"},

    {"portals.bigFishAuthKey", "1"},
    {"portals.draugasSite", "https://draugas.invalid"},
    {"portals.draugiemImageSite", "https://images.draugiem.invalid"},
    {"portals.draugiemSite", "https://draugiem.invalid"},
    {"portals.facebookAvatarHost", "avatars.facebook.invalid"},
    {"portals.facebookSite", "https://facebook.invalid"},
    {"portals.fotostranaSite", "https://fotostrana.invalid"},
    {"portals.kongregateSite", "https://kongregate.invalid"},
    {"portals.mobageSandboxSite", "https://sb.mobage.invalid"},
    {"portals.mobageSite", "https://mobage.invalid"},
    {"portals.mobageUserPrefix", "sb.mobage.invalid:"},
    {"portals.myWorldSite", "https://myworld.invalid"},
    {"portals.niconicoSite", "https://niconico.invalid"},
    {"portals.nkSite", "https://nk.invalid"},
    {"portals.okHost", "ok.invalid"},
    {"portals.wyseplaySite", "https://wyseplay.invalid"},
});

ConfigError unknownSetting(std::string_view name) {
    return ConfigError(fmt::format("there is no setting \"{}\"", name));
}

} // namespace

BuildConfig::BuildConfig() {
    for (const auto& [name, value] : CONFIG_DEFAULTS) {
        values_.emplace(name, value);
    }
}

BuildConfig BuildConfig::fromJson(std::string_view json) {
    const std::optional<Value> object = tryParseJson(json);
    if (!object || !object->isObject()) {
        throw ConfigError("the configuration is not a JSON object");
    }
    // Starting from the defaults means that the JSON names only what differs. One bad member
    // throws and the half-filled object is dropped, so callers never get a partial configuration.
    BuildConfig config;
    config.setMembers("", *object);
    return config;
}

BuildConfig BuildConfig::fromFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ConfigError(fmt::format("{}: cannot be read", path));
    }
    std::ostringstream json;
    json << file.rdbuf();
    try {
        return fromJson(json.str());
    } catch (const ConfigError& error) {
        // Rethrown with the path in front, so that the one-line message also tells which file to
        // correct.
        throw ConfigError(fmt::format("{}: {}", path, error.what()));
    }
}

BuildConfig& BuildConfig::current() {
    return runState<BuildConfig>();
}

void BuildConfig::makeCurrent() const {
    // This is a copy: later changes to this object do not reach the current one.
    current() = *this;
    for (const auto& [name, value] : values_) {
        // Secrets are picked by setting name, and the loop covers defaults as well as overridden
        // values.
        if (isSecretName(name)) {
            rememberSecret(value);
        }
    }
}

const std::string& BuildConfig::get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        throw unknownSetting(name);
    }
    // The reference points into the map, so a later `set` of the same name changes the text behind
    // it.
    return found->second;
}

void BuildConfig::set(std::string_view name, std::string value) {
    const auto found = values_.find(name);
    // `set` only overwrites and never adds a name, so a misspelt key in a configuration fails here
    // instead of being ignored. All checks come before the assignment, which leaves the old value
    // in place when one throws.
    if (found == values_.end()) {
        throw unknownSetting(name);
    }
    // Exactly one character is accepted: "3" passes, while "03", "6" and an empty text do not.
    // `buildType` relies on this when it converts the text and casts it.
    if (name == "buildType" && (value.size() != 1 || value[0] < '1' || value[0] > '5')) {
        throw ConfigError("\"buildType\" must be a number from 1 to 5");
    }
    if (name == "serverUrl") {
        if (!isWebAddress(value)) {
            throw ConfigError("the server's address must begin with http:// or https://");
        }
        // The closing slash is added once if it is missing, because `MobileSettings` appends paths
        // such as "swfparts/" directly.
        value += value.ends_with('/') ? "" : "/";
    }
    found->second = std::move(value);
}

BuildType BuildConfig::buildType() const {
    // The digit is the enumerator's own value, so "3" becomes `MOBILE_ANDROID`.
    return static_cast<BuildType>(std::stoi(get("buildType")));
}

void BuildConfig::setMembers(const std::string& prefix, const Value& object) {
    for (const auto& [name, value] : object) {
        if (value.isObject()) {
            // Each level adds its name and a dot: {"android": {"admobAppId": "x"}} recurses with
            // the prefix "android." and then sets "android.admobAppId". An empty object sets
            // nothing.
            setMembers(prefix + name + ".", value);
        } else if (value.isText() || value.isNumber()) {
            set(prefix + name, value.toText());
        } else {
            throw ConfigError(fmt::format("\"{}{}\" must be a text or a number", prefix, name));
        }
    }
}

} // namespace rollgrave::core
