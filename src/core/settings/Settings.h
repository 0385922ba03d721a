#pragma once

#include "core/resources/ResourceEntry.h"
#include "core/text/Languages.h"
#include "engine/base/Value.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rollgrave::core {

/// The switches, numbers and links with which the server tunes the game, and the addresses of resources.
struct Settings {
    static constexpr int BASE_WIDTH = 500;
    static constexpr int BASE_HEIGHT = 1000;
    static constexpr std::string_view API_ENTRY_POINT = "api.php";
    static constexpr auto LANG_AVAILABLE = LANGUAGES;
    static constexpr int WALL_POST_ACTIVE_TIME = 86400;
    static constexpr int OFFER_TIME_TO_END = 300;
    static constexpr int IDLE_TIME = 300; ///< Seconds in the background before the application ends itself.

    static Settings& get();

    /// Applies the "sett" object of the design data.
    static void init(const Value& data);

    static bool needToShowGDPR();
    static std::string getNoInternetText();
    static std::string getNoInternetBtnText();
    /// What the loading screen says when loading has failed.
    static std::string getLoadFailedText();
    /// Whether the server allows an open-graph post of this action on this item.
    static bool postOpenGraph(std::string_view action, std::string_view item);

    /// The address to load a resource from; one that contains "http" stays as it is.
    static std::string getResourceUrl(std::string_view localPath);
    static std::string getGlobalResourceUrl(std::string_view localPath);
    static std::string getAvaUrl(std::string_view avatarId);
    static ResourceEntries getRealUrls(ResourceEntries localUrls);
    static std::string getIconUrl(std::string_view localPath, bool needPng = false);
    static std::string getIconExt(bool png = false) { return png ? ".png" : ".jpg"; }

    // From "sett". Times are seconds.
    std::string VIRAL_ICON_PATH;
    std::string FCM_INVITE_URL;
    std::string FCM_INVITE_IMG;
    std::string flashVersion;
    bool SHOW_BALLS_WHEN_CAN_OPEN_NEW = false;
    bool NEED_VYX_TICKETS = false; ///< Whether the area's progress ring marks its bonus levels.
    int GOLDEN_AIM_FREE_LEVEL = 3;
    int IOS_ASK_NOTIFY = 3; ///< The level after which iOS players are asked to allow notifications.
    bool LOG_ERRORS = false;
    double AD_SOUND_DELAY = 0.3; ///< Between silencing the game and showing an advert.
    bool NATIVE_SOUND = true;
    bool FLASH_LOG = true;             ///< Whether analytics events are sent.
    std::string SHOW_START_PAY_WINDOW; ///< "sub", "ad" or empty.
    bool STARS_EVENTS_AVAILABLE = false;
    double SHOW_CONTINUE_BUTTON_TIME = 2;
    double RIBBON_TIME = 1.5;
    bool NEED_GOAL_TUTOR = true;
    bool NEED_INTRO = true;
    int MAX_ENERGY = 0;
    int ENERGY_TIME = 0;
    bool VYX_IN_WIN = false;    ///< Whether the win window shows the area's progress ring.
    bool IS_MUTED_SOUND = true; ///< Whether a silent loop keeps Android's audio path awake.
    std::vector<int> REWARDS_DISABLE_INTERSTITIAL{5, 4, 7, 14}; ///< Ids of the adverts that hold an interstitial back.
    int RATE_US_TIME_FROM_REGISTRATION = std::numeric_limits<int>::max();
    bool NEED_BALLS = true;
    bool NEED_START_LEVEL_WINDOW = false;
    int TIME_BETWEEN_INTERSTITIAL = 0;
    int ABILITY_SHOW_ON_LOSE = 0;
    bool NEW_MARAPHONE = false; ///< Whether daily chests replace the marathon offer.
    std::vector<int> RATE_US_LEVELS;
    bool NEED_RIGHT_OFFER_PANEL = false;
    std::vector<std::string> OPEN_GRAPH_SETT;
    std::vector<std::string> MEDIATORS{"admob"}; ///< Advert partners, in the order in which they are tried.
    std::vector<int> BALLS_SEQUENCE;
    std::string GDPR_TERM1_HREF;
    std::string GDPR_TERM2_HREF;

    // From the data update.
    int GROUP = 9; ///< The player's level group.
    bool NEED_GDPR_FROM_SERVER = true;

    // Not the server's to set.
    std::string LOCALE = "ru";
    std::string PARTS_URL = "../swf/";
    std::optional<std::string> GLOBAL_PARTS_URL = "";
    std::string ROUTE_SERVER;
    bool LOG_QUERIES = true;
    bool MY_TARGET_WITH_DATA = false;
    bool ENABLE_GPG_SAVE = false;
    std::map<std::string, std::string> VK_VIRAL_URLS;
};

} // namespace rollgrave::core
