/*
 * Changes which balls a player owns and rolls with, and opens chests that are free, paid for or
 * unlocked with a key. The requests check their parameters, the design and the player's state
 * first, and a refusal returns without a commit. Prices are taken before goods are granted. What
 * changes goes into the transaction's state, what the client must learn is reported or put into
 * the answer, and a commit ends each successful request.
 */
#include "server/handlers/ChestHandlers.h"

#include "server/rules/ChestRules.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

namespace rollgrave::server {
namespace {

// Does not test that the player owns the ball. BallSelect tests it beforehand, and
// OpenChestForKeys grants the same ball right after.
void activateBall(Transaction& action, const model::Item& ball) {
    action.state().getBallsData().set("active_ball", ball.getId());
    action.report(DataName::BALLS);
}

} // namespace

Value BallSelect::request(Transaction& action) {
    if (!action.hasParam("ball")) {
        return addError("Invalid ball parameter");
    }
    const int id = action.intParam("ball");
    const model::Item* ball = design().getItems().getById(id);
    if (!ball || ball->getType() != model::ItemType::BALLS) {
        return addError(fmt::format("Invalid ball {}", id));
    }
    if (getItemCount(action, ball) == 0) {
        return addError(fmt::format("Ball not available{}", id));
    }
    activateBall(action, *ball);
    return action.commit();
}

Value BallUnlock::request(Transaction& action) {
    if (!action.hasParam("group")) {
        return addError("Invalid ball group parameter");
    }
    const model::BallGroup* group = design().getBallGroups().getById(action.intParam("group"));
    if (!group) {
        return addError("Invalid ball group");
    }
    // The ball is drawn before the payment, so a group with nothing left to drop is refused
    // without taking the price.
    const model::Item* ball = getRandomBall(action, group);
    if (!ball) {
        return addError("No available ball to drop");
    }
    if (const Refusal refusal = pay(action, group->getUnlockPrice())) {
        return *refusal;
    }
    giveItem(action, ball, 1);
    action.answer().root().set("new_ball", ball->getId());
    return action.commit();
}

Value BuyDailyChest::request(Transaction& action) {
    const int id = action.intParam("chest");
    const model::DailyChest* chest = design().getDailyChests().getChestById(id);
    if (!chest) {
        return addError("No chest", fmt::format("chestId = {}", id));
    }
    const std::string key = fmt::format("chest{}", id);
    Value* stored = action.state().getDailyChests().find(key);
    if (!stored) {
        return addError("No chests data", fmt::format("for chest {}", id));
    }
    // "tm" is the moment from which the chest is free. With now at 1000 and a time to free of 600,
    // a "tm" of 1000 opens it free and becomes 1600, while a "tm" of 1001 leads to the price. A
    // paid opening leaves "tm" alone, so it does not put off the next free one.
    if (stored->get("tm").toInt64() <= action.now()) {
        stored->set("tm", action.now() + chest->getTimeToFree());
        action.answer().getDailyChests().set(key, *stored);
    } else if (const Refusal refusal = pay(action, chest->getPrice())) {
        return *refusal;
    }
    dropItems(action, getRealDrop(action, chest->getDrop()));
    return commitSuccess(action);
}

Value OpenChestForKeys::request(Transaction& action) {
    const model::Item* key = itemNamed(model::ItemModel::KEY);
    if (getItemCount(action, key) == 0) {
        return notEnough(key);
    }
    const int index = action.intParam("chest");
    const Value& prizeText = model::numbered(action.user()[DataName::CHESTS], "it_", index);
    // A prize that is missing or does not parse ends the request here, before the chest is marked
    // as open and the key is spent.
    const auto prize = prizeText.isText() ? model::Items::parseOne(prizeText) : std::nullopt;
    if (!prize) {
        return addError("invalid chestId ", fmt::format("chest = {}", index));
    }
    action.state().getChests().set(fmt::format("open_{}", index), 1);
    // A ball won from a chest becomes the active one at once, with no separate "ballselect".
    if (prize->getItem()->getType() == model::ItemType::BALLS) {
        activateBall(action, *prize->getItem());
    }
    giveItem(action, prize->getItem(), prize->getCount());
    removeItem(action, key, 1);
    infoItem(action, key);
    action.report(DataName::CHESTS);
    return action.commit();
}

Value ResetChestsForKeys::request(Transaction& action) {
    resetChestsForKeys(action);
    action.report(DataName::CHESTS);
    return action.commit();
}

} // namespace rollgrave::server
