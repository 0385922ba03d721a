/*
 * Draws the winning slot of a wheel and finds its prize by a name built from wheel and slot. The
 * slot goes into the answer as "win_slot"; only the prize wheel also passes the drop to `drop`, in
 * the same transaction.
 */
#include "server/rules/WheelRules.h"

#include "engine/runtime/Runtime.h"
#include "model/user/rewards/UserWheel.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

namespace rollgrave::server {
namespace {

using model::UserWheel;

// Wheel 2 and slot 3 give "drop_lottery2_slot_3".
const model::Drop* dropOfSlot(int wheel, int slot) {
    return dropNamed(fmt::format("drop_lottery{}_slot_{}", wheel, slot));
}

int drawSlot(Transaction& action) {
    const int slot = runtime().random().integer(1, UserWheel::ITEMS_COUNT);
    action.answer().root().set("win_slot", slot);
    return slot;
}

} // namespace

Value listWheels() {
    Value wheels = Value::array();
    for (const int wheel : {UserWheel::BALLS, UserWheel::PRIZE_IN_GAME}) {
        Value& slots = wheels.edit(wheel) = Value::array();
        for (int slot = 1; slot <= UserWheel::ITEMS_COUNT; ++slot) {
            // A slot with no drop gets no entry, and later slots keep their own numbers.
            if (const model::Drop* prize = dropOfSlot(wheel, slot)) {
                slots.set(slot, prize->getId());
            }
        }
    }
    return wheels;
}

void spinBallsWheel(Transaction& action) {
    drawSlot(action);
}

void spinPrizeWheel(Transaction& action) {
    drop(action, dropOfSlot(UserWheel::PRIZE_IN_GAME, drawSlot(action)));
}

} // namespace rollgrave::server
