#pragma once

#include "social/adapters/sdk/Identity.h"
#include "social/adapters/sdk/NetworkSession.h"

namespace rollgrave::social {

/// The player's own account on the game server: registered once, kept in a protected record, and linked to the login
/// of a network. An answer that holds no identity changes nothing.
class GuestAccount {
public:
    enum class Linking {
        Never,
        Once,          ///< The linked identity is stored, marked with "auth".
        EveryLoad,     ///< The record keeps the guest.
        InsteadOfGuest ///< While logged in, the record is neither read nor written.
    };
    struct Rules {
        Linking linking = Linking::Never;
        Value linkArguments;            ///< What tells "auth.php" the network.
        bool linkMayOmitUid = false;    ///< An answer with only a key then leaves the uid as it is.
        bool storesWholeAnswer = false; ///< Of the registration; else only its identity.
        bool sendsTestUid = true;
    };

    /// `startParameters` give "sn_type" and "need_registration_uid".
    GuestAccount(Rules rules, const NetworkSession& session, const Value& startParameters);

    /// Reads the record and links it when that is due, or else registers. A rejection gives the reason.
    Promise load();
    /// Gets a new identity, and is fulfilled with the server's answer. Stores nothing.
    Promise registerGuest();
    /// Replaces the record by the identity held now, as not yet linked.
    Promise store() const;

    Identity identity;

private:
    Promise adoptRecord(const Value& record);
    Promise link();
    void adoptLink(const Value& answer);

    Rules rules_;
    const NetworkSession& session_;
    Value registration_;
    Scope scope_;
};

} // namespace rollgrave::social
