/*
 * Sends wall posts and payments to the hosting page as calls of page functions. A wall post is put
 * in the format of the network that innerSN() names, and its wrapper goes along with the numbered
 * call. A payment takes another way: its wrapper waits in payment_, which the constructor ties to
 * the page's "paymentCallback".
 */
#include "social/adapters/web/parameters/SiteAdapter.h"

#include "engine/base/Text.h"
#include "social/Networks.h"
#include "social/adapters/common/FacebookFormats.h"
#include "social/adapters/common/VKFormats.h"
#include "social/adapters/web/kit/Posts.h"

namespace rollgrave::social {

namespace {

constexpr Portal OWN_SITE{
    .name = "SITE",
    .answers = AnswerRule::Any,
    .profile = {.uid = "uid", .fname = "login", .photo = "photo"},
};

/// The networks fetch a post's picture over plain HTTP.
const WallPost& withPlainImage(WallPost& post) {
    for (const std::string_view start : {"//", "https://"}) {
        if (toLower(post.image).starts_with(start)) {
            post.image.replace(0, start.size(), "http://");
        }
    }
    return post;
}

} // namespace

SiteAdapter::SiteAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, OWN_SITE, std::move(startParameters)) {
    // Comes first, so that without a page the constructor throws before it has registered a
    // callback or a handler.
    requirePage();
    answerFlagOn("paymentCallback", payment_);
    addActionsHandlers({handlerOf<Payment>(&SiteAdapter::payment)});
}

void SiteAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    // A record that has no currency name as text counts as one in "USD".
    completePagelessPlayer(fields, portalCurrency(record["currencyName"].textOr("USD")));
}

void SiteAdapter::wallPost(const SocialActionWrapper& wrapper) {
    auto& post = wrapper.action<WallPost>();
    const std::string network = innerSN();
    if (network == Networks::VKONTAKTE) {
        const Value parameters =
            VKFormats::wallPost(post, parameter("viral_id"), webAddressIn(flashVars_["viral_link"]));
        callNumbered("vkApi", Value::array({"wall.post", parameters}), wrapper, &VKFormats::isPost);
    } else if (network == Networks::FACEBOOK || network == Networks::FACEBOOK_2) {
        callNumbered("fbUi", Value::array({FacebookFormats::feed(withPlainImage(post))}), wrapper,
                     AnswerHandler::asFlag());
    } else if (network == Networks::MOJMIR) {
        const auto [method, parameters] = Posts::myWorld(withPlainImage(post), uid());
        callNumbered("mmApi", Value::array({method, parameters}), wrapper);
    } else if (network == Networks::ODNOKLASSNIKI) {
        callNumbered("okWallPost", Value::array({Posts::okMediaTopic(post, withPlainImage(post).image)}), wrapper,
                     AnswerHandler::asFlag());
    }
}

void SiteAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    // The wrapper is put in the slot before the page is called, so that even an answer given
    // during the call finds it there.
    payment_.hold(wrapper);
    callPage("payment", {Value::object({{"pname", order.pname},
                                        {"pdesc", order.pdesc},
                                        {"pid", order.pid},
                                        {"amt", order.amt},
                                        {"xbank", order.xbank},
                                        {"otherParams", order.otherParams}})});
}

} // namespace rollgrave::social
