#include "social/adapters/direct/FBMobileAdapterDual.h"

#include "core/text/Localization.h"
#include "engine/base/Json.h"
#include "social/Log.h"

namespace rollgrave::social {

FBMobileAdapterDual::FBMobileAdapterDual(EventDispatcher& root, const Value& startParameters,
                                         std::optional<MobileAdapter> chooser)
    : FacebookSdkAdapter(root, startParameters,
                         {.name = Networks::MOBILE_FB,
                          .account = {GuestAccount::Linking::Once, linkArguments(Networks::AND_RU, startParameters)},
                          .takesStartIdentity = true,
                          .sdkLogPrefix = "",
                          .rememberedAs = Networks::FACEBOOK,
                          .logsOutOnlyWhenLogged = true},
                         {}),
      chooser_(std::move(chooser)) {}

void FBMobileAdapterDual::changeAdapter(const std::string& sn, Callback onComplete) {
    if (!chooser_) {
        return;
    }
    if (sn != Networks::FACEBOOK && sn != Networks::FACEBOOK_2) {
        chooser_->changeAdapter(sn, flashVars_, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void FBMobileAdapterDual::login(const SocialActionWrapper& wrapper) {
    if (isLogged() || facebook().isInited()) {
        return SdkAdapter::login(wrapper);
    }
    initSdk(session_.expect([this, wrapper](const Value&) { SdkAdapter::login(wrapper); },
                            [wrapper](const Value&) { wrapper.onError(SocialError::UnknownError(Value())); }));
}

void FBMobileAdapterDual::invite(const SocialActionWrapper& wrapper) {
    session_.logInfo("start invite");
    const auto onSuccess = [wrapper](const Value& answer) {
        core::logI(toJson(answer));
        wrapper.onComplete(answer);
    };
    const auto onFailure = [](const Value& answer) {
        core::logI(toJson(answer));
        Log::write("Invited Failed");
    };
    facebook().appInvite(core::tr(parameter("appInviteMessage")), core::tr(parameter("appInviteTitle")), onSuccess,
                         onFailure);
}

} // namespace rollgrave::social
