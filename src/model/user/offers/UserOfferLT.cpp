/*
 * Runs an offer whose levels must be won against deadlines. The constructor builds the chain from
 * the design row, and update then fills in the deadlines, the entry flag and the reward. The
 * current level and the time left are worked out from that state at each call, while enter and
 * getReward send a query and leave the change of state to the answer.
 */
#include "model/user/offers/UserOfferLT.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "model/ports/Presenter.h"
#include "model/ports/Windows.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

/// The artwork of these offers is numbered from this id on.
constexpr int FIRST_LT_OFFER = 1000;

} // namespace

UserOfferLevelLT::UserOfferLevelLT(int position, int levelId)
    : position_(position), level_(levelId, core::Game::levels().get(levelId)) {}

int UserOfferLevelLT::getTimeLeft() const {
    return position_ == 1 ? UserOffer::NO_COUNTDOWN : secondsUntil(deadline_);
}

UserOfferLT::UserOfferLT(int id) : UserOffer(id, UserOfferType::LEVEL_FOR_TIME) {
    const Offer* design = core::Game::getStaticData().getOffers().getById(getDesignId());
    if (!design) {
        // An offer without a design row stays usable but has no levels, so getCurrentLevel returns
        // null for it.
        core::logE(fmt::format("offer not found {}", id));
        return;
    }
    needEnergy_ = design->getNeedEnergy();
    for (const int levelId : design->getLevelIds()) {
        levels_.emplace_back(static_cast<int>(levels_.size()) + 1, levelId);
    }
}

void UserOfferLT::update(const Value& action) {
    UserOffer::update(action);
    takeField(field(action, "enter"), active_);
    if (const Value& reward = field(action, "rwrd"); reward.truthy()) {
        const std::string list = reward.toText();
        // The taken mark empties the reward but still counts as won. Nothing sets won_ back to
        // false.
        reward_ = list == Offer::REWARD_TAKEN ? std::nullopt : std::optional(Items::parseItemCount(list));
        won_ = true;
    }
    for (UserOfferLevelLT& level : levels_) {
        // The key holds the position in the chain, not the level's own id: the third level of
        // offer 12 reads "lvl:12:3".
        if (const Value& deadline = action[fmt::format("lvl:{}:{}", getId(), level.getId())]; !deadline.isNone()) {
            level.setTime(deadline.toInt64());
        }
    }
}

int UserOfferLT::getTimeLeft() const {
    return canGetReward() ? NO_COUNTDOWN : UserOffer::getTimeLeft();
}

void UserOfferLT::enter(Callback callback) {
    if (active_) {
        notify(callback);
    } else {
        Queries::offerEnter(getId(), AMF::readThen(std::move(callback)));
    }
}

const UserOfferLevelLT* UserOfferLT::getOfferLevelByLevelId(int levelId) const {
    const auto found = std::ranges::find(levels_, levelId, &UserOfferLevelLT::getLevel);
    return found == levels_.end() ? nullptr : &*found;
}

const UserOfferLevelLT* UserOfferLT::getCurrentLevel() const {
    // With deadlines 500, 300 and 0, time 200 gives the second level and time 301 the first. The
    // first level is also the answer when its own deadline has passed.
    const UserOfferLevelLT* current = levels_.empty() ? nullptr : &levels_.front();
    for (const UserOfferLevelLT& level : levels_) {
        if (core::GameTimer::get() > level.getTime()) {
            break;
        }
        current = &level;
    }
    return current;
}

int UserOfferLT::getTimeLeftForCurrentLevel() const {
    const UserOfferLevelLT* level = getCurrentLevel();
    return canGetReward() || !level ? getTimeLeft() : std::min(level->getTimeLeft(), getTimeLeft());
}

void UserOfferLT::getReward() {
    if (!reward_) {
        return;
    }
    // The shared pointer keeps the offer alive until the answer comes, and the list is copied
    // because an update may empty reward_ before the window opens.
    const auto self = std::static_pointer_cast<UserOfferLT>(shared_from_this());
    Queries::getOfferReward(
        getId(), AMF::readIfAccepted([self, reward = *reward_] { Windows::get().showOfferLTWin(self, reward); }));
}

std::string UserOfferLT::getEnterDescription() const {
    return text(fmt::format("offer_enter_desc_{}", getId()), "offer_enter_type_");
}

ClipPtr UserOfferLT::getEnterClip(double scale) const {
    return presenter().draw(
        {Art::Kind::CentredPicture, fmt::format("offers/{}/enter.png", getType().getType()), scale});
}

ClipPtr UserOfferLT::getBackClip() const {
    return presenter().draw({Art::Kind::Symbol, fmt::format("area_back_{}", AREA_ID)});
}

ClipAnimPtr UserOfferLT::getEntranceAnim() const {
    return presenter().animate({Art::Kind::UncachedArmature, "area_entrance_" + artSuffix()});
}

std::string UserOfferLT::artSuffix() const {
    // Design id 1001 gives the number 1; a negative id gives the same artwork.
    return fmt::format("{}_{}", getType().getType(), getDesignId() - FIRST_LT_OFFER);
}

} // namespace rollgrave::model
