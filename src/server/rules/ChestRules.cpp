/*
 * Decides what chests hold: a skin entry in a drop's list is swapped for a ball that the player
 * lacks, and the dealt list is returned or stored in the key chests. Both ways run through
 * `dealWithBalls`, which has `findBall` try ball groups in order of preference by way of
 * `getRandomBall`. Item counts are read here but not changed, so granting a dealt ball is left to
 * others. The daily chests are separate and get just their times.
 */
#include "server/rules/ChestRules.h"

#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

#include <map>

namespace rollgrave::server {
namespace {

constexpr int SPECIAL_BALL_GROUP = 3;
constexpr std::string_view EPIC_SKIN = "epic_skin";
constexpr std::string_view COMMON_SKIN = "common_skin";

/// The model id of a skin, and the ball groups that are tried for it.
using SkinGroups = std::map<std::string_view, std::vector<int>>;

const model::Item* findBall(const Transaction& action, const std::vector<int>& groupIds) {
    for (const int id : groupIds) {
        if (const model::Item* ball = getRandomBall(action, design().getBallGroups().getById(id))) {
            return ball;
        }
    }
    return nullptr;
}

model::ItemList dealWithBalls(const Transaction& action, model::ItemList list, const SkinGroups& skins) {
    core::Utils::shuffleArray(list);
    // Copied before the loop rewrites `list`, so a fallback is drawn from the original entries
    // that are not skins. With a skin, A and B and no ball lacking, the result holds A or B twice.
    // A list of nothing but skins keeps them as they are.
    model::ItemList others = list;
    std::erase_if(others, [&](const model::ItemCount& entry) { return skins.contains(entry.getItem()->getModelId()); });
    for (model::ItemCount& entry : list) {
        const auto skin = skins.find(entry.getItem()->getModelId());
        if (skin == skins.end()) {
            continue;
        }
        if (const model::Item* ball = findBall(action, skin->second)) {
            // The skin's own count is dropped: one entry becomes one ball.
            entry = {ball, 1};
        } else {
            entry = core::Utils::getRandom(others).value_or(entry);
        }
    }
    return list;
}

} // namespace

const model::Item* getRandomBall(const Transaction& action, const model::BallGroup* group) {
    if (!group) {
        return nullptr;
    }
    const auto isLacking = [&action](const model::Item* ball) { return ball && getItemCount(action, ball) == 0; };
    const std::vector<int>& sequence = core::Settings::get().BALLS_SEQUENCE;
    if (group->getId() == SPECIAL_BALL_GROUP && !sequence.empty()) {
        // The sequence alone decides here. With ids 7 and 9 and ball 7 owned, 9 is dealt; with
        // both owned the result is null, and the group's own balls are not tried.
        for (const int id : sequence) {
            if (const model::Item* ball = design().getItems().getById(id); isLacking(ball)) {
                return ball;
            }
        }
        return nullptr;
    }
    std::vector<const model::Item*> lacking;
    std::ranges::copy_if(group->getBalls(), std::back_inserter(lacking), isLacking);
    return core::Utils::getRandom(lacking).value_or(nullptr);
}

bool isSkin(const model::Item& item) {
    return item.getModelId() == EPIC_SKIN || item.getModelId() == COMMON_SKIN;
}

model::ItemList getRealDrop(const Transaction& action, const model::Drop* drop) {
    return dealWithBalls(action, roll(drop), {{EPIC_SKIN, {SPECIAL_BALL_GROUP, 2, 1}}, {COMMON_SKIN, {1, 2}}});
}

void resetChestsForKeys(Transaction& action) {
    const model::Drop* prizes = dropNamed("drop_chest");
    if (!prizes) {
        return;
    }
    // Replaced as a whole, and after the check above, so that a missing drop leaves the old chests
    // standing.
    Value& chests = action.state().getChests() = Value::object();
    int index = 0;
    // Each entry of the drop is dealt, not one roll of it. COMMON_SKIN is not in this map, so it
    // counts as an ordinary entry.
    for (const model::ItemCount& prize :
         dealWithBalls(action, prizes->getItems(), {{EPIC_SKIN, {SPECIAL_BALL_GROUP}}})) {
        chests.set(fmt::format("it_{}", index), model::Items::getItemsForServer({prize}));
        chests.set(fmt::format("open_{}", index++), 0);
    }
}

void checkDailyChests(Transaction& action) {
    if (action.user().has(DataName::DAILY_CHESTS)) {
        return;
    }
    if (const model::DailyChest* epic = expected(design().getDailyChests().getChest2(), "daily chest", 2)) {
        Value& chests = action.state().getDailyChests();
        chests.edit("chest1").set("tm", 0);
        chests.edit("chest2").set("tm", action.now() + epic->getTimeToFree());
    }
}

} // namespace rollgrave::server
