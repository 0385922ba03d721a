#include "social/adapters/mobile/FBSocialMobileAdapter.h"

#include "core/util/Utils.h"
#include "extensions/networks/desktop/FacebookMobile.h"

namespace rollgrave::social {

namespace {

struct FacebookConnectors {
    Promise sdkStarted = Promise::resolved();
    bool needLargePicture = false;
};

} // namespace

bool& FBSocialMobileAdapter::NEED_LARGE_PROFILE_PICTURE() {
    return runState<FacebookConnectors>().needLargePicture;
}

void FBSocialMobileAdapter::initFBSDK(const Value& startParameters) {
    const Deferred started;
    runState<FacebookConnectors>().sdkStarted = started.promise();
    const auto onSuccess = [started](const Value&) {
        core::log("FB SDK Inited");
        started.resolve();
    };
    const auto onFailure = [started](const Value&) {
        core::logW("FB SDK Init Error");
        started.reject();
    };
    facebook().init(startParameters["app_id_fb"].textOr(), onSuccess, onFailure, startParameters["fb_web"].truthy());
}

FBSocialMobileAdapter::FBSocialMobileAdapter(EventDispatcher& root, Value startParameters)
    : FacebookSdkAdapter(root, std::move(startParameters),
                         {.name = NAME,
                          .manners = NetworkSession::PLAIN_MANNERS,
                          .account = {.sendsTestUid = false},
                          .sdkLogPrefix = "FB: "},
                         {.asksFieldsOfInvitable = false}) {}

void FBSocialMobileAdapter::initSdk(const Reply& reply) {
    runState<FacebookConnectors>().sdkStarted.then(reply.success, reply.failure);
}

Promise FBSocialMobileAdapter::loadIdentity() {
    if (const Value stored = core::Utils::readAmf(Identity::RECORD); !stored.isNone()) {
        account_.identity = Identity::of(stored);
        return Promise::resolved();
    }
    return account_.registerGuest().then([](const Value& answer) {
        // The device may have been registered meanwhile.
        Value file = core::Utils::readAmf(Identity::RECORD);
        file.merge(Identity::of(answer).toRecord());
        core::Utils::writeAmf(Identity::RECORD, file);
    });
}

Profile FBSocialMobileAdapter::profileOf(const Value& record) const {
    Profile profile = FacebookSdkAdapter::profileOf(record);
    if (NEED_LARGE_PROFILE_PICTURE() && !record.isNone()) {
        profile.setPhoto(extensions::FacebookMobile::getImageUrl(profile.uid(), "large"));
    }
    return profile;
}

} // namespace rollgrave::social
