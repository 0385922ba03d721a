/*
 * Defines locale codes as constants and tells which of them need a special font.
 */
#pragma once

#include <string_view>

/// The locale codes that the program knows; `LANGUAGES` lists those it is translated into.
namespace rollgrave::core::LOCALES {

constexpr std::string_view RU = "ru";
constexpr std::string_view EN = "en";
constexpr std::string_view DE = "de";
constexpr std::string_view ES = "es";
constexpr std::string_view FR = "fr";
constexpr std::string_view PL = "pl";
constexpr std::string_view PT = "pt";
constexpr std::string_view NL = "nl";
constexpr std::string_view BE = "be";
constexpr std::string_view TG = "tg";
// "ua" and "uk" are separate codes that compare unequal, so a check meant for both has to name
// both.
constexpr std::string_view UA = "ua";
constexpr std::string_view UK = "uk";
constexpr std::string_view KA = "ka";
constexpr std::string_view KK = "kk";
constexpr std::string_view KY = "ky";
constexpr std::string_view TK = "tk";
constexpr std::string_view UZ = "uz";
constexpr std::string_view TT = "tt";
constexpr std::string_view BA = "ba";
constexpr std::string_view HY = "hy";
constexpr std::string_view AZ = "az";
constexpr std::string_view JA = "ja";
constexpr std::string_view IT = "it";
constexpr std::string_view ZH = "zh";
constexpr std::string_view KO = "ko";
constexpr std::string_view TH = "th";

// Compares the whole code: "ja" gives true, while "zh-CN" gives false, since a region suffix is
// not cut off. A new locale gets false until it is added here.
constexpr bool needSpecialFont(std::string_view locale) {
    return locale == JA || locale == ZH || locale == KO || locale == TH;
}

} // namespace rollgrave::core::LOCALES
