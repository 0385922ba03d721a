/*
 * Text keys for event reports, grouped by service so that one identifier can stand for different
 * texts: the achieved-level event is "af_level_achieved" for AppsFlyer and
 * "fb_mobile_level_achieved" for Facebook. MobileAnalytics uses them as event names and as
 * parameter keys. The texts are part of what is sent, so an altered literal still compiles but
 * reports under another name.
 */
#pragma once

#include <string_view>

// The names of events and parameters that the outside analytics services know.

namespace rollgrave::mobile {

namespace AppsFlyerParams {
constexpr std::string_view EVENT_NAME_ACHIEVED_LEVEL = "af_level_achieved";
constexpr std::string_view EVENT_NAME_COMPLETED_TUTORIAL = "af_tutorial_completion";
constexpr std::string_view LEVEL = "af_level";
} // namespace AppsFlyerParams

namespace FacebookEvents {
constexpr std::string_view EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
constexpr std::string_view EVENT_NAME_COMPLETED_TUTORIAL = "fb_mobile_tutorial_completion";
constexpr std::string_view IN_APP_PURCHASE = "IN_APP_PURCHASE";
constexpr std::string_view EVENT_NAME_PURCHASED = "fb_mobile_purchase";
} // namespace FacebookEvents

namespace FacebookParams {
// Differs from the AppsFlyer key "af_level", so the namespace must match the service addressed.
constexpr std::string_view LEVEL = "level";
constexpr std::string_view PURCHASE_NAME = "PURCHASE_NAME";
constexpr std::string_view PURCHASE_PRICE = "PURCHASE_PRICE";
constexpr std::string_view EPISODE = "EPISODE";
constexpr std::string_view FUNFAIR = "FUNFAIR";
constexpr std::string_view EVENT_PARAM_SUCCESS = "fb_success";
constexpr std::string_view EVENT_PARAM_CURRENCY = "fb_currency";
constexpr std::string_view EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
constexpr std::string_view EVENT_PARAM_CONTENT = "fb_content_id";
} // namespace FacebookParams

} // namespace rollgrave::mobile
