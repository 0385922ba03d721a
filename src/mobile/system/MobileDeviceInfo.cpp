/*
 * Sorts devices into two memory classes by fixed lists: model names on iOS, ranges of API levels
 * on Android. The build's platform decides which of the two tests can succeed.
 */
#include "mobile/system/MobileDeviceInfo.h"

#include "core/settings/BuildSettings.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "mobile/Mobile.h"
#include "mobile/system/MobileSystemUtils.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

bool isAppleModel(std::initializer_list<std::string_view> models) {
    // The model is looked for inside the os text, so "iPad2" also matches a longer name such as
    // "iPad2,5".
    const std::string& os = runtime().host().device().os;
    return core::BUILD_IOS() &&
           std::ranges::any_of(models, [&](std::string_view model) { return contains(os, model); });
}

bool isAndroidLevel(int lowest, int highest) {
    const int level = Mobile::getSystemUtils().getAndroidSDKVersion();
    // Both ends count. An UNKNOWN level is -1, below BASE at 1, and so falls in neither class.
    return core::BUILD_ANDROID() && lowest <= level && level <= highest;
}

} // namespace

bool MobileDeviceInfo::isLowMemory() const {
    return isAppleModel({"iPad2", "iPhone3", "iPhone4", "iPod5"}) ||
           isAndroidLevel(AndroidSDKVersion::BASE, AndroidSDKVersion::JELLY_BEAN_MR1);
}

bool MobileDeviceInfo::isPreLowMemory() const {
    // Starts at level 18, right after the low class ends at 17, and runs to 20, so no level is in
    // both classes.
    return isAppleModel({"iPad3", "iPad4", "iPhone5", "iPhone6", "iPhone7", "iPod7"}) ||
           isAndroidLevel(AndroidSDKVersion::JELLY_BEAN_MR2, AndroidSDKVersion::KITKAT_WATCH);
}

} // namespace rollgrave::mobile
