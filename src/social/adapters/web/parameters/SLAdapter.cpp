/*
 * Describes one portal by a constant table of parameter names and forwards its Payment action to
 * the payment opening of the base class.
 */
#include "social/adapters/web/parameters/SLAdapter.h"

namespace rollgrave::social {

namespace {

constexpr Portal SPIELAFFE{
    .name = "SL",
    .profile = {.uid = "user_id", .fname = "uname", .url = "ulink", .photo = "uimage", .lang = "de"},
    .uid = "user_id",
};

} // namespace

SLAdapter::SLAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, SPIELAFFE, std::move(startParameters)) {
    addActionsHandlers({handlerOf<Payment>(&SLAdapter::payment)});
}

void SLAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    // The three values are passed by position, so their order matters: pid, xbank, amt.
    openUnreportedPayment(wrapper, {order.pid, order.xbank, order.amt});
}

} // namespace rollgrave::social
