#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions {

/// The device's store of settings. A phone keeps them in the extension, anything else in a file.
class ApplicationSettings {
public:
    static constexpr std::string_view SETTINGS_FILE_PATH = "appSettings.amf";

    explicit ApplicationSettings(const ExtensionWrapper& extension) : extension_(extension) {}

    std::optional<std::string> getSettings(std::string_view key);
    /// No value removes the key; the empty key is ignored.
    void saveSettings(std::string_view key, const std::optional<std::string>& value);
    void clearSettings();

private:
    Value callExtension(std::string_view operation, const ExtensionContext::Arguments& arguments) const;
    Value& fileSettings();

    const ExtensionWrapper& extension_;
    Value settings_; ///< Undefined until the file has been read.
};

} // namespace rollgrave::extensions
