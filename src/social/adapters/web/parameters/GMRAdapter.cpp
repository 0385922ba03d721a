#include "social/adapters/web/parameters/GMRAdapter.h"

namespace rollgrave::social {

namespace {

constexpr Portal GAMES_PORTAL{
    .name = "GMR",
    .profile = {.uid = "viewer_id", .fname = "login", .gender = {.otherwise = Profile::GENDER_MALE}, .photo = "photo"},
    .uid = "viewer_id",
    .appUser = "is_app_user",
};

} // namespace

GMRAdapter::GMRAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, GAMES_PORTAL, std::move(startParameters)) {
    answerFlagOn("onPayment", payment_);
    addActionsHandlers({handlerOf<Payment>(&GMRAdapter::payment)});
}

void GMRAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    completePagelessPlayer(fields, portalCurrency(record["currency"].textOr("RUB")));
}

void GMRAdapter::payment(const SocialActionWrapper& wrapper) {
    if (hasPageFor(wrapper)) {
        openPurchase("payment", wrapper, payment_);
    }
}

} // namespace rollgrave::social
