/*
 * Sends a portal's commands to its page through RelayAdapter, replacing two of them: the
 * invitation, which here carries its parameters too, and the social request, which goes without a
 * title.
 */
#include "social/adapters/web/bridged/NKAdapter.h"

namespace rollgrave::social {

namespace {

constexpr Portal NK{
    .name = "NK",
    .answers = AnswerRule::Present,
    .profile = {.uid = "uid", .fname = "name", .gender = {"gender"}, .photo = "photo"},
    .referrer = "request_key",
    .community = {"portals.nkSite", "{}/{}"},
};

} // namespace

NKAdapter::NKAdapter(EventDispatcher& root, Value startParameters)
    : RelayAdapter(root, NK, std::move(startParameters)) {
    // payment is a protected member of RelayAdapter, so its address can be taken only through the
    // derived class's name.
    addActionsHandlers(
        {handlerOf<SocialRequest>(&NKAdapter::untitledRequest), handlerOf<Payment>(&NKAdapter::payment)});
}

void NKAdapter::invite(const SocialActionWrapper& wrapper) {
    const auto& invitation = wrapper.action<Invite>();
    api("invite", Value::object({{"message", invitation.message}, {"params", invitation.params}}), wrapper);
}

void NKAdapter::untitledRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    api("socialRequest", Value::object({{"message", request.message}, {"uid", request.uid}}), wrapper);
}

} // namespace rollgrave::social
