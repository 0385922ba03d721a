#pragma once

#include "engine/runtime/Runtime.h"

#include <list>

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
    /// A construction that throws is tried again by the next call. So is one that found no context on a phone, unless
    /// the wrapper declares `KEPT_WITHOUT_CONTEXT`: the next call asks the bridge again. Each wrapper handed out lives
    /// for the run, since its callers may keep it.
    template <class Wrapper, class... Args>
    static Wrapper& instance(const Args&... args) {
        auto& wrappers = runState<Made<Wrapper>>();
        if (wrappers.recorded) {
            return *wrappers.recorded;
        }
        Wrapper& made = wrappers.all.emplace_back(SingletonKey(), args...);
        if constexpr (requires { made.hasContext(); } && !keptWithoutContext<Wrapper>()) {
            if (isPhone() && !made.hasContext()) {
                return made;
            }
        }
        wrappers.recorded = &made;
        return made;
    }

private:
    explicit SingletonKey() = default;

    template <class Wrapper>
    struct Made {
        std::list<Wrapper> all;      ///< every one constructed, in order
        Wrapper* recorded = nullptr; ///< the one that later calls get
    };

    template <class Wrapper>
    static constexpr bool keptWithoutContext() {
        if constexpr (requires { Wrapper::KEPT_WITHOUT_CONTEXT; }) {
            return Wrapper::KEPT_WITHOUT_CONTEXT;
        }
        return false;
    }
};

} // namespace rollgrave::extensions
