#pragma once

#include "engine/base/Value.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::core {

enum class BuildType { WEB_LOCAL = 1, WEB, MOBILE_ANDROID, MOBILE_IOS, MOBILE_LOCAL };

/// What a mobile build hands to the mobile services.
struct BuildExtensions {
    std::vector<std::string> aneTypes; ///< The native extensions that it may use.
    Value mobileParams;                ///< An object of its ids and keys by name.
};

/// Which kind of build is running. Until another is made current, it is the Android phone build.
class BuildSettings {
public:
    /// The name of build type n is entry n - 1.
    static constexpr std::array<std::string_view, 5> TYPES{"WEB_LOCAL", "WEB", "MOBILE_ANDROID", "MOBILE_IOS",
                                                           "MOBILE_LOCAL"};

    BuildSettings() = default;
    /// `local` says that the resources ship with the application.
    explicit BuildSettings(BuildType type, bool local = true, BuildExtensions extensions = {});

    static BuildSettings& current();
    void makeCurrent() const { current() = *this; }

    BuildType getType() const { return type_; }
    const BuildExtensions& getExtensions() const { return extensions_; }
    const std::string& getVersion() const { return version_; }
    void setVersion(std::string version) { version_ = std::move(version); }

    bool isMobile() const { return type_ >= BuildType::MOBILE_ANDROID; }
    bool isAndroid() const { return type_ == BuildType::MOBILE_ANDROID; }
    bool isIOS() const { return type_ == BuildType::MOBILE_IOS; }
    bool isLocal() const { return type_ == BuildType::WEB_LOCAL || type_ == BuildType::MOBILE_LOCAL; }
    bool isLocalParts() const { return local_ && type_ != BuildType::WEB; }

    /// The network key of the mobile adapter.
    std::string getSocialName() const { return "msrv"; }
    /// The platform as the game server calls it.
    std::string getServerSN() const;
    /// The name of a social connector's network as its users know it.
    std::string getFullSnName(std::string_view sn) const;

private:
    BuildType type_ = BuildType::MOBILE_ANDROID;
    bool local_ = true;
    BuildExtensions extensions_;
    std::string version_;
};

inline bool BUILD_MOBILE() {
    return BuildSettings::current().isMobile();
}
inline bool BUILD_ANDROID() {
    return BuildSettings::current().isAndroid();
}
inline bool BUILD_IOS() {
    return BuildSettings::current().isIOS();
}
inline bool BUILD_LOCAL() {
    return BuildSettings::current().isLocal();
}

} // namespace rollgrave::core
