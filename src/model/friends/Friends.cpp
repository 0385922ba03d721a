/*
 * Answers lookups and random picks from the lists that FriendsLoader keeps, copying and filtering
 * them on each call. The playing list also holds the player and null invite slots, so the picks go
 * through realFriends first. After each completed loading the owner's callback runs before the
 * update event is dispatched on the root.
 */
#include "model/friends/Friends.h"

#include "core/Game.h"
#include "core/util/Utils.h"
#include "model/Fields.h"
#include "model/FindShared.h"
#include "model/ports/Screens.h"
#include "model/user/UserData.h"
#include "social/Social.h"

namespace rollgrave::model {

namespace {

/// The list without its invite slots, placeholders and the player.
FriendList realFriends(const FriendList& list) {
    return filterShared(list, [](const Friend& other) { return !other.isFake() && !other.isMe(); });
}

FriendList shuffled(FriendList list) {
    return core::Utils::shuffleArray(list);
}

FriendList atMost(FriendList list, int count) {
    // A negative count becomes 0. Without the clamp it would turn into a huge unsigned number and
    // the whole list would be returned.
    list.resize(std::min<std::size_t>(list.size(), std::max(count, 0)));
    return list;
}

FriendPtr anyOf(const FriendList& list) {
    return core::Utils::getRandom(list).value_or(nullptr);
}

bool acceptsPosts(const Friend& other) {
    const auto adapter = social::Social::adapter();
    return social::Social::canPostToFriends() && adapter && !adapter->isBlockedUser(other.getUid());
}

} // namespace

Friends::Friends(Callback onLoad, Callback onError)
    : loader_(
          [onLoad = std::move(onLoad)] {
              notify(onLoad);
              Screens::get().dispatchOnRoot(std::string(FriendUpdateEvent::UPDATE));
          },
          std::move(onError)),
      fake_(std::make_shared<Friend>(social::Profile({.uid = std::string(Friend::FAKE_UID)}))) {
    const UserData& user = core::Game::getUser();
    // The player is entered from the start, so getOtherPlayer finds them before any friends have
    // loaded.
    otherPlayers_.try_emplace(user.getUid(), user.getSocialProfile());
    // Posted instead of called, so that no loading callback can run before the constructor has
    // returned.
    scope_.post([this] { getFriendsFromSocialNetwork(); });
}

FriendPtr Friends::getById(std::string_view uid) const {
    // Both placeholder uids give the one shared fake friend, whose own uid is FAKE_UID.
    return Friend::isFakeUid(uid) ? fake_
                                  : findShared(getAll(), [uid](const Friend& other) { return other.getUid() == uid; });
}

const OtherPlayer* Friends::getOtherPlayer(const std::string& uid) const {
    const auto found = otherPlayers_.find(uid);
    return found == otherPlayers_.end() ? nullptr : &found->second;
}

std::vector<std::string> Friends::getAllFriendsToSendRequest() const {
    std::vector<std::string> uids;
    // Those who do not play come first, then the real friends who do.
    for (const FriendList& list : {getNotInApp(), realFriends(getAll())}) {
        std::ranges::transform(list, std::back_inserter(uids), &Friend::getUid);
    }
    return uids;
}

FriendList Friends::getAllSleeping() const {
    return filterShared(realFriends(getAll()), [](const Friend& other) { return other.isSleep(); });
}

FriendList Friends::getNotInAppRandomCount(int count) const {
    return atMost(shuffled(getNotInApp()), count);
}

FriendPtr Friends::getNotInAppRandom(int gender, bool needInApp) const {
    const FriendList candidates = filterShared(
        getNotInApp(), [gender](const Friend& other) { return gender == ANY_GENDER || other.getGender() == gender; });
    // The fallback ignores the gender asked for. As getRandomFriends puts non-players first, it
    // can still return one of the other gender before it turns to a friend who plays.
    return anyOf(candidates.empty() && needInApp ? getRandomFriends(1) : candidates);
}

FriendPtr Friends::getInAppRandomFriend() const {
    return anyOf(realFriends(getAll()));
}

FriendList Friends::getRandomFriends(int count, bool canPost) const {
    // The posting test covers this group alone; the playing friends added below are not checked.
    FriendList picks = filterShared(shuffled(realFriends(getNotInApp())),
                                    [canPost](const Friend& other) { return !canPost || acceptsPosts(other); });
    FriendList playing = shuffled(realFriends(getAll()));
    // Moves the sleepers to the front and keeps the shuffled order within both groups. With 2
    // non-players, 1 sleeper and 4 others, a count of 5 gives both non-players, the sleeper and 2
    // random others.
    std::ranges::stable_partition(playing, &Friend::isSleep);
    picks.insert(picks.end(), playing.begin(), playing.end());
    return atMost(std::move(picks), count);
}

} // namespace rollgrave::model
