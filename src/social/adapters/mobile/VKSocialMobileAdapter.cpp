#include "social/adapters/mobile/VKSocialMobileAdapter.h"

#include "social/adapter/actions/GeneralActions.h"

namespace rollgrave::social {

VKSocialMobileAdapter::VKSocialMobileAdapter(EventDispatcher& root, Value startParameters)
    : VKSdkAdapter(root, std::move(startParameters), {.name = NAME, .manners = NetworkSession::PLAIN_MANNERS},
                   "request error ") {}

void VKSocialMobileAdapter::answerProfile(const SocialActionWrapper& wrapper) {
    const auto refuse = [wrapper](const Value&) {
        wrapper.onError(SocialError::SocialNetworkError(Value::object({{"error", "Not loggined"}})));
    };
    if (!vkontakte().hasNetwork()) {
        return refuse(nullptr);
    }
    if (isLogged()) {
        return fetchProfile(wrapper.completion(), wrapper.failure());
    }
    const auto onLogin = [this, wrapper](const Value&) {
        session_.logInfo("login : ");
        session_.onLoggedIn();
        announceLogin();
        fetchProfile(wrapper.completion(), wrapper.failure());
    };
    const Reply reply = session_.expect(onLogin, refuse);
    vkontakte().login(reply.success, reply.failure);
}

void VKSocialMobileAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    api(wrapper, fmt::format("apps.getFriendsList?extended=1&count=1000&type=invite&fields={}", PROFILE_FIELDS),
        nullptr, [this](const Value& answer) { return Profiles{arrayOf(answer["response"]["items"])}; });
}

void VKSocialMobileAdapter::wallPost(const SocialActionWrapper& wrapper) {
    postOnWall(wrapper, wrapper.action<WallPost>().link);
}

void VKSocialMobileAdapter::invite(const SocialActionWrapper& wrapper) {
    session_.logInfo("invite");
    inviteByAppRequest(wrapper);
}

void VKSocialMobileAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    session_.logInfo("socialRequest");
    session_.logInfo("action.uid = " + wrapper.action<SocialRequest>().uid);
    VKSdkAdapter::socialRequest(wrapper);
}

} // namespace rollgrave::social
