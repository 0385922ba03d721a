/*
 * Sets up RelayAdapter for one portal, registering two of its optional commands and adding a
 * balance query; the inherited commands run unchanged.
 */
#include "social/adapters/web/bridged/NNAdapter.h"

namespace rollgrave::social {

namespace {

// The address of a profile is built from its uid: 42 gives the site followed by /user/42.
constexpr Portal NICONICO{
    .name = "NN",
    .answers = AnswerRule::NotNull,
    .profile = {.uid = "uid",
                .fname = "name",
                .gender = {"gender"},
                .url = "uid",
                .page = {"portals.niconicoSite", "{}/user/{}"},
                .photo = "photo"},
};

} // namespace

NNAdapter::NNAdapter(EventDispatcher& root, Value startParameters)
    : RelayAdapter(root, NICONICO, std::move(startParameters)) {
    addActionsHandlers({
        handlerOf<Payment>(&NNAdapter::payment),
        handlerOf<YBNGWordFilter>(&NNAdapter::ybNGWordFilter),
        handlerOf<NNBalance>(&NNAdapter::getBalance),
    });
}

void NNAdapter::getBalance(const SocialActionWrapper& wrapper) {
    api("getBalance", Value::object(), wrapper);
}

} // namespace rollgrave::social
