#pragma once

#include "engine/runtime/Promise.h"

namespace rollgrave::social {

/// Who the player is to the game server.
struct Identity {
    /// The record of the account that is in use.
    static constexpr std::string_view RECORD = "user.amf";

    /// From the members "uid" and "auth_key".
    static Identity of(const Value& record);
    /// Fulfilled with the protected record of that name, or with null when it holds no complete identity. A plain file
    /// that an earlier version left under the name is taken over, and deleted once its protected copy is safe.
    static Promise readRecord(std::string_view name);

    bool isComplete() const { return !uid.empty() && !authKey.empty(); }
    Value toRecord() const { return Value::object({{"uid", uid}, {"auth_key", authKey}}); }
    bool operator==(const Identity&) const = default;

    std::string uid;
    std::string authKey;
};

} // namespace rollgrave::social
