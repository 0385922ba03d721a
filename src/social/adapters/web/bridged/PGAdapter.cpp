/*
 * Turns social commands into calls to the page's script and the page's answers into results.
 * Profile and friends commands wait for the page's answer, both kinds of story go through post,
 * and invitations and payments are completed at once, whatever the page does. An advertisement
 * waits in advert_ until the page calls confirmMidroll.
 */
#include "social/adapters/web/bridged/PGAdapter.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "social/adapter/actions/AdvertisingActions.h"

namespace rollgrave::social {

namespace {

constexpr Portal PLINGA{
    .name = "PG",
    .answers = AnswerRule::Any,
    .profile = {.uid = "uid",
                .fname = "first_name",
                .sname = "last_name",
                .gender = ProfileFormat::numbered("sex"),
                .photo = "photo_medium_rec",
                .photoBig = "photo_big",
                .photoSmall = "photo_rec",
                .lang = ""},
};

/// Resolves percent escapes, except those of the characters that give an address its structure.
std::string decodeUri(std::string_view text) {
    constexpr std::string_view RESERVED = ";/?:@&=+$,#";
    constexpr std::size_t ESCAPE_LENGTH = 3;
    std::string decoded;
    // Each round takes either one whole escape or one plain character: "%41" becomes "A", while of
    // "%2F" only the "%" is copied, and "2F" follows unchanged in the next rounds.
    while (!text.empty()) {
        const std::string next = percentDecode(text.substr(0, ESCAPE_LENGTH));
        // The length check matters at the end of the text: a last single "a" also decodes to one
        // character, and removing three from it would run past the end.
        const bool resolves = text.size() >= ESCAPE_LENGTH && next.size() == 1 && !contains(RESERVED, next);
        decoded += resolves ? next[0] : text[0];
        text.remove_prefix(resolves ? ESCAPE_LENGTH : 1);
    }
    return decoded;
}

} // namespace

PGAdapter::PGAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, PLINGA, std::move(startParameters)) {
    onPage("confirmMidroll", [this](const Value& arguments) { confirmMidroll(arguments[0].truthy(), arguments[1]); });
    addActionsHandlers({
        handlerOf<Payment>(&PGAdapter::payment),
        handlerOf<FBViralGraph>(&PGAdapter::viralPost),
        handlerOf<Advertising>(&PGAdapter::advertising),
    });
}

void PGAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    fields.currency = record["currency"];
}

void PGAdapter::userInfo(const SocialActionWrapper& wrapper) {
    api("getUser", nullptr, wrapper, asPlayer());
}

void PGAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    api("getFriends", nullptr, wrapper, asPage());
}

void PGAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    api("getAppFriends", nullptr, wrapper, asPage());
}

void PGAdapter::post(Value story, const SocialActionWrapper& wrapper) {
    // Whatever answer reaches the handler, the command's result is true.
    api("post", std::move(story), wrapper, [](const Value&) { return true; });
}

void PGAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& story = wrapper.action<WallPost>();
    post(Value::object({{"action", story.action}, {"title", story.title}, {"body", story.body}, {"pic", story.image}}),
         wrapper);
}

void PGAdapter::viralPost(const SocialActionWrapper& wrapper) {
    const auto& story = wrapper.action<FBViralGraph>();
    // Only the title and the body are decoded here; wallPost sends its texts as they are.
    post(Value::object({{"action", story.action},
                        {"title", decodeUri(story.params["title"].textOr())},
                        {"body", decodeUri(story.params["descr"].textOr())},
                        {"obj", story.obj},
                        {"lang", story.params["lang"]}}),
         wrapper);
}

void PGAdapter::invite(const SocialActionWrapper& wrapper) {
    callPage("invite", {wrapper.action<Invite>().message});
    wrapper.onComplete(Value::array({""}));
}

void PGAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& command = wrapper.action<Payment>();
    // The fixed fields are set after otherParams is taken over, so they win over entries of the
    // same name in it.
    Value order = command.otherParams;
    // The page expects the product's id as "desc" and its description as "name".
    order.set("pid", command.pid).set("amt", command.amt).set("desc", command.pid).set("name", command.pdesc);
    api("payment", std::move(order), wrapper, AnswerHandler::ignoring());
    wrapper.onComplete(Value::object());
}

void PGAdapter::advertising(const SocialActionWrapper& wrapper) {
    // Held before the page is called, so that an answer given during that very call finds its
    // command.
    advert_.hold(wrapper);
    callPage("invokeAd", {wrapper.action<Advertising>().state});
}

void PGAdapter::confirmMidroll(bool available, const Value& data) {
    // With no advertisement and no message, neither branch runs and the command stays held.
    if (available) {
        advert_.complete(true);
    } else if (data["message"].truthy()) {
        advert_.fail(SocialError(data["message"]["status"].textOr()));
    }
}

} // namespace rollgrave::social
