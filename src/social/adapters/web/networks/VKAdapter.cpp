/*
 * Carries social commands to VK through two channels. API calls bring their answer to a handler,
 * while boxes, purchases and adverts are opened by calls to the page and reported through page
 * events. For the second kind the command first goes into a waiting slot, from which the event's
 * listener answers it; some box commands are not tied to an event at all. Friend lists pass
 * through pagers that fetch ids first and then load the profiles of one page.
 */
#include "social/adapters/web/networks/VKAdapter.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "social/adapters/common/VKFormats.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr Portal VK_WEB{
    .name = "VK",
    .answers = AnswerRule::Response,
    .profile = VKFormats::PROFILE,
    .uid = "viewer_id",
    .appUser = "is_app_user",
    .referrer = "request_key",
    .community = VKFormats::COMMUNITY_PAGE,
};

constexpr SiteLink VK_APPLICATION{VKFormats::HOST_SETTING, "http://{}/app{}"};
constexpr int LEFT_MENU_PERMISSION = 256;

/// The left-menu permission and the like are both told by this bit of an integer answer; any other answer is no.
bool hasPermissionBit(const Value& answer) {
    // The type is checked before the bit, so text or an object is a plain no. Of the numbers, 256
    // and 257 have the bit and 255 does not.
    return answer.isNumber() && (answer.toInt() & LEFT_MENU_PERMISSION) != 0;
}

bool isVkStandInPhoto(const std::string& address) {
    return contains(address, "camera_") || contains(address, "deactivated");
}

/// From a community's link, its "club" name or its id.
std::string_view vkGroupIn(std::string_view community) {
    // The order matters: once the site's link is cut off, the "club" behind it is at the front and
    // can go as well. A link ending in club123 and a bare club123 both give 123.
    for (const std::string& prefix : {VK_WEB.community.to(""), std::string("club")}) {
        if (community.starts_with(prefix)) {
            community.remove_prefix(prefix.size());
        }
    }
    // The result points into the argument, so the caller's string must outlive it.
    return community;
}

} // namespace

VKAdapter::VKAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, VK_WEB, std::move(startParameters)) {
    answerFlagOn("onPayment", payment_);
    answerFlagOn("onSubscription", subscription_);
    answerFlagOn("onRequest", request_);
    // Focus events carry no data. The slot repeats, so one command hears every return to the
    // window.
    onPage("onWindowFocus", [this](const Value&) { windowFocus_.complete(nullptr); });
    listenToAdverts();
    addActionsHandlers({
        handlerOf<PhotoUpload>(&VKAdapter::createAblumAndLoadPhoto),
        handlerOf<VKOnWindowFocus>(&VKAdapter::addWindowFocus),
        handlerOf<SocialRequest>(&VKAdapter::socialRequest),
        handlerOf<Payment>(&VKAdapter::payment),
        handlerOf<PaymentOffer>(&VKAdapter::paymentOffer),
        handlerOf<Subscription>(&VKAdapter::subscription),
        handlerOf<LeftMenuApplication>(&VKAdapter::addToLeftMenu),
        handlerOf<CheckInLeftMenu>(&VKAdapter::checkLeftMenu),
        handlerOf<IsLike>(&VKAdapter::checkIsLike),
        handlerOf<Advertising>(&VKAdapter::advertising),
        handlerOf<AdvertisingPreroll>(&VKAdapter::advertisingPreroll),
    });
}

// Pairs are split before they are decoded, so an encoded underscore (%5F) inside a name or value
// does not act as a separator. Values that are not text are taken over as they are.
Value VKAdapter::wallParams() const {
    Value parameters = Value::object();
    for (const auto& [name, value] : splitPairs(parameter("wp"), "_")) {
        parameters.set(percentDecode(name), value.isText() ? Value(percentDecode(value.toText())) : value);
    }
    return parameters;
}

void VKAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    const auto showsStandIn = [&](const char* size) { return isVkStandInPhoto(record[size].textOr()); };
    if (showsStandIn("photo_rec") || showsStandIn("photo_medium_rec") || showsStandIn("photo_big")) {
        useDefaultPhotos(fields.photoSmall, fields.photo, fields.photoBig);
    }
}

void VKAdapter::getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper,
                            AnswerHandler handler) {
    constexpr std::string_view FIELDS = "user_id,first_name,last_name,sex,photo_medium_rec,photo_rec,photo_big,bdate";
    api("getProfiles", Value::object({{"user_ids", join(ids, ",")}, {"fields", FIELDS}}), wrapper, std::move(handler));
}

void VKAdapter::userInfo(const SocialActionWrapper& wrapper) {
    getProfiles({uidAskedBy(wrapper)}, wrapper, asPlayer("0"));
}

void VKAdapter::users(const SocialActionWrapper& wrapper) {
    getProfiles(wrapper.action<Users>().uids, wrapper, asUsers());
}

void VKAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    // The lambda refers to the caller's wrapper and is meant to be called before answer() returns;
    // storing it would leave a dangling reference.
    const auto askForIds = [&](const AnswerHandler& onIds) {
        api("friends.get", Value::object({{"user_id", uid()}}), wrapper, onIds);
    };
    friends_.answer(wrapper, askForIds, "items");
}

// Uses a pager of its own, so these ids stay apart from those of the full friend list. No key is
// named for them, unlike the "items" of friends.get.
void VKAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    appFriends_.answer(wrapper, [&](const AnswerHandler& onIds) {
        api("friends.getAppUsers", Value::object({{"user_id", uid()}}), wrapper, onIds);
    });
}

void VKAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    Value parameters = Value::object({{"owner_id", post.uid}});
    parameters.merge(VKFormats::wallPost(post, parameter("viral_id"), VK_APPLICATION.to(parameter("api_id"))));
    callPage("hideFlash");
    // The format's own check decides from the answer whether a post was made.
    api("wall.post", std::move(parameters), wrapper, &VKFormats::isPost);
}

void VKAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    if (!hasPageFor(wrapper)) {
        return;
    }
    const std::string& named = wrapper.action<CheckCommunity>().url;
    // A community named by the command wins over the one in the start parameters.
    const std::string community = named.empty() ? parameter("commun") : named;
    membership_.hold(wrapper);
    api("groups.isMember", Value::object({{"group_id", vkGroupIn(community)}, {"user_id", uid()}}), wrapper,
        [this](const Value& isMember) { membership_.complete(isMember.toInt() > 0); });
}

// The first value is the name of VK's method and the rest are its arguments. The game is hidden
// first so that it does not cover the box.
void VKAdapter::showBox(std::initializer_list<Value> nameAndArguments) {
    callPage("hideFlash");
    callPage("VK.callMethod", nameAndArguments);
}

// The command is completed as soon as the box is requested, so its answer says nothing about
// whether anyone was invited.
void VKAdapter::invite(const SocialActionWrapper& wrapper) {
    showBox({"showInviteBox"});
    wrapper.onComplete(Value::array({""}));
}

void VKAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    const auto& request = wrapper.action<SocialRequest>();
    request_.hold(wrapper);
    showBox({"showRequestBox", request.uid, request.message, request.requestKey});
}

// Nothing is sent to the page here; the command just waits for the focus listener set up in the
// constructor.
void VKAdapter::addWindowFocus(const SocialActionWrapper& wrapper) {
    windowFocus_.hold(wrapper);
}

void VKAdapter::payment(const SocialActionWrapper& wrapper) {
    callPage("hideFlash");
    openPurchase("payment", wrapper, payment_);
}

void VKAdapter::subscription(const SocialActionWrapper& wrapper) {
    callPage("hideFlash");
    openPurchase("subscription", wrapper, subscription_);
}

void VKAdapter::paymentOffer(const SocialActionWrapper&) {
    callPage("hideFlash");
    callPage("paymentOffer");
}

// The command is not answered when the box closes; checkLeftMenu is the way to learn whether the
// permission was given.
void VKAdapter::addToLeftMenu(const SocialActionWrapper&) {
    showBox({"showSettingsBox", LEFT_MENU_PERMISSION});
}

void VKAdapter::checkLeftMenu(const SocialActionWrapper& wrapper) {
    api("account.getAppPermissions", Value::object({{"user_id", uid()}}), wrapper, hasPermissionBit);
}

void VKAdapter::checkIsLike(const SocialActionWrapper& wrapper) {
    api("like.isLiked", Value::object({{"type", "sitepage"}}), wrapper, hasPermissionBit);
}

// Preparing and showing are answered by different events. Commands to prepare pile up in a list
// and share one report, while a command to show waits alone in a slot. Other states are passed to
// the page with no command held.
void VKAdapter::advertising(const SocialActionWrapper& wrapper) {
    const std::string& state = wrapper.action<Advertising>().state;
    if (state == Advertising::PREPARE) {
        preparingMidrolls_.push_back(wrapper);
    } else if (state == Advertising::SHOW) {
        midroll_.hold(wrapper);
    }
    callPage("invokeAd", {state});
}

void VKAdapter::advertisingPreroll(const SocialActionWrapper& wrapper) {
    preroll_.hold(wrapper);
    callPage("invokePreroll");
}

void VKAdapter::listenToAdverts() {
    // The slot is captured by reference and must therefore be a member that lives as long as the
    // listener. The prefix is copied, since it would otherwise die with this call.
    const auto reportTo = [](WaitingSlot& slot, std::string errorPrefix) {
        return [&slot, errorPrefix](const Value& arguments) {
            if (arguments[0].truthy()) {
                slot.complete(true);
            } else {
                // The page gives the reason as the second argument, which is appended to the
                // prefix: "no ads" becomes "Adv error: no ads".
                slot.fail(SocialError(errorPrefix + arguments[1].toText()));
            }
        };
    };
    onPage("onMidrollCompleteState", reportTo(midroll_, "Adv error: "));
    onPage("onPrerollCompleteState", reportTo(preroll_, "Preroll Error: "));
    onPage("onMidrollReadyState", [this](const Value& arguments) {
        // The list is emptied before the first command is answered, so a command added by one of
        // these callbacks waits for the next report and does not disturb the loop.
        for (const SocialActionWrapper& wrapper : std::exchange(preparingMidrolls_, {})) {
            wrapper.onComplete(arguments[0].truthy());
        }
    });
}

} // namespace rollgrave::social
