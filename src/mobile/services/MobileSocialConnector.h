#pragma once

#include "engine/runtime/Promise.h"
#include "mobile/AbstractMobilePackage.h"

namespace rollgrave::mobile {

struct GooglePlayObject {
    std::string gpgID;
};

/// The place for connecting a social network's account. The phone game offers no way to do that, so connecting and
/// disconnecting change nothing.
class MobileSocialConnector final : public AbstractMobilePackage {
public:
    static std::vector<std::string> getAvailableNetworks() { return {"msvk", "mscode"}; }

    void connect(std::string_view /*sn*/, const std::optional<GooglePlayObject>& /*player*/ = {}) {}
    void loginToGooglePlayGames(const GooglePlayObject& player) { connect("gpg", player); }
    void disconnect();

    /// Logs the player out. Rejected when the network refuses.
    Promise onExit();
};

} // namespace rollgrave::mobile
