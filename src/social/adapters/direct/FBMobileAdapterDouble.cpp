#include "social/adapters/direct/FBMobileAdapterDouble.h"

namespace rollgrave::social {

FBMobileAdapterDouble::FBMobileAdapterDouble(EventDispatcher& root, Value startParameters)
    : FacebookSdkAdapter(root, std::move(startParameters),
                         {.name = Networks::MOBILE_FB,
                          .account = {.storesWholeAnswer = true},
                          .sdkLogPrefix = "",
                          .logsOutOnlyWhenLogged = true},
                         {.fields = "id,first_name,last_name,gender,picture,email,link,age_range,third_party_id,"
                                    "currency"}) {}

void FBMobileAdapterDouble::initSdk(const Reply& reply) {
    facebook().init(flashVars_["app_id"].textOr(parameter("app_id_fb")), reply.success, reply.failure,
                    flashVars_["fb_web"].truthy());
}

Profile FBMobileAdapterDouble::profileOf(const Value& record) const {
    Profile profile = FacebookSdkAdapter::profileOf(record);
    profile.setSNuid(profile.uid());
    return profile;
}

void FBMobileAdapterDouble::keepProfile(Profile profile) {
    profile.setUid(serverUid());
    SdkAdapter::keepProfile(std::move(profile));
}

void FBMobileAdapterDouble::viralGraph(const SocialActionWrapper& wrapper) {
    session_.logInfo("FBMobileAdapterDouble - " + storyUrl(wrapper));
    wrapper.onComplete(Value::object());
}

} // namespace rollgrave::social
