#include "social/adapters/web/parameters/ParameterAdapter.h"

#include "engine/base/Text.h"

namespace rollgrave::social {

void ParameterAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    // Every piece is a friend, empty ones too, as the page wrote them.
    Profiles friends;
    if (flashVars_.has("friends")) {
        for (std::string& id : split(parameter("friends"), ",")) {
            friends.page.push_back(friendOf(std::move(id)));
        }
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
