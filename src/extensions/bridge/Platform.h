#pragma once

#include "engine/runtime/Runtime.h"

// What the wrappers ask of the device, and how each comes to exist only once.
namespace rollgrave::extensions {

/// By the device's manufacturer text, not by the build type: an Android build on a desktop is neither.
bool isAndroid();
bool isIOS();
inline bool isPhone() {
    return isAndroid() || isIOS();
}

/// One line for the console, cleared of secrets. It never reaches the game's log.
void printToConsole(std::string_view line);

/// The constructor argument of a wrapper of which a run has one. Only `instance` can make it, so a second construction
/// does not compile.
class SingletonKey {
public:
    /// A construction that throws is tried again by the next call.
    template <class Wrapper, class... Args>
    static Wrapper& instance(const Args&... args) {
        auto& wrapper = runState<std::optional<Wrapper>>();
        return wrapper ? *wrapper : wrapper.emplace(SingletonKey(), args...);
    }

private:
    explicit SingletonKey() = default;
};

} // namespace rollgrave::extensions
