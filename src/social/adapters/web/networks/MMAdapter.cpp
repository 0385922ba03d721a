/*
 * Maps social commands to My World API calls. Queries are answered by the call itself, while
 * dialogs park their command in a slot and are answered by the matching page callback registered
 * in the constructor. Paging through friends relies on the friend count that userInfo stores, so
 * the profile has to be requested before the friends.
 */
#include "social/adapters/web/networks/MMAdapter.h"

#include "core/log/Log.h"
#include "engine/base/Text.h"
#include "social/adapters/web/kit/FriendsPager.h"
#include "social/adapters/web/kit/Posts.h"

namespace rollgrave::social {

namespace {

constexpr Portal MY_WORLD{
    .name = "MM",
    .answers = AnswerRule::Truthy,
    .profile = {.uid = "uid",
                .fname = "first_name",
                .sname = "last_name",
                .gender = {.field = "sex", .female = "1", .otherwise = Profile::GENDER_MALE},
                .url = "link",
                .photo = "pic",
                .photoBig = "pic_big",
                .photoSmall = "pic_small",
                .bday = "birthday",
                .lang = "ru"},
    .uid = "vid",
    .appUser = "is_app_user",
    .referrer = "referer_id",
    .community = {"portals.myWorldSite", "{}/community/{}"},
};

/// The page may leave the flag out when it is true.
bool reportsSuccess(const Value& arguments) {
    // Only an absent argument counts as an implied yes; a present one, such as false or 0, is
    // judged by its value.
    return arguments[0].isUndefined() || arguments[0].truthy();
}

} // namespace

MMAdapter::MMAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, MY_WORLD, std::move(startParameters)) {
    // The event itself means success, so its arguments are not looked at. The slot keeps the
    // command, and a further payment report completes it again.
    onPage("onSuccessPayment", [this](const Value&) { payment_.complete(true); });
    onPage("onRequest", [this](const Value& arguments) { request_.complete(reportsSuccess(arguments)); });
    onPage("onPublish", [this](const Value& arguments) { post_.complete(reportsSuccess(arguments)); });
    onPage("onInvite", [this](const Value& arguments) {
        // The command is taken out of its slot before the argument is checked, so a report without
        // a value ends the wait and leaves that command unanswered.
        if (const auto invitation = invitation_.take(); invitation && !arguments[0].isNone()) {
            invitation->onComplete(arguments[0]);
        }
    });
    addActionsHandlers(
        {handlerOf<Payment>(&MMAdapter::payment), handlerOf<SocialRequest>(&MMAdapter::socialFriendsRequest)});
}

void MMAdapter::userInfo(const SocialActionWrapper& wrapper) {
    api("common.users.getInfo", uidAskedBy(wrapper), wrapper, [this](const Value& records) {
        userProfile_ = profileOf(records[0]);
        // The count is replaced only when the record carries one, so an answer without it keeps
        // the number known before.
        if (records[0].has("friends_count")) {
            friendsCount_ = records[0]["friends_count"].toInt();
        }
        return userProfile_;
    });
}

void MMAdapter::users(const SocialActionWrapper& wrapper) {
    api("common.users.getInfo", join(wrapper.action<Users>().uids, ","), wrapper, asUsers());
}

void MMAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    const auto& command = wrapper.action<FriendsInfo>();
    if (friendsCount_ > 0) {
        // A count that covers the whole list needs no offset: with 45 friends and a count of 100
        // it is 0. With a count of 20 the offset follows the page number.
        const std::int64_t offset = command.count < friendsCount_ ? offsetOfPage(command) : 0;
        api("common.friends.getExtended", Value::object({{"offset", std::to_string(offset)}}), wrapper,
            asPage(continuesAfterPage(friendsCount_, command)));
    } else if (friendsCount_ == 0 && command.page == 1) {
        // A count of zero also means that no profile has told it yet. The first page is then
        // answered as empty without a request, and another page number is an error.
        wrapper.onComplete(Profiles());
    } else {
        core::logE("Wrong page");
        wrapper.onError(wrongPage(command));
    }
}

void MMAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    api("common.friends.getAppUsers", true, wrapper, asPage());
}

void MMAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    if (hasPageFor(wrapper)) {
        // The community comes from the start parameters, and a positive "subscribe" in the first
        // record completes the command with true.
        api("app.users.getInfo", parameter("communid"), wrapper, [wrapper](const Value& records) {
            if (records[0]["subscribe"].toInt() > 0) {
                wrapper.onComplete(true);
            }
        });
    }
}

void MMAdapter::showDialog(std::string_view method, Value parameters, const SocialActionWrapper& wrapper,
                           WaitingSlot& slot) {
    // The command must be in its slot before the call, since the dialog's result comes through the
    // page callback. The call's own answer is ignored, or the command would be completed before
    // the player has decided.
    slot.hold(wrapper);
    api(method, std::move(parameters), wrapper, AnswerHandler::ignoring());
}

void MMAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto [method, parameters] = Posts::myWorld(wrapper.action<WallPost>(), uid());
    showDialog(method, parameters, wrapper, post_);
}

void MMAdapter::invite(const SocialActionWrapper& wrapper) {
    showDialog("app.friends.invite", Value::object(), wrapper, invitation_);
}

void MMAdapter::socialFriendsRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    // The API takes a list of friends, so the single recipient is wrapped in an array.
    const Value dialog = Value::object(
        {{"friends", Value::array({request.uid})}, {"text", request.message}, {"image_url", request.url}});
    showDialog("app.friends.request", dialog, wrapper, request_);
}

void MMAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    const Value dialog =
        Value::object({{"service_id", order.pid}, {"service_name", order.pname}, {"mailiki_price", order.amt}});
    showDialog("app.payments.showDialog", dialog, wrapper, payment_);
}

} // namespace rollgrave::social
