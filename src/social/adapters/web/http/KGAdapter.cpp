/*
 * Queries profiles over HTTP and leaves wall posts, invitations and purchases to the page's
 * script. userInfo fetches the player together with the ids of the friends and gives those to
 * friends_, which asks getProfiles for the friends in pages; the friends commands therefore depend
 * on userInfo having been answered. A purchase waits in payment_ until the page calls onPayment.
 */
#include "social/adapters/web/http/KGAdapter.h"

#include "engine/base/Text.h"
#include "social/adapters/web/kit/PortalQuery.h"

namespace rollgrave::social {

namespace {

constexpr Portal KONGREGATE{
    .name = "KG",
    .profile = {.uid = "user_id",
                .fname = "username",
                .gender = {"user_vars.gender", "Male", "Female"},
                .url = "user_id",
                .page = {"portals.kongregateSite", "{}/accounts/{}"},
                .photo = "user_vars.avatar_url"},
};

} // namespace

// Only an explicit false passed to onPayment counts as a failed purchase; a call without arguments
// completes it with true.
KGAdapter::KGAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, KONGREGATE, std::move(startParameters)), provider_(parameter("proxy"), "") {
    // The page reports a purchase with whatever it likes, or with nothing.
    onPage("onPayment", [this](const Value& arguments) { payment_.complete(arguments[0] != Value(false)); });
    addActionsHandlers({handlerOf<Payment>(&KGAdapter::payment)});
}

void KGAdapter::query(Value arguments, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    // No method is named, so the arguments alone tell the queries apart: user_id asks for one
    // player, user_ids for several, as in "12,34".
    queryPortal(provider_, {Action::of(""), Arguments(std::move(arguments))}, wrapper, std::move(handler));
}

void KGAdapter::getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper,
                            AnswerHandler handler) {
    query(Value::object({{"user_ids", join(ids, ",")}}), wrapper, std::move(handler));
}

void KGAdapter::userInfo(const SocialActionWrapper& wrapper) {
    query(Value::object({{"user_id", uid()}, {"friends", true}}), wrapper, [this](const Value& record) {
        userProfile_ = profileOf(record);
        friends_.setIds(record["friend_ids"]);
        return userProfile_;
    });
}

void KGAdapter::users(const SocialActionWrapper& wrapper) {
    getProfiles(wrapper.action<Users>().uids, wrapper, asUsers("users"));
}

void KGAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    callPage("kongregate.services.showFeedPostBox",
             {Value::object({{"content", post.body}, {"image_uri", post.image}})});
    // Completed as soon as the box is asked for; what the player does in it is not awaited.
    wrapper.onComplete(Value::array());
}

void KGAdapter::invite(const SocialActionWrapper& wrapper) {
    callPage("kongregate.services.showInvitationBox",
             {Value::object({{"content", wrapper.action<Invite>().message}, {"filter", "not_played"}})});
    wrapper.onComplete(Value::array());
}

} // namespace rollgrave::social
