/*
 * Reads and writes text settings by key, through the extension on a phone and through one AMF3
 * file elsewhere. The file is loaded on first use into settings_, which then serves reads and is
 * written back whole on each save. Storage failures are printed to the console, not returned to
 * the caller.
 */
#include "extensions/device/ApplicationSettings.h"

#include "engine/base/Amf3.h"

namespace rollgrave::extensions {

namespace {

void reportSettingsProblem(const std::string& problem) {
    printToConsole("[ApplicationSettings] " + problem);
}

} // namespace

std::optional<std::string> ApplicationSettings::getSettings(std::string_view key) {
    if (!isPhone()) {
        return fileSettings()[key].toOptionalText();
    }
    const Value value = callExtension("getSettings", {key});
    // An answer that is not text counts as no setting.
    return value.isText() ? value.toOptionalText() : std::nullopt;
}

void ApplicationSettings::saveSettings(std::string_view key, const std::optional<std::string>& value) {
    if (key.empty()) {
        return;
    }
    if (isPhone()) {
        callExtension("saveSettings", {key, value});
        return;
    }
    if (value) {
        fileSettings().set(key, *value);
    } else {
        fileSettings().erase(key);
    }
    // settings_ can be encoded directly because fileSettings() has loaded it above. A failed write
    // leaves the new value in memory.
    if (const WriteResult written = runtime().storage().write(SETTINGS_FILE_PATH, encodeAmf3(settings_)); !written) {
        reportSettingsProblem("Error Save Settings: " + written.error);
    }
}

void ApplicationSettings::clearSettings() {
    if (isPhone()) {
        callExtension("clearSettings", {});
        return;
    }
    // An empty object, not an undefined value, so the next access does not read the file again.
    settings_ = Value::object();
    if (const WriteResult removed = runtime().storage().remove(SETTINGS_FILE_PATH); !removed) {
        reportSettingsProblem("Clear Settings Error: " + removed.error);
    }
}

Value ApplicationSettings::callExtension(std::string_view operation,
                                         const ExtensionContext::Arguments& arguments) const {
    if (!extension_.hasContext()) {
        reportSettingsProblem("The bridge context can't be null");
    }
    // The report above does not stop the call.
    return extension_.call(operation, arguments);
}

Value& ApplicationSettings::fileSettings() {
    if (settings_.isUndefined()) {
        // Set before the read, so loading is attempted just once, whether the file is missing or
        // unreadable.
        settings_ = Value::object();
        try {
            if (const auto file = runtime().storage().read(SETTINGS_FILE_PATH)) {
                settings_.merge(decodeAmf3(*file));
            }
        } catch (const std::runtime_error& error) {
            reportSettingsProblem(std::string("Load Settings Error: ") + error.what());
        }
    }
    return settings_;
}

} // namespace rollgrave::extensions
