#pragma once

#include <string_view>

namespace rollgrave::server {

/// The keys of the containers in the stored state and in answers.
namespace DataName {

inline constexpr std::string_view USER = "user";
inline constexpr std::string_view DROP = "drop";
inline constexpr std::string_view ITEMS = "items";
inline constexpr std::string_view LEVELS = "levels";
inline constexpr std::string_view ADVERTS = "adverts";
inline constexpr std::string_view OFFERS = "action";
inline constexpr std::string_view BOOSTS = "boosts";
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view CLIENT_DATA = "flash";
inline constexpr std::string_view CHESTS = "chests";
inline constexpr std::string_view DAILY_CHESTS = "daily_chests";
inline constexpr std::string_view BALLS = "balls";
inline constexpr std::string_view STARS_EVENT = "stars_event";

/// The server's own note in the client data: the orders it has credited. The client may not write it.
inline constexpr std::string_view PAID_ORDERS = "paid_orders";

} // namespace DataName

} // namespace rollgrave::server
