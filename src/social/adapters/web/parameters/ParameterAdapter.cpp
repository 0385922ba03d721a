#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

void ParameterAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    Profiles friends;
    for (std::string& id : splitIds(parameter("friends"))) {
        friends.page.push_back(friendOf(std::move(id)));
    }
    wrapper.onComplete(std::move(friends));
}

void ParameterAdapter::completePagelessPlayer(Profile::Fields& fields, Value currency) const {
    fields.url = "about:blank";
    fields.lang = flashVars_["locale"].toOptionalText();
    fields.currency = std::move(currency);
}

void ParameterAdapter::openUnreportedPayment(const SocialActionWrapper& wrapper,
                                             std::initializer_list<Value> arguments) {
    callPage("payment", arguments);
    wrapper.onComplete(false);
}

} // namespace rollgrave::social
