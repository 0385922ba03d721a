#include "social/adapters/web/parameters/DGSAdapter.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::social {

namespace {

constexpr Portal DRAUGAS{
    .name = "DGS",
    .profile = {.uid = "uid",
                .fname = "name",
                .gender = ProfileFormat::numbered("sex"),
                .url = "uid",
                .page = {"portals.draugasSite", "{}/narys.cfm?id={}"},
                .photo = "foto",
                .bday = "age",
                .lang = "lt"},
};

} // namespace

DGSAdapter::DGSAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, DRAUGAS, std::move(startParameters)) {
    addActionsHandlers({handlerOf<Payment>(&DGSAdapter::payment)});
}

Profile DGSAdapter::friendOf(std::string id) const {
    return Profile({.uid = id, .url = DRAUGAS.profile.page.to(id)});
}

void DGSAdapter::invite(const SocialActionWrapper& wrapper) {
    if (const std::string address = webAddressIn(flashVars_["inviteurl"]); !address.empty()) {
        runtime().host().openUrl(address);
    }
    ParameterAdapter::invite(wrapper);
}

void DGSAdapter::payment(const SocialActionWrapper& wrapper) {
    openUnreportedPayment(wrapper, {wrapper.action<Payment>().pid});
}

} // namespace rollgrave::social
