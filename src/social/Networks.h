/*
 * Holds the texts that name a network, as constants to compare a key with. They are views of
 * string literals, so they stay valid for the whole run and can be kept without copying.
 */
#pragma once

#include <string_view>

namespace rollgrave::social {

/// The network keys: the values of the start-up parameter "sn". Also reachable as members of `Social`.
struct Networks {
    // A constant can be renamed freely, but its text has to stay as it is passed in from outside.
    static constexpr std::string_view ODNOKLASSNIKI = "ok";
    static constexpr std::string_view VKONTAKTE = "vk";
    static constexpr std::string_view FACEBOOK = "fb";
    // Keys must be compared whole, as some begin with another: "fb_2" with "fb", "dgs" with "dg",
    // "okmm" with "ok".
    static constexpr std::string_view FACEBOOK_2 = "fb_2";
    static constexpr std::string_view MOJMIR = "mm";
    static constexpr std::string_view NK = "nk";
    static constexpr std::string_view DRAUGIEM = "dg";
    static constexpr std::string_view KONGREGATE = "kg";
    static constexpr std::string_view DRAUGAS = "dgs";
    static constexpr std::string_view YABAGE = "yb";
    static constexpr std::string_view SPIELAFFE = "sl";
    static constexpr std::string_view BIGFISH = "bf";
    static constexpr std::string_view HYVES = "hv";
    static constexpr std::string_view FOTOSTRANA = "fs";
    static constexpr std::string_view WASD = "wd";
    static constexpr std::string_view NICONICO = "nn";
    static constexpr std::string_view YAHOO = "yh";
    static constexpr std::string_view WYSEPLAY = "wp";
    static constexpr std::string_view RAMBLER = "rb";
    static constexpr std::string_view GAMES_MAIL_RU = "gmr";
    static constexpr std::string_view PLINGA = "pg";
    static constexpr std::string_view SITE = "site";

    static constexpr std::string_view MOBILE_FB = "mfb";
    static constexpr std::string_view MOBILE_FB_DUAL = "mfb_dual";
    // The capitals matter here, since lowercase `and` is an operator in C++ and cannot be a name.
    // "and" also begins the four keys that add a suffix to it.
    static constexpr std::string_view AND = "and";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view AND_RU = "and_ru";
    static constexpr std::string_view AND_HW = "and_hw";
    static constexpr std::string_view AND_FB = "and_fb";
    static constexpr std::string_view AND_AMZ = "and_amz";
    static constexpr std::string_view IOS_FB = "ios_fb";
    // The same text as `IOS_FB`, so a comparison cannot tell the two apart, and a table keyed by
    // these texts has one place for both.
    static constexpr std::string_view IOS_RU = IOS_FB;
    static constexpr std::string_view MOBILE_SITE = "msite";
    static constexpr std::string_view MOBILE_SERVER = "msrv";
    static constexpr std::string_view OKMM = "okmm";
    static constexpr std::string_view GOOGLE_PLAY_GAMES = "gpg";

    static constexpr std::string_view WINDOWS_STORE = "wnds";
    static constexpr std::string_view STEAM = "steam";
};

} // namespace rollgrave::social
