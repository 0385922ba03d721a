#pragma once

#include "model/friends/FriendsLoader.h"
#include "model/friends/OtherPlayer.h"

namespace rollgrave::model {

/// Dispatched on the root container after every loading of the friends.
namespace FriendUpdateEvent {
inline constexpr std::string_view UPDATE = "friends data updated";
} // namespace FriendUpdateEvent

/// The player's friends: who plays, who sleeps, who could be invited. Lookups and picks give null for none.
class Friends {
public:
    /// Every gender, for getNotInAppRandom.
    static constexpr int ANY_GENDER = -1;

    /// The first loading starts on the next turn. `onLoad` is called after every completed one.
    explicit Friends(Callback onLoad, Callback onError = {});

    void getFriendsFromSocialNetwork() { loader_.start(); }

    /// The friends who play, in the network's order, then the player, then a null entry for each invite slot.
    const FriendList& getAll() const { return loader_.lists().playing; }
    const FriendList& getNotInApp() const { return loader_.lists().notInApp; }
    int getRealFriendsCount() const { return loader_.realFriendsCount(); }
    /// Searches only the friends who play.
    FriendPtr getById(std::string_view uid) const;
    const FriendPtr& getFake() const { return fake_; }
    const OtherPlayer* getOtherPlayer(const std::string& uid) const;
    std::vector<std::string> getAllFriendsToSendRequest() const;
    FriendList getAllSleeping() const;

    FriendList getNotInAppRandomCount(int count) const;
    /// With `needInApp`, falls back to any friend.
    FriendPtr getNotInAppRandom(int gender, bool needInApp = false) const;
    FriendPtr getInAppRandomFriend() const;
    /// Up to `count` friends, those most worth writing to first: who does not play, who sleeps, then the others.
    /// With `canPost`, leaves out the non-players to whose wall the network would refuse a post.
    FriendList getRandomFriends(int count, bool canPost = false) const;

private:
    FriendsLoader loader_;
    FriendPtr fake_;
    std::map<std::string, OtherPlayer> otherPlayers_;
    Scope scope_;
};

} // namespace rollgrave::model
