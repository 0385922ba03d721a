#pragma once

#include <string_view>

namespace rollgrave::server {

/// The codes with which actions are refused. The remote server knows them by these spellings.
namespace DataError {

inline constexpr std::string_view INVALID_DROP = "unknown_drop";
inline constexpr std::string_view INVALID_LEVEL = "no_level";
inline constexpr std::string_view INVALID_LEVEL_RESULT = "no_level_result";
inline constexpr std::string_view INVALID_SHOP_ITEM = "no_shop_item";
inline constexpr std::string_view INVALID_ITEM = "invalid_item";
inline constexpr std::string_view INVALID_COUNT = "invalid_count";
inline constexpr std::string_view NOT_ENAUGH_ITEM_COUNT = "not_enaugh_item_count";
inline constexpr std::string_view INVALID_ADVERT = "invalid_advert_id";
inline constexpr std::string_view PAYMENT_PRODUCT = "invalid_payment_product";
inline constexpr std::string_view USER_BANK_ITEM = "invalid_bank_item";
inline constexpr std::string_view PAYMENT_PARSE = "payment_parse_error";
inline constexpr std::string_view INVALID_OFFER = "invalid_offer";
inline constexpr std::string_view INVALID_TIME = "invalid_time";
inline constexpr std::string_view ALREADY_REWARDED = "already_rewarded";
inline constexpr std::string_view NOT_ENAUGH_ENERGY = "not_enaugh_energy";
inline constexpr std::string_view NOT_SAVED = "not_saved";
inline constexpr std::string_view NOT_TESTER = "not_tester";
/// The store reports the purchase as pending or cancelled.
inline constexpr std::string_view NOT_BOUGHT = "payment_not_bought";

// Answered by the remote server only: the device always has a state, and skips the reward of an unknown area.
inline constexpr std::string_view NO_USER = "no_user";
inline constexpr std::string_view INVALID_AREA = "no_area";

} // namespace DataError

} // namespace rollgrave::server
