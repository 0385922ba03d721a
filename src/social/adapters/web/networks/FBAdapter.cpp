/*
 * Turns the game's social commands into calls to the Facebook page and routes the answers back.
 * Queries go through graph and dialogs through showDialog, both as numbered calls whose handler
 * receives the answer. Purchases work differently: the command is parked in payment_ or
 * subscription_, the page is called without a handler, and a later onPayment or
 * onSubscriptionPayment report answers it. Two friend queries keep state between commands, a
 * cursor for invitable friends and a list of ids for friends who play. A flag fixed at
 * construction picks the route for both.
 */
#include "social/adapters/web/networks/FBAdapter.h"

#include "engine/base/Encoding.h"
#include "social/Social.h"
#include "social/Utils.h"
#include "social/adapters/common/FacebookFormats.h"
#include "social/adapters/web/kit/FriendsPager.h"

#include <fmt/format.h>

namespace rollgrave::social {

namespace {

constexpr Portal FACEBOOK_CANVAS{
    .name = "FB",
    .answers = AnswerRule::Any,
    .profile = FacebookFormats::PROFILE,
    .referrer = "owner_id",
};

// Has no leading or trailing separator, so a caller puts the "?" or "&" around it itself.
constexpr std::string_view GRAPH_FIELDS = "fields=id,first_name,last_name,picture.width(128).height(128),email";

// The page takes these by position, so their order is part of the contract. Payment may append
// further arguments after the fifth.
Value purchaseArguments(const PurchaseAction& purchase) {
    return Value::array({purchase.pid, purchase.amt, purchase.pname, purchase.xbank, purchase.pdesc});
}

} // namespace

// The version is read through parameter(), because startParameters has already been moved into the
// base when the flag is initialised.
FBAdapter::FBAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, FACEBOOK_CANVAS, std::move(startParameters)), usesNewerQueries_(!parameter("ver").empty()) {
    // Payment, promo payment and mobile payment share payment_, so this listener serves the three
    // of them, and a newer one displaces an older one. Subscriptions have their own slot and do
    // not compete with them.
    answerValueOn("onPayment", payment_);
    answerValueOn("onSubscriptionPayment", subscription_);
    addActionsHandlers({
        handlerOf<Payment>(&FBAdapter::payment),
        handlerOf<Subscription>(&FBAdapter::subscription),
        handlerOf<SocialRequest>(&FBAdapter::socialRequest),
        handlerOf<SocialRequestDelete>(&FBAdapter::socialRequestDelete),
        handlerOf<FBViralGraph>(&FBAdapter::opengraph),
        handlerOf<FBScoreApi>(&FBAdapter::scoreApi),
        handlerOf<FBCreditCardPromoOffer>(&FBAdapter::promoPayment),
        handlerOf<FBMobilePricepoints>(&FBAdapter::getMobilePricepoints),
        handlerOf<FBMobilePayment>(&FBAdapter::mobilePayment),
    });
}

// Without "commun" the result is empty. With "communpage" as game and "commun" as 42, the link
// ends in /pages/game/42.
std::string FBAdapter::communityURL() const {
    const std::string id = parameter("commun");
    return id.empty() ? "" : SiteLink{"portals.facebookSite", "{}/pages/{}"}.toPath(parameter("communpage") + "/" + id);
}

void FBAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    FacebookFormats::completeProfile(fields, record);
}

void FBAdapter::graph(const std::string& path, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    callNumbered("api", Value::array({path}), wrapper, std::move(handler));
}

// The path starts at the "?" because the ids are a parameter here, not a node such as "me".
void FBAdapter::getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper,
                            AnswerHandler handler) {
    graph(fmt::format("?ids={}&{}", joinIds(ids), GRAPH_FIELDS), wrapper, std::move(handler));
}

void FBAdapter::showDialog(Value dialog, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    callNumbered("ui", Value::array({std::move(dialog)}), wrapper, std::move(handler));
}

void FBAdapter::userInfo(const SocialActionWrapper& wrapper) {
    graph(fmt::format("me?{}", GRAPH_FIELDS), wrapper, asPlayer());
}

void FBAdapter::users(const SocialActionWrapper& wrapper) {
    getProfiles(wrapper.action<Users>().uids, wrapper, asUsers());
}

// The older query pages by limit and offset. A zero count or page leaves its parameter out of the
// path.
void FBAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    if (usesNewerQueries_) {
        friendsInfoV2(wrapper);
        return;
    }
    const auto& command = wrapper.action<FriendsInfo>();
    std::string path = fmt::format("me/friends?{}&", GRAPH_FIELDS);
    if (command.count != 0) {
        path += fmt::format("limit={}&", command.count);
    }
    if (command.page != 0) {
        path += fmt::format("offset={}", offsetOfPage(command));
    }
    // A full page is taken to have a successor: with a count of 20, 20 profiles promise another
    // page and 13 do not. With a count of 0 there is no limit to compare with, so no further page
    // is promised.
    graph(path, wrapper, [this, count = command.count](const Value& answer) {
        const std::vector<Profile> page = profilesIn(answer["data"]);
        return Profiles{page, count > 0 && std::ssize(page) >= count};
    });
}

// Pages are walked by cursor, so the command's page number is ignored and only its count is used.
// The cursor moves when an answer arrives; a second command sent before that would ask for the
// same page again.
void FBAdapter::friendsInfoV2(const SocialActionWrapper& wrapper) {
    std::string path = "me/invitable_friends?";
    if (const int count = wrapper.action<FriendsInfo>().count; count != 0) {
        path += fmt::format("limit={}", count);
    }
    if (!lastCursor_.empty()) {
        path += "&after=" + lastCursor_;
    }
    graph(path, wrapper, [this](const Value& answer) {
        const std::vector<Profile> page = profilesIn(answer["data"]);
        // The cursor is kept only while the answer names a next page. After the last page it
        // becomes empty, so the following command starts from the beginning again.
        lastCursor_ = answer["paging"]["next"].truthy() ? answer["paging"]["cursors"]["after"].textOr() : "";
        return Profiles{page, !lastCursor_.empty()};
    });
}

void FBAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    if (usesNewerQueries_) {
        // One request asks for up to 10000 friends, which is why no next page is reported and the
        // command's paging is not used.
        graph(fmt::format("me/friends?limit=10000&{}", GRAPH_FIELDS), wrapper, asPage(false, "data"));
    } else if (appFriends_) {
        answerAppFriendsPage(wrapper);
    } else {
        loadAppFriendIds(wrapper);
    }
}

// Fetches the ids once, then answers the command that caused it from the new list. Later commands
// page through that list without another query.
void FBAdapter::loadAppFriendIds(const SocialActionWrapper& wrapper) {
    // The uid is put into the query text without quotes, so it must consist of digits only. An
    // empty uid or one like 12a4 fails the command before anything is sent.
    if (uid().empty() || uid().find_first_not_of("0123456789") != std::string::npos) {
        wrapper.onError(SocialError::SocialNetworkError("the player's uid is no number"));
        return;
    }
    // Marks the fetch as under way. A command that arrives meanwhile finds an empty list and is
    // answered with an empty page instead of starting a second query.
    appFriends_.emplace();
    const std::string query = fmt::format(
        "SELECT uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1={}) AND is_app_user = 1", uid());
    graph("fql?q=" + Utils::escape(query), wrapper, [this, wrapper](const Value& answer) {
        // The marker goes before the answer is checked, so a rejected answer leaves no list behind
        // and the next command queries again.
        appFriends_.reset();
        requireOfAnswer(answer["data"].isArray());
        appFriends_.emplace();
        for (const auto& [index, row] : answer["data"]) {
            appFriends_->push_back(row["uid"].toText());
        }
        answerAppFriendsPage(wrapper);
    });
}

// Needs appFriends_ to be set, since it is dereferenced unchecked. With 50 ids and a count of 20,
// the pages of 20, 20 and 10 each promise another and the fourth is empty; with 15 ids no further
// page is promised.
void FBAdapter::answerAppFriendsPage(const SocialActionWrapper& wrapper) {
    const auto& command = wrapper.action<AppFriendsInfo>();
    const std::vector<std::string> ids = idsOnPage(*appFriends_, command);
    if (command.count <= 0 || ids.empty()) {
        wrapper.onComplete(Profiles());
    } else {
        // Also the last page may promise another: the caller stops at the first empty one.
        getProfiles(ids, wrapper, asPage(std::ssize(*appFriends_) >= command.count));
    }
}

// The query is narrowed to the one community, so a truthy first row is enough for a yes.
void FBAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    graph("me/likes?target_id=" + percentEncode(parameter("commun")), wrapper,
          [](const Value& answer) { return answer["data"][0].truthy(); });
}

void FBAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    Value feed = FacebookFormats::feed(post);
    if (!post.uid.empty()) {
        feed.set("to", post.uid);
    }
    showDialog(std::move(feed), wrapper);
}

void FBAdapter::invite(const SocialActionWrapper& wrapper) {
    const auto& invitation = wrapper.action<Invite>();
    Value dialog = Value::object({{"method", "apprequests"},
                                  {"message", invitation.message},
                                  {"data", invitation.params["request_key"]},
                                  {"filters", Value::array({"app_non_users"})}});
    // The recipient is optional; without it the dialog carries only the filter for people who do
    // not have the application.
    if (invitation.params["to"].truthy()) {
        dialog.set("to", invitation.params["to"]);
    }
    // Replaces the default flag handler, so that the command receives the dialog's answer itself.
    // An answer of none does not complete the command.
    showDialog(std::move(dialog), wrapper, [wrapper](const Value& answer) {
        if (!answer.isNone()) {
            wrapper.onComplete(answer);
        }
    });
}

void FBAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    showDialog(Value::object({{"method", "apprequests"},
                              {"message", request.message},
                              {"data", request.requestKey},
                              {"to", request.uid}}),
               wrapper);
}

void FBAdapter::socialRequestDelete(const SocialActionWrapper& wrapper) {
    const Value requests = Value::object({{"reqId", Value::arrayOf(wrapper.action<SocialRequestDelete>().reqId)}});
    callNumbered("delReq", Value::array({requests}), wrapper, AnswerHandler::asFlag());
}

// The story's address is built on "ogurl", so a value without a usable web address fails the
// command before the page is called. The call itself has no handler, and sending it does not
// answer the command here.
void FBAdapter::opengraph(const SocialActionWrapper& wrapper) {
    const auto& story = wrapper.action<FBViralGraph>();
    const std::string objectPages = webAddressIn(flashVars_["ogurl"]);
    if (objectPages.empty()) {
        wrapper.onError(SocialError::UnknownError("\"ogurl\" is not http or https"));
        return;
    }
    const std::string address = FacebookFormats::storyUrl(objectPages, story, Social::network());
    callPage("opengraph", {story.action, story.obj, address, story.mess});
}

void FBAdapter::scoreApi(const SocialActionWrapper& wrapper) {
    callPage("scoreApi", {wrapper.action<FBScoreApi>().score});
}

void FBAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    Value arguments = purchaseArguments(order);
    if (!order.otherParams["ref"].isNone()) {
        // These are positional too, so they are pushed as a group. When "ref" is given, "loc" and
        // "lvl" keep their places even if they are missing, and "ref" is always the eighth
        // argument.
        for (const char* name : {"loc", "lvl", "ref"}) {
            arguments.push(order.otherParams[name]);
        }
    }
    // The command is held before the page is called, so that a report finds it waiting however
    // soon it comes.
    payment_.hold(wrapper);
    callPageWith("payment", arguments);
}

void FBAdapter::subscription(const SocialActionWrapper& wrapper) {
    subscription_.hold(wrapper);
    callPageWith("subscription", purchaseArguments(wrapper.action<Subscription>()));
}

void FBAdapter::promoPayment(const SocialActionWrapper& wrapper) {
    const auto& offer = wrapper.action<FBCreditCardPromoOffer>();
    payment_.hold(wrapper);
    callPage("promoPayment", {offer.pid, offer.pname});
}

void FBAdapter::mobilePayment(const SocialActionWrapper& wrapper) {
    // Fills the fifth position of the page's call; the arguments after it would shift if it were
    // dropped.
    constexpr int QUANTITY = 1;
    const auto& order = wrapper.action<FBMobilePayment>();
    payment_.hold(wrapper);
    callPage("mobilePayment", {order.position, order.pname, order.pdesc, order.amt, QUANTITY, order.pricepointId,
                               order.currencyExchange, order.otherParams});
}

void FBAdapter::getMobilePricepoints(const SocialActionWrapper& wrapper) {
    graph("me?fields=payment_mobile_pricepoints&access_token=" + flashVarsAccessToken(), wrapper,
          [wrapper](const Value& answer) {
              // This handler answers the command itself in both cases, so a failure passes the
              // whole answer along with the error.
              if (!answer.isObject() || answer["error"].truthy()) {
                  wrapper.onError(SocialError("getMobilePricepoints error", answer));
                  return;
              }
              Value byCountry = Value::object();
              for (const auto& [index, pricepoint] : answer["payment_mobile_pricepoints"]["pricepoints"]) {
                  // Points are grouped by country in the order they arrive: US, DE, US gives two
                  // entries under US and one under DE.
                  byCountry.edit(pricepoint["country"].textOr()).push(pricepoint);
              }
              wrapper.onComplete(std::move(byCountry));
          });
}

} // namespace rollgrave::social
