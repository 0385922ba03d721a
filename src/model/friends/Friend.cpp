/*
 * Merges the game server's record into a friend's network profile and answers questions from the
 * result. Placeholder friends get translated names instead of profile ones, and item counts come
 * from the map that update fills.
 */
#include "model/friends/Friend.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/text/Localization.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

namespace {

constexpr int SECONDS_UNTIL_ASLEEP = 3 * 86400;

} // namespace

void Friend::update(const Value& record, const Value& frdata) {
    takeField(record["rt"], lastActiveTime_);
    takeField(record["frcnt"], friendsCount_);
    if (profile_.fname().empty()) {
        profile_.setFName(record["un"].textOr());
    }
    if (profile_.photoSmall().empty()) {
        profile_.setPhotoSmall(record["avatar"].textOr());
    }
    // The bonus is open when the field is absent. With frdata given, the record's own field is
    // ignored: a record with a bonus and an frdata without one leaves the bonus open.
    bonus_ = (frdata.isNone() ? record : frdata)["bonus"].isNone();
    for (const auto& [itemId, count] : record["items"]) {
        // Overwrites the count of each item named; items that the record leaves out keep their
        // earlier count.
        items_[parseId(itemId)] = count.toInt();
    }
}

std::string Friend::getName() const {
    return isFake() ? core::tr("fake_name") : profile_.fname();
}

std::string Friend::getLastName() const {
    return isFake() ? core::tr("fake_sname") : profile_.sname();
}

std::string Friend::getFullName() const {
    return getUid() == FAKE_UID ? core::tr("fake_friend_name") : profile_.fname() + " " + profile_.sname();
}

ClipPtr Friend::getAvatar(AvatarRequest request, bool loadBig) const {
    request.url = loadBig ? profile_.photoBig() : profile_.photo();
    return presenter().drawAvatar(request);
}

bool Friend::isMe() const {
    return getUid() == core::Game::getUser().getSocialProfile().uid();
}

int Friend::getItemCount(const Item* item) const {
    // A null item is treated like one the friend does not have and gives 0.
    const auto found = item ? items_.find(item->getId()) : items_.end();
    return found == items_.end() ? 0 : found->second;
}

int Friend::getMoney2() const {
    return getItemCount(core::Game::getStaticData().getItems().getMoneyItem());
}

bool Friend::isSleep() const {
    // The limit is 259200 seconds: at time 1000000 a friend last active at 740800 is asleep, one
    // at 740801 is not. A last active time still at its initial 0 counts as asleep.
    return !woken_ && !isMe() && lastActiveTime_ <= core::GameTimer::get() - SECONDS_UNTIL_ASLEEP;
}

} // namespace rollgrave::model
