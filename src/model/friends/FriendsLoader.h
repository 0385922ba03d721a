#pragma once

#include "engine/runtime/Scope.h"
#include "model/Callbacks.h"
#include "model/friends/Friend.h"

#include <set>

namespace rollgrave::model {

/// The friends of one social user.
struct FriendLists {
    /// After a loading: those whom the game server knows, then a null entry for each invite slot.
    FriendList playing;
    FriendList notInApp;
};

/// Gathers friends in three steps: those who play, the game server's records of them, then those who do not play.
/// A later loading goes on from the pages and records of the earlier ones.
class FriendsLoader {
public:
    /// `onError` hears of a page that cannot be read; the loading ends there.
    FriendsLoader(Callback onLoaded, Callback onError) : onLoaded_(std::move(onLoaded)), onError_(std::move(onError)) {}

    void start();

    /// The lists of the user for whom the last loading started.
    const FriendLists& lists() const { return *lists_; }
    /// How many playing friends the network named.
    int realFriendsCount() const { return realFriendsCount_; }

private:
    void requestPlaying();
    void takePlaying(const social::Profiles& profiles);
    void finishPlaying();
    void requestRecords();
    void startNotInApp();
    void requestNotInApp();
    void takeNotInApp(const social::Profiles& profiles);
    void join();
    /// Counts a failed request; false once too many have failed in a row.
    bool mayRetry();

    Callback onLoaded_;
    Callback onError_;
    std::map<std::string, FriendLists> listsByUser_;
    FriendLists* lists_ = &listsByUser_[""];
    std::set<std::string> askedUids_;
    Value records_ = Value::object();
    int playingPage_ = 1;
    int notInAppPage_ = 1;
    int failures_ = 0;
    int realFriendsCount_ = 0;
    Scope scope_;
};

} // namespace rollgrave::model
