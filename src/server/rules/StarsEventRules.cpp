/*
 * Runs the stars event, in which stars won in levels add up and pay rewards at set steps. An event
 * is a copy in the player's state, with its steps and rolled rewards fixed when it starts. Both
 * level hooks fetch it through `getStarsEvent`, which creates it when needed; a level's end adds
 * stars and pays, and the next level's start may replace it.
 */
#include "server/rules/StarsEventRules.h"

#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

namespace rollgrave::server {
namespace {

/// 0 beyond the last step. Steps count from 1.
int starsOfStep(const Value& event, int step) {
    return model::numbered(event, "st_", step).toInt();
}

Value startStarsEvent(const model::StarsEvent& row) {
    Value event = Value::object({{"id", row.getId()}});
    // Steps end at the first one whose stars are 0, so a gap in the numbering cuts off what
    // follows.
    for (int step = 1; starsOfStep(row.getData(), step) != 0; ++step) {
        const model::ItemList rolled = roll(dropWithId(model::numbered(row.getData(), "drop_", step)));
        // One entry of the roll is kept per step. An empty roll leaves the step without a reward,
        // but its stars still count.
        if (!rolled.empty()) {
            event.set(fmt::format("rwrd_{}", step), model::Items::getItemsForServer({rolled.front()}));
        }
        event.set(fmt::format("st_{}", step), starsOfStep(row.getData(), step));
    }
    return event.set("stars_got", 0);
}

/// 0 when none is crossed.
int lowestStepCrossed(const Value& event, int starsBefore, int starsAfter) {
    for (int step = 1; starsOfStep(event, step) != 0; ++step) {
        // Starting exactly on a step does not cross it again. With steps at 10, 20 and 30, going
        // from 5 to 25 gives 1, and from 10 to 25 gives 2.
        if (starsBefore < starsOfStep(event, step) && starsAfter >= starsOfStep(event, step)) {
            return step;
        }
    }
    return 0;
}

} // namespace

Value* getStarsEvent(Transaction& action, int lastCompletedId) {
    Value& user = action.state().getUser();
    if (!user[DataName::STARS_EVENT].isObject()) {
        // None only when the design has no stars events, and then the player has none either.
        const model::StarsEvent* next = design().getStarsEvents().getNextAvailable(lastCompletedId);
        if (!next) {
            return nullptr;
        }
        user.set(DataName::STARS_EVENT, startStarsEvent(*next));
    }
    return user.find(DataName::STARS_EVENT);
}

void checkStarsEventOnLevelStart(Transaction& action) {
    Value* event = getStarsEvent(action);
    if (!event) {
        return;
    }
    event->erase("rwrd");
    int lastStep = 1;
    while (starsOfStep(*event, lastStep + 1) != 0) {
        ++lastStep;
    }
    // Reaching the last step exactly keeps the event: with a last step of 30, 30 stars stay and 31
    // bring the next one.
    if (event->get("stars_got").toInt() > starsOfStep(*event, lastStep)) {
        // The id is read first because `event` points into the member that is erased next, and
        // must not be used after that.
        const int finishedId = event->get("id").toInt();
        action.state().getUser().erase(DataName::STARS_EVENT);
        getStarsEvent(action, finishedId);
    }
    action.report(DataName::STARS_EVENT);
}

void checkStarsEventOnLevelEnd(Transaction& action, int stars) {
    Value* event = getStarsEvent(action);
    if (!event) {
        return;
    }
    const int before = event->get("stars_got").toInt();
    // Negative stars count as none, and the 64-bit sum cannot overflow before it is clamped.
    const int after = model::clampCount(std::int64_t{before} + std::max(stars, 0));
    event->set("stars_got", after);

    const int step = lowestStepCrossed(*event, before, after);
    // When no step is crossed this looks for number 0, which `startStarsEvent` does not write, so
    // no reward follows.
    const Value& rewardText = model::numbered(*event, "rwrd_", step);
    const auto reward = rewardText.isText() ? model::Items::parseOne(rewardText) : std::nullopt;
    if (reward) {
        giveItem(action, reward->getItem(), reward->getCount());
        event->set("rwrd", rewardText);
    }
    action.report(DataName::STARS_EVENT);
    if (reward) {
        // The step number goes into the answer alone and is not stored with the event.
        action.answer().getUser().edit(DataName::STARS_EVENT).set("rwrd_step", step);
    }
}

} // namespace rollgrave::server
