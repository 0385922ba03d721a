/*
 * Looks up the device's handler for an action name and holds the helpers that handlers share for
 * refusing, taking a price and committing. A caller gets a row from the table and runs its
 * function on a `Transaction`. The handler then returns either an error answer, leaving the
 * transaction uncommitted, or the result of the commit.
 */
#include "server/handlers/ActionHandler.h"

#include "model/controllers/GameChecks.h"
#include "server/handlers/AdvertHandlers.h"
#include "server/handlers/ChestHandlers.h"
#include "server/handlers/DataHandlers.h"
#include "server/handlers/ItemHandlers.h"
#include "server/handlers/LevelHandlers.h"
#include "server/handlers/OfferHandlers.h"
#include "server/handlers/UserInfo.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

#include <algorithm>
#include <limits>

namespace rollgrave::server {
namespace {

constexpr ActionHandler HANDLERS[] = {
    {"info", UserInfo::request},
    {"mapstrt", LevelStart::request},
    {"mapend", LevelEnd::request},
    {"getdata", GetData::request},
    {"itembuy", ItemBuy::request},
    {"itemuse", ItemUse::request},
    {"itembuyuse", ItemBuyAndUse::request},
    {"adfinished", AdFinish::request},
    {"payment", Payment::request},
    {"flash", ClientData::request},
    {"server", Server::request},
    {"uname", UName::request},
    {"fllogs", Fllogs::request},
    {"setitem", ItemSetCountCheat::request},
    {"changegrp", ChangeGroup::request},
    {"ballunlock", BallUnlock::request},
    {"ballselect", BallSelect::request},
    {"openkeychest", OpenChestForKeys::request},
    {"resetkeychests", ResetChestsForKeys::request},
    {"freeabilityuse", AbilityFreeUse::request},
    {"adfinishedformoney", AdFinishForMoney::request},
    {"getserverdrop", GetServerDrop::request},
    {"buydailychest", BuyDailyChest::request},
    {"actionrwrs", OfferReward::request},
    {"actionenter", OfferEnter::request},
};

} // namespace

// Names must match exactly. The result points into the constant table, so it stays valid and
// nobody has to free it.
const ActionHandler* ActionHandler::find(std::string_view action) {
    const ActionHandler* found = std::ranges::find(HANDLERS, action, &ActionHandler::action);
    return found != std::end(HANDLERS) ? found : nullptr;
}

Value addError(std::string_view error, std::string_view msg) {
    Value answer = Value::object({{"error", error}});
    if (!msg.empty()) {
        answer.set("msg", msg);
    }
    return answer;
}

// With a null item the message is empty, so `addError` leaves "msg" out and the answer holds
// "error" alone.
Value notEnough(const model::Item* item) {
    return addError(DataError::NOT_ENAUGH_ITEM_COUNT, item ? item->getModelId() : "");
}

Value commitSuccess(Transaction& action) {
    action.answer().root().set("rs", 1);
    return action.commit();
}

Refusal pay(Transaction& action, const model::ItemCount& price, int times) {
    // Multiplied in 64 bits, so two large ints cannot overflow before the range check. A negative
    // total is refused because taking it would hand items out: a price of 30 taken -1 times would
    // add 30.
    const std::int64_t total = std::int64_t{price.getCount()} * times;
    if (total < 0 || total > std::numeric_limits<int>::max()) {
        return addError(DataError::INVALID_COUNT, fmt::format(" count={}", times));
    }
    // Without a client picture, the stored count alone decides.
    const bool looksAffordable = !clientUser() || model::GameChecks().enaughItem(price, times);
    if (!looksAffordable || getOwnedCount(action, price.getItem()) < total) {
        return notEnough(price.getItem());
    }
    giveItem(action, price.getItem(), -total);
    return std::nullopt;
}

// Looked up at each call, because a living `ScratchPlayer` puts its own client in this place.
model::UserData* clientUser() {
    return core::Game::services().user.get();
}

} // namespace rollgrave::server
