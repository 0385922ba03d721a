/*
 * Maps an extension's name to the object that wraps it, in one chain of comparisons that runs on
 * every call and keeps no table.
 */
#include "mobile/MobileAnesType.h"

#include "extensions/device/PushNotification.h"
#include "extensions/networks/Facebook.h"
#include "extensions/published/AdmobExtension.h"
#include "extensions/published/AttributionExtension.h"
#include "extensions/published/StoreExtension.h"

namespace rollgrave::mobile {

EventDispatcher* MobileAnesType::makeRealAne(std::string_view type) {
    if (type == PUSH_NOTIFICATION) {
        return &extensions::PushNotification::getInstance();
    }
    if (type == FACEBOOK) {
        return &extensions::Facebook::getInstance();
    }
    if (type == IN_APP_PURCHASE) {
        return port<extensions::StoreExtension>();
    }
    if (type == APPSFLYER) {
        return port<extensions::AttributionExtension>();
    }
    // Names without a branch above, such as `VKONTAKTE` or `PLAY_GAMES`, end here with null too.
    return type == ADMOB ? port<extensions::AdmobExtension>() : nullptr;
}

} // namespace rollgrave::mobile
