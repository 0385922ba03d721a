/*
 * Forwards each command to the page as a call of one method with one object of arguments. The
 * profile and friends commands add a shared handler that reads the reply as the player, a list of
 * users or a page of friends; the others pass none. The last three methods override nothing and
 * serve only the derived classes that register them.
 */
#include "social/adapters/web/bridged/RelayAdapter.h"

namespace rollgrave::social {

void RelayAdapter::userInfo(const SocialActionWrapper& wrapper) {
    api("userInfo", Value::object(), wrapper, asPlayer());
}

void RelayAdapter::users(const SocialActionWrapper& wrapper) {
    api("users", Value::object({{"uids", Value::arrayOf(wrapper.action<Users>().uids)}}), wrapper, asUsers());
}

void RelayAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    api("friendsInfo", Value::object(), wrapper, asPage());
}

void RelayAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    api("appFriendsInfo", Value::object(), wrapper, asPage());
}

void RelayAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    // The picture is called image in the command but photo on the page.
    api("wallPost", Value::object({{"title", post.title}, {"body", post.body}, {"photo", post.image}}), wrapper);
}

void RelayAdapter::invite(const SocialActionWrapper& wrapper) {
    api("invite", Value::object({{"message", wrapper.action<Invite>().message}}), wrapper);
}

void RelayAdapter::payment(const SocialActionWrapper& wrapper) {
    api("payment", orderOf(wrapper.action<Payment>()), wrapper);
}

void RelayAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    api("socialRequest", Value::object({{"message", request.message}, {"uid", request.uid}, {"title", request.title}}),
        wrapper);
}

void RelayAdapter::ybNGWordFilter(const SocialActionWrapper& wrapper) {
    // The page's method is ngword here, not the command's name.
    api("ngword", Value::object({{"message", wrapper.action<YBNGWordFilter>().message}}), wrapper);
}

} // namespace rollgrave::social
