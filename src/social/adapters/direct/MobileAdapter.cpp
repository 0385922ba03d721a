#include "social/adapters/direct/MobileAdapter.h"

#include "core/util/Utils.h"
#include "social/adapters/direct/FBMobileAdapterDual.h"
#include "social/adapters/direct/VKMobileAdapter.h"

#include <algorithm>

namespace rollgrave::social {

void MobileAdapter::launch(EventDispatcher& root, const Value& startParameters,
                           AdapterBuilder::AdapterCallback onAdapter) {
    std::string sn = core::Utils::readAmf(ISocialMobileAdapter::CHOICE_FILE)["sn_adapter"].textOr();
    if (sn != Networks::VKONTAKTE && sn != Networks::FACEBOOK) {
        const bool prefersVK = std::ranges::count(LANGS_FOR_VK, startParameters["locale"].textOr()) > 0;
        sn = prefersVK ? Networks::VKONTAKTE : Networks::FACEBOOK;
    }
    MobileAdapter(root, std::move(onAdapter)).build(sn, startParameters, {});
}

void MobileAdapter::changeAdapter(const std::string& sn, Value& startParameters, Callback onComplete) const {
    startParameters.set("uid", Social::serverUid()).set("auth_key", Social::adapter()->serverAuthKey());
    core::logI("change adapter to " + sn);
    build(sn, startParameters, std::move(onComplete));
}

void MobileAdapter::build(std::string_view sn, const Value& startParameters, Callback onComplete) const {
    const auto onReady = [onAdapter = onAdapter_, onComplete](std::shared_ptr<IAdapter> adapter) {
        onAdapter(std::move(adapter));
        if (onComplete) {
            onComplete();
        }
    };
    if (sn == Networks::VKONTAKTE) {
        AdapterBuilder::instance().launch(std::make_shared<VKMobileAdapter>(root_, startParameters, *this), onReady);
    } else if (sn == Networks::FACEBOOK || sn == Networks::FACEBOOK_2) {
        AdapterBuilder::instance().launch(std::make_shared<FBMobileAdapterDual>(root_, startParameters, *this),
                                          onReady);
    }
}

} // namespace rollgrave::social
