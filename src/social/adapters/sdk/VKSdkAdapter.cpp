/*
 * Serves the social commands with VK's SDK and API on top of the shared login handling. Login, the
 * player's own profile and invitations go straight to the SDK through session_.expect(), whereas
 * friends, wall posts and communities are API calls with a time-out. Friends and communities take
 * two calls in a row, the second started from the first one's answer. The callbacks hold a copy of
 * the wrapper, so the command can be answered after the method has returned.
 */
#include "social/adapters/sdk/VKSdkAdapter.h"

#include "core/settings/BuildConfig.h"
#include "engine/base/Text.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/common/VKFormats.h"

namespace rollgrave::social {
namespace {

constexpr SiteLink VK_APPLICATION_PAGE{VKFormats::HOST_SETTING, "https://{}/app{}"};
constexpr SiteLink VK_PUBLIC_PAGE{VKFormats::HOST_SETTING, "https://{}/public{}"};
constexpr SiteLink VK_CLUB_PAGE{VKFormats::HOST_SETTING, "https://{}/club{}"};

} // namespace

// requestErrorType is kept as a view, not copied, so its text must outlive the adapter, as a
// string literal does.
VKSdkAdapter::VKSdkAdapter(EventDispatcher& root, Value startParameters, Rules rules, std::string_view requestErrorType)
    : SdkAdapter(root, std::move(startParameters), vkontakte(), std::move(rules)), requestErrorType_(requestErrorType) {
}

void VKSdkAdapter::initSdk(const Reply& reply) {
    vkontakte().init(parameter("app_id_vk"), reply.success, reply.failure);
}

Profile VKSdkAdapter::profileOf(const Value& record) const {
    Profile::Fields fields = VKFormats::PROFILE.read(record);
    fields.email = "";
    // "camera_" in the small photo's address marks a user without a photo, and all three sizes are
    // then replaced together.
    if (contains(record["photo_rec"].textOr(), "camera_")) {
        fields.photoSmall = parameter("default_photo_50");
        fields.photo = parameter("default_photo_100");
        fields.photoBig = parameter("default_photo_200");
    }
    return Profile(std::move(fields));
}

void VKSdkAdapter::fetchProfile(ResultCallback onProfile, ErrorCallback onFailure) {
    // A failure here bypasses the session's examination of failed calls, so it reaches onFailure
    // without ending the login.
    const Reply reply = session_.expect(
        [this, onProfile](const Value& record) {
            // The qualified name calls this class's reading of the record even where a derived
            // class overrides profileOf().
            keepProfile(VKSdkAdapter::profileOf(record));
            onProfile(userProfile_);
        },
        [onFailure](const Value& answer) { onFailure(SocialError::SocialNetworkError(answer)); });
    vkontakte().getMe(reply.success, reply.failure);
}

// The arguments are part of the method text, which is why the callers pass null as parameters.
std::string VKSdkAdapter::usersMethod(const std::vector<std::string>& ids) {
    return fmt::format("users.get?user_ids={}&fields={}", joinIds(ids), PROFILE_FIELDS);
}

void VKSdkAdapter::users(const SocialActionWrapper& wrapper) {
    api(wrapper, usersMethod(wrapper.action<Users>().uids), nullptr,
        [this](const Value& answer) { return arrayOf(answer["response"]); });
}

// Fetches the ids of friends who play, then the profiles for those ids. Each call has its own 15
// seconds, so the command may take up to 30, captchas not counted. A failure of either call fails
// the command.
void VKSdkAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    const auto onIds = [this, wrapper](const Value& answer) {
        // An answer without a list of ids completes the command with no friends instead of failing
        // it.
        if (!answer["response"].isArray()) {
            return wrapper.onComplete(Profiles());
        }
        std::vector<std::string> ids;
        for (const auto& [index, id] : answer["response"]) {
            ids.push_back(id.toText());
        }
        api(wrapper, usersMethod(ids), nullptr,
            [this](const Value& found) { return Profiles{arrayOf(found["response"])}; });
    };
    const std::string method = "friends.getAppUsers?";
    session_.logInfo("appFriendsInfo + " + method);
    session_.api(method, nullptr, onIds, wrapper.failure());
}

void VKSdkAdapter::postOnWall(const SocialActionWrapper& wrapper, std::string link) {
    if (link.empty()) {
        // The link is taken by value so that it can be replaced here and then moved into the post.
        link = VK_APPLICATION_PAGE.to(parameter("app_id_vk"));
    }
    const std::string& albumOwner = core::BuildConfig::current().get("vk.albumOwnerId");
    api(wrapper, "wall.post", VKFormats::wallPost(wrapper.action<WallPost>(), albumOwner, std::move(link)),
        [](const Value& answer) { return VKFormats::isPost(answer["response"]) || VKFormats::isPost(answer); });
}

void VKSdkAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const SocialRequest& command = wrapper.action<SocialRequest>();
    // Uses expect() and not api(), so no time-out cuts the invitation short and a failure leaves
    // the login as it is.
    const Reply reply = session_.expect(
        [this, wrapper](const Value&) {
            session_.logInfo("socialRequest SUCCESS");
            wrapper.onComplete(true);
        },
        [this, wrapper](const Value& answer) {
            session_.logError("socialRequest FAILED");
            wrapper.onError(SocialError(requestErrorType_, answer));
        });
    vkontakte().appInvite(command.uid, command.message, reply.success, reply.failure);
}

// Asks about membership first and joins only if needed; both ways can end in openCommunity(). A
// response of 1 opens the page at once, and 0 leads to groups.join.
void VKSdkAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    const std::string& named = wrapper.action<CheckCommunity>().url;
    // Copied into a string of its own, because the callbacks need the id after this method has
    // returned. An empty url in the command stands for the game's own communityURL().
    const std::string id = named.empty() ? communityURL() : named;
    const auto onAnswer = [this, wrapper, id](const Value& answer) {
        if (answer["response"].toInt() > 0) {
            session_.logInfo("data.response = " + answer["response"].toText());
            openCommunity(wrapper, id);
        } else {
            joinCommunity(wrapper, id);
        }
    };
    session_.api("groups.isMember", Value::object({{"group_id", id}, {"user_id", uid()}}), onAnswer, wrapper.failure());
}

void VKSdkAdapter::joinCommunity(const SocialActionWrapper& wrapper, const std::string& id) {
    const auto onAnswer = [this, wrapper, id](const Value& answer) {
        session_.logInfo("data.response2 = " + answer["response"].textOr("0"));
        if (answer["response"].toInt() > 0) {
            openCommunity(wrapper, id);
        } else {
            session_.logError("Can not open community");
            // A join that VK answers without a positive response completes the command with false;
            // only a call that fails gives an error.
            wrapper.onComplete(false);
        }
    };
    session_.api("groups.join", Value::object({{"group_id", id}}), onAnswer, wrapper.failure());
}

void VKSdkAdapter::openCommunity(const SocialActionWrapper& wrapper, const std::string& id) {
    // Only the community named by vk.commonGroupId has a "public" address; another id gets a
    // "club" one.
    const bool isCommonGroup = id == core::BuildConfig::current().get("vk.commonGroupId");
    runtime().host().openUrl((isCommonGroup ? VK_PUBLIC_PAGE : VK_CLUB_PAGE).to(id));
    // True stands for the membership: whether the page really opened is not looked at.
    wrapper.onComplete(true);
}

} // namespace rollgrave::social
