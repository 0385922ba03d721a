/*
 * Keeps the running build's settings in run state and maps build types and network keys to names.
 */
#include "core/settings/BuildSettings.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::core {

BuildSettings::BuildSettings(BuildType type, bool local, BuildExtensions extensions)
    : type_(type), local_(local), extensions_(std::move(extensions)) {}

BuildSettings& BuildSettings::current() {
    return runState<BuildSettings>();
}

std::string BuildSettings::getServerSN() const {
    return isIOS() ? "ios" : isAndroid() ? "and" : "wtf";
}

std::string BuildSettings::getFullSnName(std::string_view sn) const {
    // Any key other than the two tested gets the last name, which covers two networks.
    return sn == "msfb" ? "Facebook" : sn == "msvk" ? "ВКонтакте" : "Одноклассники/Мейл.ру";
}

} // namespace rollgrave::core
