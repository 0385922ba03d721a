#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::extensions {

/// The port to Game Center. A desktop has none.
class GameCenterExtension : public EventDispatcher {
public:
    static constexpr std::string_view AUTHENTICATED = "localPlayerAuthenticated";
    static constexpr std::string_view NOT_AUTHENTICATED = "localPlayerNotAuthenticated";

    virtual bool isSupported() const = 0;
    virtual bool isAuthenticated() const = 0;
    /// Answers with one of the two events.
    virtual void authenticateLocalPlayer() = 0;
    virtual void showStandardAchievements() = 0;
};

} // namespace rollgrave::extensions
