#include "social/adapters/mobile/CodeSocialMobileAdapter.h"

#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "social/Social.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/MobileActions.h"

namespace rollgrave::social {

namespace {

struct JoiningCode {
    std::optional<std::string> token;
};

} // namespace

std::optional<std::string>& CodeSocialMobileAdapter::token() {
    return runState<JoiningCode>().token;
}

CodeSocialMobileAdapter::CodeSocialMobileAdapter(EventDispatcher& root, Value startParameters)
    : ISocialMobileAdapter(root, std::string(NAME), std::move(startParameters)) {
    addActionsHandlers({
        handlerOf<Login>(&CodeSocialMobileAdapter::login),
        handlerOf<Logout>(&CodeSocialMobileAdapter::logout),
        handlerOf<SocialRequest>(&CodeSocialMobileAdapter::answerEmpty),
    });
}

void CodeSocialMobileAdapter::start(ReadyCallback onReady) {
    scope().delayedFrames(1, std::bind_front(std::move(onReady), true));
}

void CodeSocialMobileAdapter::reloadPage(const SocialActionWrapper&) {
    runtime().exit();
    core::log("exit mobile");
}

void CodeSocialMobileAdapter::login(const SocialActionWrapper& wrapper) {
    core::log("login : ");
    answerEmpty(wrapper);
    root().dispatchEventWith(Social::LOGGED_EVENT);
}

void CodeSocialMobileAdapter::logout(const SocialActionWrapper& wrapper) {
    core::log("logout : ");
    userProfile_.reset();
    answerEmpty(wrapper);
    root().dispatchEventWith(Social::LOGGED_EVENT);
}

void CodeSocialMobileAdapter::userInfo(const SocialActionWrapper& wrapper) {
    userProfile_ = Profile({.lang = "ru", .email = ""});
    wrapper.onComplete(userProfile_);
}

} // namespace rollgrave::social
