/*
 * Serves the commands of the Hyves portal through its page. Profiles and friends are read with
 * api(), while posts, invitations, payments and requests open a dialog by a numbered call to "ui",
 * whose answer comes back to the command that made it. showDialog() is the shared path for dialogs
 * that end in success or failure; invite() makes the call itself, because it completes with the
 * answer's "to" member and not with a flag.
 */
#include "social/adapters/web/bridged/HVAdapter.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace rollgrave::social {

namespace {

constexpr Portal HYVES{
    .name = "HV",
    .answers = AnswerRule::Any,
    .profile = {.uid = "id",
                .fname = "firstname",
                .sname = "lastname",
                .gender = {"gender"},
                .photo = "profilepic",
                .bday = "birthday"},
};

bool hyvesDialogSucceeded(const Value& answer) {
    // Compared loosely, so that a code sent as the text "0" counts as success too.
    return answer["errorCode"].looselyEquals(0);
}

} // namespace

HVAdapter::HVAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, HYVES, std::move(startParameters)) {
    addActionsHandlers({handlerOf<Payment>(&HVAdapter::payment), handlerOf<SocialRequest>(&HVAdapter::socialRequest)});
}

void HVAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    // The profile table above names no language, so it is derived here: "nl_NL" gives "nl", and a
    // record without a locale gives an empty text.
    fields.lang = record["locale"].textOr().substr(0, 2);
}

void HVAdapter::userInfo(const SocialActionWrapper& wrapper) {
    api("/me", Value::object(), wrapper, asPlayer("user"));
}

void HVAdapter::users(const SocialActionWrapper& wrapper) {
    api("/users", Value::object({{"ids", join(wrapper.action<Users>().uids, ",")}}), wrapper, asUsers());
}

void HVAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    // The friends are taken as one complete page, hence false for a next page.
    api("/me/friends", Value::object(), wrapper, asPage(false, "friends"));
}

void HVAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    // The same request as in friendsInfo(), narrowed by played_game.
    api("/me/friends", Value::object({{"played_game", true}}), wrapper, asPage(false, "friends"));
}

void HVAdapter::showDialog(Value dialog, const SocialActionWrapper& wrapper) {
    // A missing answer is passed on as none, so it stays distinct from a dialog that reported an
    // error, which gives false.
    callNumbered("ui", Value::array({std::move(dialog)}), wrapper,
                 [](const Value& answer) { return answer.isNone() ? answer : Value(hyvesDialogSucceeded(answer)); });
}

void HVAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    Value dialog = Value::object(
        {{"message", post.title}, {"description", post.body}, {"picture", post.image}, {"method", "feed"}});
    // An empty action is left out of the dialog altogether.
    if (!post.action.empty()) {
        dialog.set("action", post.action);
    }
    showDialog(std::move(dialog), wrapper);
}

void HVAdapter::invite(const SocialActionWrapper& wrapper) {
    callNumbered("ui", Value::array({Value::object({{"method", "invite"}})}), wrapper, [wrapper](const Value& answer) {
        if (hyvesDialogSucceeded(answer)) {
            wrapper.onComplete(answer["to"]);
        }
    });
}

void HVAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    // Widened before multiplying, since the product may exceed a 32-bit int: 30,000,000 becomes
    // 3,000,000,000.
    const std::int64_t cents = std::int64_t{order.amt} * 100;
    // Product "p1" at 5, named "Gold" and described as "100 coins", gives "p1_500:Gold:100 coins".
    const std::string orderInfo = fmt::format("{}_{}:{}:{}", order.pid, cents, order.pname, order.pdesc);
    showDialog(Value::object({{"method", "payment"}, {"order_info", orderInfo}}), wrapper);
}

void HVAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    showDialog(Value::object({{"method", "apprequests"}, {"message", request.message}, {"to", request.uid}}), wrapper);
}

} // namespace rollgrave::social
