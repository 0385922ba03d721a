#include "social/adapters/sdk/FacebookSdkAdapter.h"

#include "engine/base/Encoding.h"
#include "social/Log.h"
#include "social/adapters/common/FacebookFormats.h"

namespace rollgrave::social {

FacebookSdkAdapter::FacebookSdkAdapter(EventDispatcher& root, Value startParameters, Rules rules, GraphRules graph)
    : SdkAdapter(root, std::move(startParameters), facebook(), std::move(rules)),
      fieldsArgument_("fields=" + std::string(graph.fields)), asksFieldsOfInvitable_(graph.asksFieldsOfInvitable) {
    addActionsHandlers({
        handlerOf<FBOpenGraph>(&FacebookSdkAdapter::openGraph),
        handlerOf<FBViralGraph>(&FacebookSdkAdapter::viralGraph),
    });
}

Value FacebookSdkAdapter::linkArguments(std::string_view sn, const Value& startParameters) {
    return startParameters["sn"] == Networks::AND ? Value::object({{"sn", Networks::AND}})
                                                  : Value::object({{"sn", sn}, {"nsn", Networks::FACEBOOK_2}});
}

void FacebookSdkAdapter::initSdk(const Reply& reply) {
    facebook().init(parameter("app_id_fb"), reply.success, reply.failure, flashVars_["fb_web"].truthy());
}

void FacebookSdkAdapter::openLoginDialog(const Login& command, const Reply& reply) {
    facebook().login(reply.success, reply.failure, command.permissions);
}

Profile FacebookSdkAdapter::profileOf(const Value& record) const {
    if (record.isNone()) {
        return {};
    }
    if (!record.isObject()) {
        throw FormatError("a Facebook user is no object");
    }
    Profile::Fields fields = FacebookFormats::PROFILE.read(record);
    FacebookFormats::completeProfile(fields, record);
    fields.thirdPartyId = record["third_party_id"].textOr();
    fields.currency = record["currency"];
    return Profile(std::move(fields));
}

void FacebookSdkAdapter::answerProfile(const SocialActionWrapper& wrapper) {
    const auto resultOf = [this](const Value& record) {
        if (record.isObject()) {
            keepProfile(profileOf(record));
        } else if (!hasProfile()) {
            keepGuestProfile(guestProfile());
        }
        return userProfile_;
    };
    if (session_.isUsable()) {
        api(wrapper, "me?" + fieldsArgument_, nullptr, resultOf);
    } else {
        wrapper.onComplete(resultOf(!hasProfile() && isLogged() ? facebook().getMe() : nullptr));
    }
}

void FacebookSdkAdapter::keepProfileAsAccount(Profile profile) {
    if (serverUid().empty() && !serverAuthKey().empty()) {
        account_.identity.uid = profile.uid();
    }
    userProfile_ = std::move(profile);
}

void FacebookSdkAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    askForFriends(wrapper, "me/invitable_friends?limit=10000" + (asksFieldsOfInvitable_ ? "&" + fieldsArgument_ : ""));
}

void FacebookSdkAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    const std::string path = "me/friends?limit=10000&" + fieldsArgument_;
    session_.logInfo("appFriendsInfo + " + path);
    askForFriends(wrapper, path);
}

void FacebookSdkAdapter::askForFriends(const SocialActionWrapper& wrapper, const std::string& path) {
    api(wrapper, path, nullptr, [this](const Value& answer) { return Profiles{arrayOf(answer["data"])}; });
}

void FacebookSdkAdapter::users(const SocialActionWrapper& wrapper) {
    api(wrapper, "?ids=" + joinIds(wrapper.action<Users>().uids) + "&" + fieldsArgument_, nullptr,
        [this](const Value& answer) { return arrayOf(answer); });
}

void FacebookSdkAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    api(wrapper, "me/likes?target_id=" + percentEncode(communityURL()), nullptr,
        [](const Value& answer) { return answer["data"][0]; });
}

void FacebookSdkAdapter::invite(const SocialActionWrapper& wrapper) {
    const Reply reply = session_.expect(wrapper.completion(), [](const Value&) { Log::write("Invited Failed"); });
    facebook().appInvite(parameter("appLinkUrl"), parameter("previewImageUrl"), reply.success, reply.failure);
}

void FacebookSdkAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const SocialRequest& command = wrapper.action<SocialRequest>();
    const Reply reply = expectSending(wrapper, "Request");
    facebook().socialRequest(command.message, command.requestKey, command.uid, reply.success, reply.failure);
}

void FacebookSdkAdapter::openGraph(const SocialActionWrapper& wrapper) {
    const GraphStory& story = wrapper.action<GraphStory>();
    const Reply reply = expectSending(wrapper, "OpenGraph");
    facebook().openGraph({story.action, story.obj, storyUrl(wrapper), story.mess, parameter("app_canvas")},
                         reply.success, reply.failure);
}

SdkAdapter::Reply FacebookSdkAdapter::expectSending(const SocialActionWrapper& wrapper, const std::string& what) {
    return session_.expect(
        [wrapper, what](const Value& answer) {
            Log::write(what + " was sent");
            wrapper.onComplete(answer);
        },
        [wrapper, what](const Value& answer) {
            Log::write(what + " wasn't sent");
            wrapper.onError(SocialError::SocialNetworkError(answer));
        });
}

void FacebookSdkAdapter::viralGraph(const SocialActionWrapper& wrapper) {
    facebook().share(storyUrl(wrapper));
    wrapper.onComplete(Value::object());
}

void FacebookSdkAdapter::postToFeed(const SocialActionWrapper& wrapper) {
    const auto onAllowed = [this, wrapper](const Value&) {
        const Value post = Value::object({{"link", storyUrl(wrapper)}, {"caption", parameter("caption")}});
        session_.api("/me/feed", post, wrapper.completion(), wrapper.failure());
    };
    const Reply reply = session_.expect(onAllowed, [wrapper](const Value&) { wrapper.onComplete(Value::object()); });
    facebook().checkPublishPermissions(reply.success, reply.failure);
}

std::string FacebookSdkAdapter::storyUrl(const SocialActionWrapper& wrapper) const {
    return FacebookFormats::storyUrl(parameter("ogurl"), wrapper.action<GraphStory>());
}

} // namespace rollgrave::social
