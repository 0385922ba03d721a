/*
 * Keeps the ball skin in use and sends the requests to select or unlock one. Ownership is not
 * stored here: a ball is open when the user's items hold at least one of it. Neither request sets
 * the active ball itself; that changes in update, which also tells listeners.
 */
#include "model/user/rewards/UserBalls.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/log/Log.h"
#include "model/controllers/GameChecks.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

// The default ball is in use until an update names another. The item table must be loaded before
// this object is built.
UserBalls::UserBalls() : activeBall_(core::Game::getStaticData().getItems().getByModelId(ItemModel::DEFAULT_BALL)) {}

// A missing "active_ball" means no change, and an unknown id is logged while the old ball stays.
void UserBalls::update(const Value& balls) {
    const Value& id = balls["active_ball"];
    if (id.isNone()) {
        return;
    }
    const Item* ball = core::Game::getStaticData().getItems().getById(id.toInt());
    if (!ball) {
        core::logE("item not found " + id.toText());
    } else if (ball != activeBall_) {
        // Set before the event is sent, so that listeners calling getActiveBall get the new ball.
        activeBall_ = ball;
        core::Game::getInstance().dispatchEventWith(core::UserDataEvent::CHANGE_ACTIVE_BALL);
    }
}

bool UserBalls::isBallOpened(const Item* ball) const {
    return core::Game::getUser().getItems().getCount(ball) > 0;
}

// False for a null group and for one without balls, since all_of holds on an empty range.
bool UserBalls::isSomeBallToUnlock(const BallGroup* group) const {
    return group && !std::ranges::all_of(group->getBalls(), [this](const Item* ball) { return isBallOpened(ball); });
}

// One group must be both affordable and incomplete; money for a finished group does not count.
// Without the checks service the answer is false.
bool UserBalls::canOpenNew() const {
    const auto& checks = core::Game::services().checks;
    return checks &&
           std::ranges::any_of(core::Game::getStaticData().getBallGroups().getAll(), [&](const BallGroup& group) {
               return checks->price(group.getUnlockPrice(), false) && isSomeBallToUnlock(&group);
           });
}

void UserBalls::selectBall(const Item* ball, Callback callback) {
    if (isBallOpened(ball)) {
        Queries::selectBall(ball->getId(), AMF::readThen(std::move(callback)));
    }
}

// When the group is null or cannot be paid for, no request is sent and the callback does not run,
// so a caller must not wait for it.
void UserBalls::unlockBall(const BallGroup* group, std::function<void(int ballId)> callback) {
    if (group && core::Game::getChecks().enaughItem(group->getUnlockPrice())) {
        Queries::unlockBall(group->getId(), [callback = std::move(callback)](const Value& answer) {
            // The answer goes through AMF::read before the callback runs, and the ball id is taken
            // from what that returns.
            notify(callback, AMF::read(answer)["new_ball"].toInt());
        });
    }
}

} // namespace rollgrave::model
