#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::mobile {

/// The names by which a build lists its native extensions.
namespace MobileAnesType {

constexpr std::string_view FACEBOOK = "facebook";
constexpr std::string_view VKONTAKTE = "vkontakte";
constexpr std::string_view IN_APP_PURCHASE = "inapppurchase";
constexpr std::string_view PUSH_NOTIFICATION = "pushnotification";
constexpr std::string_view APPSFLYER = "appsflyer";
constexpr std::string_view ADMOB = "admob";
constexpr std::string_view IRON_SOURCE = "ironsource";
constexpr std::string_view ONE_SIGNAL = "onesignal";
constexpr std::string_view PLAY_GAMES = "playgames";

/// Null for a type that has no object, and for a published extension that the host does not carry.
EventDispatcher* makeRealAne(std::string_view type);

} // namespace MobileAnesType

} // namespace rollgrave::mobile
