/*
 * Serves commands partly over HTTP and partly through the page. Other users' profiles, friends,
 * membership and new transactions are asked of a proxied API by query; wall posts, requests and
 * payment windows go to the page, whose later callbacks complete the commands held in post_,
 * request_ and payment_. The player's own profile needs no query, as it is read from the start-up
 * parameters.
 */
#include "social/adapters/web/http/DGAdapter.h"

#include "engine/base/Text.h"
#include "social/adapters/web/kit/PortalQuery.h"

namespace rollgrave::social {

namespace {

constexpr Portal DRAUGIEM{
    .name = "DG",
    .profile = {.uid = "uid",
                .fname = "name",
                .sname = "surname",
                .gender = {"sex", "M", "F"},
                .url = "uid",
                .page = {"portals.draugiemSite", "{}/user/{}/"},
                .photo = "img",
                .photoBig = "imgl",
                .photoSmall = "imgm"},
    .referrer = "extra",
};

constexpr SiteLink DRAUGIEM_DEFAULT_AVATAR{"portals.draugiemImageSite", "{}/i/profile/{}/sm_1.jpg"};
constexpr int PAYMENT_WINDOW_WIDTH = 350;
constexpr int PAYMENT_WINDOW_HEIGHT = 400;

} // namespace

void DGServiceProvider::addDefaultArguments(Value& getArgs) {
    getArgs.set("app", startParameters_["app"].textOr()).set("apikey", startParameters_["apikey"].textOr());
}

// provider_ keeps a reference to flashVars_, which is inherited and therefore exists before
// provider_ and is destroyed after it.
DGAdapter::DGAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, DRAUGIEM, std::move(startParameters)), provider_(parameter("proxy"), "", flashVars_) {
    answerFlagOn("onPublish", post_);
    answerFlagOn("onRequest", request_);
    onPage("onPayment", [this](const Value& arguments) {
        // The slot is emptied whatever the page reports, so a falsy report ends the wait without a
        // second answer.
        if (const auto purchase = payment_.take(); purchase && arguments[0].truthy()) {
            purchase->onComplete(true);
        }
    });
    addActionsHandlers({handlerOf<Payment>(&DGAdapter::payment), handlerOf<SocialRequest>(&DGAdapter::socialRequest)});
}

void DGAdapter::completeProfile(Profile::Fields& fields, const Value&) const {
    for (std::string* photo : {&fields.photo, &fields.photoBig, &fields.photoSmall}) {
        // A missing picture of any size gets the same default, with "2" in its path for a female
        // player and "1" for everyone else, unknown gender included.
        if (photo->empty()) {
            *photo = DRAUGIEM_DEFAULT_AVATAR.to(fields.gender == Profile::GENDER_FEMALE ? "2" : "1");
        }
    }
    fields.currency = portalCurrency("EUR");
}

void DGAdapter::query(std::string method, Value arguments, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    queryPortal(provider_, {Action::of(std::move(method)), Arguments(std::move(arguments))}, wrapper,
                std::move(handler));
}

void DGAdapter::userInfo(const SocialActionWrapper& wrapper) {
    wrapper.onComplete(userProfile_ = profileInParameters());
}

void DGAdapter::users(const SocialActionWrapper& wrapper) {
    query("userdata", Value::object({{"ids", join(wrapper.action<Users>().uids, ",")}}), wrapper, asUsers("users"));
}

void DGAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    const auto& command = wrapper.action<PagedAction>();
    query("app_friends", Value::object({{"page", command.page}, {"limit", command.count}}), wrapper,
          [this, count = command.count](const Value& answer) {
              const std::vector<Profile> page = profilesIn(answer["users"]);
              // A full page is taken as a sign of more: with a limit of 20, 20 friends give true
              // and 19 give false. When the total is a multiple of the limit, the last page with
              // friends still says true and an empty one may follow.
              return Profiles{page, std::ssize(page) == count};
          });
}

void DGAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    if (hasPageFor(wrapper)) {
        query("groups/isuser", Value::object({{"gid", parameter("communid")}}), wrapper,
              [](const Value& answer) { return answer["status"].truthy(); });
    }
}

void DGAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    // Held before the call, so that onPublish finds the command even if the page answers at once.
    post_.hold(wrapper);
    callPage("wallPost", {post.title, post.body, post.params});
}

void DGAdapter::invite(const SocialActionWrapper& wrapper) {
    const auto& invitation = wrapper.action<Invite>();
    std::string extra;
    for (const auto& [name, value] : invitation.params) {
        // Only the values are kept, with nothing between them: {a: 1, b: 2} gives "12".
        extra += value.toText();
    }
    callPage("draugiemSendInvite", {invitation.message, extra});
    wrapper.onComplete(Value::array());
}

void DGAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    request_.hold(wrapper);
    callPage("req", {request.uid, request.message});
}

void DGAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    const Value transaction = Value::object({{"service", order.pid}, {"price", order.amt}, {"currency", "eur"}});
    query("transactions/create", transaction, wrapper, [this, wrapper](const Value& answer) {
        // A paid order is answered twice: false here, as soon as the API has replied, and true
        // from onPayment. Without a link no window opens and payment_ is left as it was.
        wrapper.onComplete(false);
        requireOfAnswer(!answer["transaction"].isNone());
        if (const std::string link = webAddressIn(answer["transaction"]["link"]); !link.empty()) {
            payment_.hold(wrapper);
            // The window reports back through onPayment, the name registered in the constructor.
            callPage("draugiemWindowOpen", {link, PAYMENT_WINDOW_WIDTH, PAYMENT_WINDOW_HEIGHT, "flash().onPayment"});
        }
    });
}

} // namespace rollgrave::social
