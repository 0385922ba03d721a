/*
 * Resolves the drop ids of the two wheels into the items that their slots show, and picks a wheel
 * by advert kind.
 */
#include "model/user/rewards/UserWheel.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/tables/StaticData.h"
#include "model/user/ads/UserAdType.h"

namespace rollgrave::model {

namespace {

// Absent ids leave the wheel as it was.
void takeSlots(const Value& dropIds, ItemList& slots) {
    if (dropIds.isNone()) {
        return;
    }
    slots.clear();
    for (const auto& [slot, dropId] : dropIds) {
        const Drop* drop = core::Game::getStaticData().getDrops().resolve(dropId);
        const ItemList items = drop ? drop->getItems() : ItemList();
        // Skipping the slot instead would shift those after it: with slot 2 left out, slot 3's
        // prize would stand in place 2.
        if (items.empty()) {
            core::logE("no prize in wheel slot " + slot);
            slots.clear();
            return;
        }
        // A slot shows one item, so just the first of the drop is taken.
        slots.push_back(items.front());
    }
}

} // namespace

void UserWheel::update(const Value& wheel) {
    takeSlots(wheel[BALLS], balls_);
    takeSlots(wheel[PRIZE_IN_GAME], prizes_);
}

const ItemList& UserWheel::getItemsByType(int advertKindId) const {
    return advertKindId == UserAdType::ADD_BALLS_START.getId() ? balls_ : prizes_;
}

} // namespace rollgrave::model
