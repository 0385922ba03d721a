#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions::anr {

/// Android's watchdog for an application that does not respond. What it is told before `init` is dropped.
class ANRWatchDog final : public ExtensionWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.ANRError";

    explicit ANRWatchDog(SingletonKey);
    /// Throws on an Android device without the extension.
    static ANRWatchDog& getInstance() { return SingletonKey::instance<ANRWatchDog>(); }
    static bool isSupported() { return isAndroid(); }

    /// Only the first call counts.
    void init(int timeoutInterval = 5000, bool vibrate = false);
    bool isInited() const { return inited_; }
    void setURL(std::string_view url) const;
    void log(std::string_view line) const;

private:
    bool inited_ = false;
};

} // namespace rollgrave::extensions::anr
