/*
 * Holds the contents and the opened state of the key chests as the server reports them. update
 * merges each report into the fixed array, and the queries scan that array in chest order.
 */
#include "model/user/rewards/UserChests.h"

#include "model/Fields.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

void UserChests::update(const Value& chests) {
    for (int index = 0; index < ITEMS_COUNT; ++index) {
        // Fields run from "it_0" to "it_8". An absent one keeps the reward already known, so a
        // report may cover just some chests.
        if (const Value& reward = numbered(chests, "it_", index); !reward.isNone()) {
            chests_[index].reward = Items::parseOne(reward);
        }
        takeField(numbered(chests, "open_", index), chests_[index].opened);
    }
}

bool UserChests::isSomeToOpen() const {
    return !std::ranges::all_of(chests_, &Chest::opened);
}

// The first chest with a ball wins, whether or not it has been opened.
const Item* UserChests::getBestRewardFromChest() const {
    for (const Chest& chest : chests_) {
        if (chest.reward && chest.reward->getItem()->getType() == ItemType::BALLS) {
            return chest.reward->getItem();
        }
    }
    return getReward(0) ? getReward(0)->getItem() : nullptr;
}

void UserChests::resetChests(Callback callback) {
    Queries::resetChestForKeys(AMF::readThen(std::move(callback)));
}

} // namespace rollgrave::model
