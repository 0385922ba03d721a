/*
 * Connects the game's social commands to a multiplayer backend, and its invitations and payments
 * to the hosting page. userInfo() begins a chain in which each step starts the next: authenticate,
 * refresh the client, load the waiting requests, then complete the command with the player. The
 * chain leaves client_ behind, which the user, friend and request commands need. Invitations and
 * payments do without it: their wrappers wait in slots that the page answers.
 */
#include "social/adapters/web/sdk/YHAdapter.h"

#include "core/log/Log.h"
#include "core/log/ObjectLog.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr Portal YAHOO_GAMES{.name = "YH"};

Profile profileOfBackendUser(const YahooBackend::User& user) {
    return Profile({.uid = user.userId,
                    .fname = user.displayName,
                    .photo = webAddressIn(user.avatarUrl),
                    .currency = portalCurrency("USD")});
}

std::vector<Profile> profilesOfBackendUsers(const std::vector<YahooBackend::User>& users) {
    std::vector<Profile> profiles;
    std::ranges::transform(users, std::back_inserter(profiles), profileOfBackendUser);
    return profiles;
}

// The returned callback keeps a view of the line and not a copy, so the text must outlive the
// request. String literals, as passed throughout this file, do.
YahooBackend::FailureCallback logAndFail(std::string_view line, const SocialActionWrapper& wrapper) {
    return [line, wrapper](const Value& error) {
        core::logW(line, toJson(error));
        core::ObjectLog::of(error);
        wrapper.onError(SocialError::SocialNetworkError(error));
    };
}

} // namespace

YHAdapter::YHAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, YAHOO_GAMES, std::move(startParameters)) {
    if (auto* backend = port<YahooBackend>()) {
        // Set here so that it is in force before userInfo() makes the first request.
        backend->setUseSecureApiRequests(true);
    }
    answerValueOn("onPayment", payment_);
    answerValueOn("onInvite", invitation_);
    addActionsHandlers({handlerOf<SocialRequest>(&YHAdapter::socialRequest), handlerOf<Payment>(&YHAdapter::payment)});
}

void YHAdapter::userInfo(const SocialActionWrapper& wrapper) {
    auto* backend = port<YahooBackend>();
    if (!backend) {
        wrapper.onError(SocialError::UnknownError("the portal's backend is missing"));
        return;
    }
    // The wrapper is bound into the success callback and copied into the failure callback, so
    // whichever runs can answer the command. The guard covers the success side, which uses this
    // adapter; the failure side does not touch it.
    backend->authenticate({.gameId = parameter("app_id"),
                           .connectionId = "public",
                           .arguments = Value::object({{"userToken", userToken()}})},
                          scope().guard(std::bind_front(&YHAdapter::onAuthenticated, this, wrapper)),
                          logAndFail("Error getting user info", wrapper));
}

void YHAdapter::onAuthenticated(const SocialActionWrapper& wrapper, std::shared_ptr<YahooBackend::Client> client) {
    core::log("User Info Success");
    client_ = std::move(client);
    const auto onRefreshed = [this, wrapper] {
        userProfile_ = profileOfBackendUser(client_->myProfile());
        // The player is copied into the callback, so the answer does not depend on userProfile_
        // staying the same while the requests load.
        getAppRequests([wrapper, player = *userProfile_] { wrapper.onComplete(player); });
    };
    client_->refresh(scope().guard(onRefreshed), logAndFail("Error refreshing user info", wrapper));
}

// Calls done whether or not the requests could be loaded: they merely supply the referrer, and a
// failure there should not fail the login.
void YHAdapter::getAppRequests(const Callback& done) {
    const auto onRefreshed = [this, done] {
        core::log("Requests from SN");
        const std::vector<YahooBackend::GameRequest> requests = client_->waitingRequests();
        std::int64_t latest = 0;
        for (const YahooBackend::GameRequest& request : requests) {
            // Keeps the sender of the newest invitation. With invitations created at 100, 300 and
            // 200, latest goes 0, 100, 300 and stays, so the second sender wins. Of two with the
            // same time the first is kept. With no invitation in the list, referrer_ keeps its
            // former value.
            if (request.type == "invite" && request.created > latest) {
                latest = request.created;
                referrer_ = request.senderUserId;
            }
        }
        // Takes away the whole list, including requests of other types, so that they are not
        // waiting again at the next login. It comes after the loop, which has by then copied the
        // one id it needs.
        client_->removeRequests(requests);
        done();
    };
    client_->refreshRequests(scope().guard(onRefreshed), [done](const Value&) { done(); });
}

// Answers the wrapper itself on failure, so a caller that gets false must just return; a second
// answer would be one too many.
bool YHAdapter::hasClientFor(const SocialActionWrapper& wrapper) const {
    if (!client_) {
        wrapper.onError(SocialError::UnknownError("the player is not logged in"));
        return false;
    }
    return true;
}

void YHAdapter::users(const SocialActionWrapper& wrapper) {
    core::log("getting users info");
    if (hasClientFor(wrapper)) {
        // These callbacks hold the wrapper and not this adapter, so they need no guard.
        client_->loadProfiles(
            wrapper.action<Users>().uids,
            [wrapper](const auto& users) { wrapper.onComplete(profilesOfBackendUsers(users)); },
            logAndFail("Error getting users", wrapper));
    }
}

void YHAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    core::log("getting friends info");
    appFriendsInfo(wrapper);
}

void YHAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    if (hasClientFor(wrapper)) {
        // Answers at once from what the client loaded at its last refresh, without a new request.
        wrapper.onComplete(Profiles{profilesOfBackendUsers(client_->friends())});
    }
}

void YHAdapter::invite(const SocialActionWrapper& wrapper) {
    // Held before the page is called, so that an early answer finds the wrapper.
    invitation_.hold(wrapper);
    callPage("invite", {wrapper.action<Invite>().message});
}

void YHAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    core::log("sending social request");
    if (!hasClientFor(wrapper)) {
        return;
    }
    const auto& request = wrapper.action<SocialRequest>();
    const auto onSent = [wrapper] {
        core::log("social Request Success");
        wrapper.onComplete(true);
    };
    // Kept in a variable because two paths need it: the backend's own failure callback and the
    // catch below.
    const YahooBackend::FailureCallback onError = logAndFail("social Request Failed", wrapper);
    // sendRequest() may throw for a request it cannot send. The catch turns that into the same
    // logged failure as a refusal by the backend, so the command is still answered.
    try {
        client_->sendRequest("socialrequest", Value::object({{"message", request.message}}), splitIds(request.uid),
                             onSent, onError);
    } catch (const std::exception& error) {
        onError(error.what());
    }
}

void YHAdapter::payment(const SocialActionWrapper& wrapper) {
    core::log("initing payment");
    payment_.hold(wrapper);
    callPage("payment", {orderOf(wrapper.action<Payment>())});
}

} // namespace rollgrave::social
