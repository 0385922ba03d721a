#pragma once

#include "core/settings/BuildSettings.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rollgrave::core {

/// A configuration that cannot be used. The message is one line for whoever wrote it, and never quotes a value.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The ids, keys and addresses of a build, each a text with a default that works against the sandbox.
/// A new setting is one more row of the defaults in BuildConfig.cpp.
class BuildConfig {
public:
    BuildConfig();

    /// The defaults, overridden by the members of a JSON object; {"a": {"b": 1}} sets "a.b". Throws `ConfigError`.
    static BuildConfig fromJson(std::string_view json);
    static BuildConfig fromFile(const std::string& path);

    static BuildConfig& current();
    /// Also has the log hide the secret values.
    void makeCurrent() const;

    /// Throws `ConfigError` for a name that is no setting.
    const std::string& get(std::string_view name) const;
    /// Throws `ConfigError` also for a value that the setting cannot have.
    void set(std::string_view name, std::string value);

    BuildType buildType() const;

private:
    void setMembers(const std::string& prefix, const Value& object);

    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace rollgrave::core
