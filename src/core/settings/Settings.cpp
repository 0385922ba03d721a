/*
 * Copies the server's "sett" object into the one `Settings` of the run and answers questions from
 * it. `init` walks tables that pair a JSON key with a field, one table for each kind of
 * conversion, and then handles the members that need their own parsing. The static functions read
 * the same object at each call, so what they return follows later changes to fields such as
 * `PARTS_URL` and `LOCALE`.
 */
#include "core/settings/Settings.h"

#include "core/ports/MobilePort.h"
#include "core/ports/PlayerPort.h"
#include "core/text/BuiltInTexts.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::core {
namespace {

// Pairs a JSON key with a pointer to the member it fills. `Type` is the field's type, so a table
// holds fields of one type and can share one conversion.
template <class Type>
struct SettingKey {
    std::string_view key;
    Type Settings::*field;
};

/// Set by every configuration: one without the key leaves them empty.
constexpr auto ALWAYS_TEXT_KEYS = std::to_array<SettingKey<std::string>>({
    {"viral_path", &Settings::VIRAL_ICON_PATH},
    {"fcm_invite_url", &Settings::FCM_INVITE_URL},
    {"fcm_invite_img", &Settings::FCM_INVITE_IMG},
    {"FlashVersion", &Settings::flashVersion},
});

// Unlike the keys above, an absent key here keeps the field's present value. The same holds for
// the tables below.
constexpr auto TEXT_KEYS = std::to_array<SettingKey<std::string>>({
    {"show_pay_window", &Settings::SHOW_START_PAY_WINDOW},
});

constexpr auto LINK_KEYS = std::to_array<SettingKey<std::string>>({
    {"gdpr_term1", &Settings::GDPR_TERM1_HREF},
    {"gdpr_term2", &Settings::GDPR_TERM2_HREF},
});

// A flag is on when its integer value is above 0, so 1 and 2 switch it on, 0 and -1 off.
constexpr auto FLAG_KEYS = std::to_array<SettingKey<bool>>({
    {"show_balls_when_can_open_new", &Settings::SHOW_BALLS_WHEN_CAN_OPEN_NEW},
    {"need_vyx_tickets", &Settings::NEED_VYX_TICKETS},
    {"log_errors", &Settings::LOG_ERRORS},
    {"native_sound", &Settings::NATIVE_SOUND},
    {"flashlog", &Settings::FLASH_LOG},
    {"stars_events_available", &Settings::STARS_EVENTS_AVAILABLE},
    {"need_goal_tutor", &Settings::NEED_GOAL_TUTOR},
    {"need_intro", &Settings::NEED_INTRO},
    {"vyx_in_win", &Settings::VYX_IN_WIN},
    {"muted_sound", &Settings::IS_MUTED_SOUND},
    {"show_balls", &Settings::NEED_BALLS},
    {"show_start_level_window", &Settings::NEED_START_LEVEL_WINDOW},
    {"new_maraphone", &Settings::NEW_MARAPHONE},
    {"need_right_offer_panel", &Settings::NEED_RIGHT_OFFER_PANEL},
});

constexpr auto INTEGER_KEYS = std::to_array<SettingKey<int>>({
    {"golden_aim_free_level", &Settings::GOLDEN_AIM_FREE_LEVEL},
    {"ios_ask_notify", &Settings::IOS_ASK_NOTIFY},
    {"maxenrg", &Settings::MAX_ENERGY},
    {"tmenrg", &Settings::ENERGY_TIME},
    {"rate_us_time_in_game", &Settings::RATE_US_TIME_FROM_REGISTRATION},
    {"time_between_interstitial", &Settings::TIME_BETWEEN_INTERSTITIAL},
    {"ability_show_on_lose", &Settings::ABILITY_SHOW_ON_LOSE},
});

constexpr auto SECOND_KEYS = std::to_array<SettingKey<double>>({{"ad_sound_delay", &Settings::AD_SOUND_DELAY}});

// Sent in milliseconds but stored in seconds: 1500 becomes 1.5. A duration that arrives in seconds
// belongs in `SECOND_KEYS`.
constexpr auto MILLISECOND_KEYS = std::to_array<SettingKey<double>>({
    {"show_continue_button_time", &Settings::SHOW_CONTINUE_BUTTON_TIME},
    {"ribbon_time", &Settings::RIBBON_TIME},
});

constexpr auto INTEGER_LIST_KEYS = std::to_array<SettingKey<std::vector<int>>>({
    {"rewards_disable_interstitial", &Settings::REWARDS_DISABLE_INTERSTITIAL},
    {"rate_us_window", &Settings::RATE_US_LEVELS},
});

void applyPresent(const Value& data, const auto& keys, const auto& convert) {
    for (const auto& [key, field] : keys) {
        // Skipping absent keys lets the defaults in Settings.h, or the values of an earlier
        // `init`, stand.
        if (!data[key].isNone()) {
            // `std::invoke` lets `convert` be either a member function such as `&Value::toInt` or
            // a plain callable.
            Settings::get().*field = std::invoke(convert, data[key]);
        }
    }
}

// Takes the values in iteration order and ignores their names. The result replaces the whole
// field, so an empty list also removes the defaults.
std::vector<int> integersOf(const Value& list) {
    std::vector<int> integers;
    for (const auto& entry : list) {
        integers.push_back(entry.value.toInt());
    }
    return integers;
}

/// The members named `prefix` and 1, 2, 3 ..., up to the first that is missing or empty.
template <class Type>
std::vector<Type> numberedMembers(const Value& object, std::string_view prefix, Type (Value::*convert)() const) {
    std::vector<Type> members;
    while (true) {
        // The next number follows from how many members were found, so a gap ends the list: with
        // "item1", "item2" and "item4" present, only the first two are returned.
        const Value& member = object[fmt::format("{}{}", prefix, members.size() + 1)];
        if (!member.truthy()) {
            return members;
        }
        members.push_back((member.*convert)());
    }
}

} // namespace

Settings& Settings::get() {
    return runState<Settings>();
}

void Settings::init(const Value& data) {
    for (const auto& [key, field] : ALWAYS_TEXT_KEYS) {
        get().*field = data[key].isNone() ? "" : data[key].toText();
    }
    applyPresent(data, TEXT_KEYS, &Value::toText);
    applyPresent(data, LINK_KEYS, [](const Value& link) { return link.truthy() ? link.toText() : ""; });
    applyPresent(data, FLAG_KEYS, [](const Value& flag) { return flag.toInt() > 0; });
    applyPresent(data, INTEGER_KEYS, &Value::toInt);
    applyPresent(data, SECOND_KEYS, &Value::toNumber);
    applyPresent(data, MILLISECOND_KEYS, [](const Value& time) { return time.toNumber() / 1000; });
    applyPresent(data, INTEGER_LIST_KEYS, integersOf);

    Settings& settings = get();
    if (data["openGraph"].truthy()) {
        // Cleared first so that the posts of an earlier `init` do not pile up. The member's name
        // is the post, and it is kept only if its value equals 1.
        settings.OPEN_GRAPH_SETT.clear();
        for (const auto& [post, allowed] : data["openGraph"]) {
            if (allowed.looselyEquals(1)) {
                settings.OPEN_GRAPH_SETT.push_back(post);
            }
        }
    }
    // A present "ad_source" replaces the default partner even when no numbered member is found in
    // it. "balls" below must be truthy before it touches the sequence.
    if (!data["ad_source"].isNone()) {
        settings.MEDIATORS = numberedMembers(data["ad_source"], "ad_source", &Value::toText);
    }
    if (data["balls"].truthy()) {
        settings.BALLS_SEQUENCE = numberedMembers(data["balls"], "item", &Value::toInt);
    }
}

bool Settings::needToShowGDPR() {
    const Settings& settings = get();
    // The terms are shown only while the mobile port's "gdpr" setting is not set, both links are
    // filled in and the server's flag is on. One missing link is enough to suppress them.
    return !MobilePort::get().getSettings("gdpr") && !settings.GDPR_TERM1_HREF.empty() &&
           !settings.GDPR_TERM2_HREF.empty() && settings.NEED_GDPR_FROM_SERVER;
}

std::string Settings::getNoInternetText() {
    return std::string(builtInText(BuiltInText::NoInternet, get().LOCALE));
}

std::string Settings::getNoInternetBtnText() {
    return std::string(builtInText(BuiltInText::NoInternetButton, get().LOCALE));
}

std::string Settings::getLoadFailedText() {
    return std::string(builtInText(BuiltInText::LoadFailed, get().LOCALE));
}

bool Settings::postOpenGraph(std::string_view action, std::string_view item) {
    return std::ranges::any_of(get().OPEN_GRAPH_SETT, [&](const std::string& post) {
        const std::vector<std::string> parts = split(post, ":");
        // Both words must be whole parts of the same post, in either order: "get:star" allows
        // "get" with "star", but not "get" with "sta".
        return std::ranges::count(parts, action) > 0 && std::ranges::count(parts, item) > 0;
    });
}

std::string Settings::getResourceUrl(std::string_view localPath) {
    // With the default base, "img/a.png" becomes "../swf/img/a.png". That result holds no "http",
    // so passing it in again would add the base a second time.
    return contains(localPath, "http") ? std::string(localPath) : get().PARTS_URL + std::string(localPath);
}

std::string Settings::getGlobalResourceUrl(std::string_view localPath) {
    const std::optional<std::string>& base = get().GLOBAL_PARTS_URL;
    // A global base that is set goes in front of the path without the "http" test; only an unset
    // one falls back to `getResourceUrl`.
    return base ? *base + std::string(localPath) : getResourceUrl(localPath);
}

std::string Settings::getAvaUrl(std::string_view avatarId) {
    return getGlobalResourceUrl(fmt::format("img/avatars/ava_{}.png", avatarId));
}

ResourceEntries Settings::getRealUrls(ResourceEntries localUrls) {
    for (ResourceEntry& entry : localUrls) {
        // Only the address changes, so an entry keeps its name and any version that
        // `applyVersions` gave it.
        entry.url = getResourceUrl(entry.url);
    }
    return localUrls;
}

std::string Settings::getIconUrl(std::string_view localPath, bool needPng) {
    const Settings& settings = get();
    // Without a base the path is returned as it came, with no folder or extension added.
    if (settings.PARTS_URL.empty()) {
        return std::string(localPath);
    }
    if (PlayerPort::get().isOnVk()) {
        const std::vector<std::string> parts = split(localPath, "/");
        // On VK the picture is looked up by the path's second part, or by its only one:
        // "posts/win" and "win" both look for "win". An unknown name gives an empty text.
        const auto picture = settings.VK_VIRAL_URLS.find(parts[parts.size() > 1 ? 1 : 0]);
        return picture != settings.VK_VIRAL_URLS.end() ? picture->second : "";
    }
    // With `PARTS_URL` "../swf/" and `VIRAL_ICON_PATH` "viral", "win" becomes
    // "../swf/viral/win.jpg". The path must come without an extension, since one is always
    // appended here.
    return fmt::format("{}{}/{}{}", settings.PARTS_URL, settings.VIRAL_ICON_PATH, localPath, getIconExt(needPng));
}

} // namespace rollgrave::core
