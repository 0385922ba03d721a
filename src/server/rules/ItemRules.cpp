/*
 * Changes and reports item counts, keeping the stored count, the noted change and the answer in
 * step. Ordinary items pass through `addCount`, while the energy item is turned over to the energy
 * rules, which store it as a time and a bonus. `drop` rolls a list and `dropItems` grants it entry
 * by entry, so a reward ends up both in the player's counts and in the answer.
 */
#include "server/rules/ItemRules.h"

#include "server/rules/Design.h"
#include "server/rules/EnergyRules.h"

namespace rollgrave::server {
namespace {

bool isEnergy(const model::Item* item) {
    // The null check matters when the design has no energy item: a null item would otherwise equal
    // it.
    return item && item == design().getItems().getEnergy();
}

/// Adds to the count of an item that is not the energy, which `counts` stores, and gives the count that it leaves.
int addCount(Transaction& action, Value& counts, const model::Item& item, std::int64_t count) {
    Value& stored = counts.edit(item.getId());
    const int before = model::clampCount(stored.toInt64());
    // Summed in 64 bits before the clamp. The change noted is the one that took place, not the one
    // asked for: 3 held and -5 asked leaves 0 and notes -3.
    const int after = model::clampCount(before + count);
    stored = after;
    action.noteChange(item.getId(), after - before);
    return after;
}

} // namespace

int getItemCount(const Transaction& action, const model::Item* item) {
    return item ? model::clampCount(action.user()[DataName::ITEMS][item->getId()].toInt64()) : 0;
}

int getOwnedCount(const Transaction& action, const model::Item* item) {
    return isEnergy(item) ? getEnergy(action) : getItemCount(action, item);
}

void addItem(Transaction& action, const model::Item* item, std::int64_t count) {
    if (!isEnergy(item)) {
        if (item) {
            addCount(action, action.state().getItems(), *item, count);
        }
    } else if (count < 0) {
        // `delenergy` takes the amount to spend as a positive number, so the sign is turned before
        // the count is narrowed to an int.
        delenergy(action, model::clampCount(-count));
    } else {
        addenergy(action, model::clampCount(count));
    }
}

void removeItem(Transaction& action, const model::Item* item, std::int64_t count) {
    addItem(action, item, -count);
}

void infoItem(Transaction& action, const model::Item* item) {
    if (isEnergy(item)) {
        infoEnergy(action);
    } else if (item) {
        action.answer().getItems().set(item->getId(), getItemCount(action, item));
    }
}

void giveItem(Transaction& action, const model::Item* item, std::int64_t count) {
    if (item && !isEnergy(item)) {
        action.answer().getItems().set(item->getId(), addCount(action, action.state().getItems(), *item, count));
        return;
    }
    // Energy or null arrives here, and both calls do nothing for null.
    addItem(action, item, count);
    infoItem(action, item);
}

model::ItemList roll(const model::Drop* drop) {
    return drop ? drop->getDrop().value_or(model::ItemList()) : model::ItemList();
}

void dropItems(Transaction& action, const model::ItemList& list) {
    // Each container is found at the first entry that writes to it, which is when `giveItem` would make it, and then
    // kept: nothing that the entries do replaces one.
    Value* answered = nullptr;
    Value* stored = nullptr;
    Value* dropped = nullptr;
    for (const model::ItemCount& entry : list) {
        // A roll can therefore not take anything away, and a list without positive counts leaves
        // the answer untouched.
        if (entry.getCount() <= 0) {
            continue;
        }
        const model::Item* item = entry.getItem();
        if (isEnergy(item)) {
            // Energy is answered as fields of the user, not as an entry among the items.
            giveItem(action, item, entry.getCount());
        } else {
            answered = answered ? answered : &action.answer().getItems();
            stored = stored ? stored : &action.state().getItems();
            answered->set(item->getId(), addCount(action, *stored, *item, entry.getCount()));
        }
        dropped = dropped ? dropped : &action.answer().getDrop();
        Value& total = dropped->edit(item->getId());
        // Sums what was granted, not what is held: entries of 3 and 2 for one item show 5, even if
        // the stored count hit its ceiling.
        total = model::clampCount(total.toInt64() + entry.getCount());
    }
}

void drop(Transaction& action, const model::Drop* reward) {
    dropItems(action, roll(reward));
}

} // namespace rollgrave::server
