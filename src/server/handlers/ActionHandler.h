#pragma once

#include "core/GameServices.h"
#include "model/tables/items/ItemCount.h"
#include "server/handlers/DataError.h"
#include "server/state/Transaction.h"

namespace rollgrave::server {

/// One action that the device answers. A handler ends by returning `action.commit()` or a refusal.
struct ActionHandler {
    std::string_view action;
    Value (*request)(Transaction& action);

    /// Null for an action that is the remote server's.
    static const ActionHandler* find(std::string_view action);
};

/// An error answer; none while nothing speaks against the action.
using Refusal = std::optional<Value>;

Value addError(std::string_view error, std::string_view msg = {});
Value notEnough(const model::Item* item);

/// Commits with "rs" 1, which the callers of some actions wait for.
Value commitSuccess(Transaction& action);

/// Takes the price `times` times. Both the count that the player sees and the stored one must cover it; asking the
/// former opens the bank when money is short.
Refusal pay(Transaction& action, const model::ItemCount& price, int times = 1);

/// The client's picture of the player; null until "info" has been answered.
model::UserData* clientUser();

} // namespace rollgrave::server
