/*
 * Runs the loading as a chain of callbacks in which each answer starts the next request. Pages of
 * playing friends come first, then batches of server records, then pages of non-players, and join
 * finally matches records to friends and reports the end. Page numbers, records and asked uids
 * outlive a single loading, and the failure count is shared by both kinds of page request.
 */
#include "model/friends/FriendsLoader.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/FindShared.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/actions/GeneralActions.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

using social::Social;

constexpr int MAX_FAILURES_IN_A_ROW = 5;
constexpr std::size_t UIDS_PER_QUERY = 50;

bool isListed(const FriendList& list, const std::string& uid) {
    return findShared(list, [&uid](const Friend& known) { return known.getUid() == uid; }) != nullptr;
}

// Keeps uids unique within a list, as repeated loadings add to the same one.
void addOnce(FriendList& list, const social::Profile& profile, bool inApp) {
    if (!isListed(list, profile.uid())) {
        list.push_back(std::make_shared<Friend>(profile, inApp));
    }
}

bool canAskNetwork() {
    const auto adapter = Social::adapter();
    return !core::BUILD_MOBILE() ||
           (core::Game::hasNetwork() && adapter && !adapter->serverUid().empty() && !adapter->serverAuthKey().empty());
}

} // namespace

void FriendsLoader::start() {
    // Entries of a std::map stay in place when others are added, so this pointer remains valid
    // after a change of user.
    lists_ = &listsByUser_[Social::uid()];
    canAskNetwork() ? requestPlaying() : finishPlaying();
}

void FriendsLoader::requestPlaying() {
    const auto onPage = [this](const social::SocialResult& result) {
        if (result.holds<social::Profiles>()) {
            takePlaying(result.profiles());
        } else {
            core::logW("Error on loading friends from sn", "the answer is no page of profiles");
            notify(onError_);
        }
    };
    // The page number moves on only after a success, so a retry asks for the same page. When the
    // retries are used up, the loading goes on with the friends gathered so far.
    Social::request(social::AppFriendsInfo(Social::maxCountFriendsFromNetwork(), playingPage_), scope_.guard(onPage),
                    scope_.guard([this] { mayRetry() ? requestPlaying() : finishPlaying(); }));
}

void FriendsLoader::takePlaying(const social::Profiles& profiles) {
    failures_ = 0;
    ++playingPage_;
    for (const social::Profile& profile : profiles.page) {
        addOnce(lists_->playing, profile, true);
    }
    if (profiles.hasNextPage) {
        requestPlaying();
        return;
    }
    // Counted before finishPlaying adds the player and before join drops friends without a record.
    // The player is left out even if the network listed them.
    realFriendsCount_ =
        static_cast<int>(filterShared(lists_->playing, [](const Friend& other) { return !other.isMe(); }).size());
    finishPlaying();
}

void FriendsLoader::finishPlaying() {
    // The player needs a record as well, so they must be in the list before the records are
    // requested.
    addOnce(lists_->playing, core::Game::getUser().getSocialProfile(), true);
    core::log(fmt::format("start load friends from server. friends count = {}", lists_->playing.size()));
    requestRecords();
}

void FriendsLoader::requestRecords() {
    std::vector<std::string> uids;
    for (const FriendPtr& other : lists_->playing) {
        // Null entries are invite slots left by an earlier loading. With 120 new friends the
        // queries carry 50, 50 and 20 uids, and the next call finds none left and moves on.
        if (other && !askedUids_.contains(other->getUid()) && uids.size() < UIDS_PER_QUERY) {
            uids.push_back(other->getUid());
        }
    }
    if (uids.empty()) {
        startNotInApp();
        return;
    }
    Queries::getFriends(uids, AMF::readInto(scope_.guard([this, uids](const Value& answer) {
                            records_.merge(answer["fids"]);
                            // Marks every uid of the batch, even one for which the answer held no
                            // record; otherwise that uid would be asked for again without end.
                            askedUids_.insert(uids.begin(), uids.end());
                            requestRecords();
                        })));
}

// A phone asks for these friends only until it has some.
void FriendsLoader::startNotInApp() {
    core::BUILD_MOBILE() && !lists_->notInApp.empty() ? join() : requestNotInApp();
}

void FriendsLoader::requestNotInApp() {
    Social::request(social::FriendsInfo(Social::maxCountFriendsFromNetwork(), notInAppPage_),
                    scope_.guard([this](const social::SocialResult& result) { takeNotInApp(result.profiles()); }),
                    scope_.guard([this] { mayRetry() ? startNotInApp() : join(); }));
}

void FriendsLoader::takeNotInApp(const social::Profiles& profiles) {
    failures_ = 0;
    ++notInAppPage_;
    for (const social::Profile& profile : profiles.page) {
        // Runs before join drops friends without a record, so a friend just named as playing is
        // not also listed as a non-player.
        if (!Friend::isFakeUid(profile.uid()) && !isListed(lists_->playing, profile.uid())) {
            addOnce(lists_->notInApp, profile, false);
        }
    }
    profiles.hasNextPage ? requestNotInApp() : join();
}

void FriendsLoader::join() {
    FriendList& playing = lists_->playing;
    // Also removes the null slot of an earlier loading, so the one added below does not pile up.
    // The player stays only if the server sent their record.
    playing = filterShared(playing, [this](const Friend& other) { return records_.has(other.getUid()); });
    for (const FriendPtr& other : playing) {
        other->loadFromServer(records_[other->getUid()]);
    }
    if (Social::network() != "dgs") {
        playing.push_back(nullptr);
    }
    notify(onLoaded_);
}

bool FriendsLoader::mayRetry() {
    // Four failures in a row allow a retry and the fifth does not. The count returns to 0 only
    // when a page arrives, so after giving up on playing friends a first failure for non-players
    // ends that step at once.
    if (++failures_ < MAX_FAILURES_IN_A_ROW) {
        return true;
    }
    core::logW("Warning! Can't get friends.");
    return false;
}

} // namespace rollgrave::model
