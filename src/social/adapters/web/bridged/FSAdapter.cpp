/*
 * Serves the commands of the Fotostrana portal through its page. Profile commands share
 * getProfiles(), and the friends commands first fetch ids, which a pager then feeds page by page
 * into the same method. Purchases, requests to a named player and the membership check leave their
 * wrapper in a slot, to be answered by a page event or, for membership, by the API's reply too.
 */
#include "social/adapters/web/bridged/FSAdapter.h"

#include "engine/base/Text.h"

namespace rollgrave::social {

namespace {

constexpr Portal FOTOSTRANA{
    .name = "FS",
    .answers = AnswerRule::Response,
    .profile = {.uid = "user_id",
                .fname = "user_name",
                .sname = "user_lastname",
                .gender = {"gender", "m", "f"},
                .url = "user_link",
                .photo = "photo_small",
                .photoBig = "photo_big",
                .photoSmall = "photo_big",
                .bday = "birthday",
                .lang = "ru"},
    .referrer = "optParams",
    .community = {"portals.fotostranaSite", "{}/community/{}"},
};

/// Higher access ids are those of outsiders.
constexpr int LAST_MEMBER_ACCESS_ID = 4;

} // namespace

FSAdapter::FSAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, FOTOSTRANA, std::move(startParameters)) {
    // Ties each page event to the slot whose command it answers. The slots are members, so they
    // are already built when the constructor's body passes them on.
    answerFlagOn("onPayment", payment_);
    answerFlagOn("onRequest", request_);
    answerFlagOn("onIsMember", membership_);
    // Unlike the other commands, these two override no method of the base class, so their handlers
    // have to be registered.
    addActionsHandlers({handlerOf<Payment>(&FSAdapter::payment), handlerOf<SocialRequest>(&FSAdapter::socialRequest)});
}

void FSAdapter::getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper,
                            AnswerHandler handler) {
    constexpr std::string_view FIELDS = "user_name,user_lastname,user_link,sex,birthday,photo_small,photo_big";
    // The ids travel as one text: 5 and 7 become "5,7".
    api("User.getProfiles", Value::object({{"userIds", join(ids, ",")}, {"fields", FIELDS}}), wrapper,
        std::move(handler));
}

void FSAdapter::userInfo(const SocialActionWrapper& wrapper) {
    const std::string id = uidAskedBy(wrapper);
    getProfiles({id}, wrapper, asPlayer(id));
}

void FSAdapter::users(const SocialActionWrapper& wrapper) {
    getProfiles(wrapper.action<Users>().uids, wrapper, asUsers());
}

void FSAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    // The lambda captures by reference, so it may only run while this call lasts; the same holds
    // for appFriendsInfo().
    friends_.answer(wrapper,
                    [&](const AnswerHandler& onIds) { api("User.getFriends", Value::object(), wrapper, onIds); });
}

void FSAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    appFriends_.answer(wrapper, [&](const AnswerHandler& onIds) {
        api("User.getAppFriends", Value::object({{"appId", parameter("app_id")}}), wrapper, onIds);
    });
}

void FSAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    Value event = Value::object({{"text", post.body}, {"imgUrl", post.image}});
    // Without parameters the member is left out altogether instead of being sent as none.
    if (!post.params.isNone()) {
        event.set("linkParams", post.params);
    }
    api("postUserEventOnWall", std::move(event), wrapper);
}

void FSAdapter::invite(const SocialActionWrapper& wrapper) {
    callPage("client.event", {"invite"});
    // No reply is waited for: the command completes at once, with a list of one empty text.
    wrapper.onComplete(Value::array({""}));
}

void FSAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    // Checked before hold(), so that no command is left in the slot when there is no page to
    // answer it.
    if (!hasPageFor(wrapper)) {
        return;
    }
    membership_.hold(wrapper);
    api("Community.getMemberInfo", Value::object({{"communityId", parameter("commun")}}), wrapper,
        [this](const Value& member) {
            // Access id 4 still makes a member and 5 does not; an empty answer means no
            // membership. The result goes through the slot, not straight to the wrapper, because
            // the onIsMember event may answer the same command.
            membership_.complete(member.truthy() && member["access_id"].toInt() <= LAST_MEMBER_ACCESS_ID);
        });
}

void FSAdapter::payment(const SocialActionWrapper& wrapper) {
    // The slot goes along because the outcome is reported by the onPayment event.
    openPurchase("payment", wrapper, payment_);
}

void FSAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    if (request.uid.empty()) {
        callPage("request", {request.message});
    } else {
        // Held before the page is called, so that an onRequest event finds the command waiting
        // even if it comes at once.
        request_.hold(wrapper);
        callPage("request", {request.message, request.uid});
    }
}

} // namespace rollgrave::social
