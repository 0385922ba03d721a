#include "social/adapters/web/parameters/RBAdapter.h"

#include "social/adapters/common/VKFormats.h"

namespace rollgrave::social {

namespace {

constexpr Portal RAMBLER{
    .name = "RB",
    .profile = {.uid = "viewer_id", .fname = "login", .photo = "photo"},
    .uid = "viewer_id",
    .appUser = "is_app_user",
    .referrer = "request_key",
    .community = VKFormats::COMMUNITY_PAGE,
};

} // namespace

RBAdapter::RBAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, RAMBLER, std::move(startParameters)) {
    answerFlagOn("onPayment", payment_);
    addActionsHandlers({handlerOf<Payment>(&RBAdapter::payment)});
}

void RBAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    completePagelessPlayer(fields,
                           portalCurrency(record["currencyName"].truthy() ? record["currencyName"].toText() : "RUB"));
}

void RBAdapter::payment(const SocialActionWrapper& wrapper) {
    if (hasPageFor(wrapper)) {
        callPage("hideFlash");
        openPurchase("payment", wrapper, payment_);
    }
}

} // namespace rollgrave::social
