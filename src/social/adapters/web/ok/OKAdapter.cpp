#include "social/adapters/web/ok/OKAdapter.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "social/adapters/web/kit/PortalQuery.h"
#include "social/adapters/web/kit/Posts.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr Portal ODNOKLASSNIKI{
    .name = "OK",
    .profile = {.uid = "uid",
                .fname = "first_name",
                .sname = "last_name",
                .gender = {"gender"},
                .url = "url_profile",
                .photo = "pic_1",
                .photoBig = "pic_2",
                .photoSmall = "pic_3",
                .bday = "birthday",
                .lang = "ru"},
    .uid = "logged_user_id",
    .appUser = "authorized",
    .referrer = "referer",
    .community = {"portals.okHost", "http://{}/group/{}"},
};

Value streamPostOf(const WallPost& post) {
    const Value media = Value::array({Value::object({{"src", post.image}, {"type", "image"}})});
    const Value attachment = Value::object({{"media", media}, {"caption", Posts::okCaption(post)}});
    Value parameters = Value::object({{"message", post.title}, {"attachment", toJson(attachment)}});
    if (!post.action.empty()) {
        const std::string link = post.params.empty() ? "none" : joinPairs(post.params);
        parameters.set("action_links", toJson(Value::array({Value::object({{"text", post.action}, {"href", link}})})));
    }
    return parameters;
}

std::string statusTextOf(const SocialActionWrapper& wrapper) {
    const auto& status = wrapper.action<SetStatus>();
    return status.text + " " + status.url;
}

} // namespace

OKAdapter::OKAdapter(EventDispatcher& root, Value startParameters)
    : PortalAdapter(root, ODNOKLASSNIKI, std::move(startParameters)),
      provider_(parameter("api_server") + "api/", "", flashVars_) {
    requirePage();
    answerFlagOn("confirmRequest", request_);
    answerFlagOn("confirmInvite", request_);
    onPage("confirmPayment", [this](const Value&) { payment_.complete(true); });
    onPage("confirmMidroll",
           [this](const Value& arguments) { confirmMidroll(arguments[0].truthy(), arguments[1].toText()); });
    onPage("confirmStreamPublish", [this](const Value& arguments) { confirmStreamPublish(arguments[0]); });
    onPage("onGetStatusPermissions", [this](const Value& arguments) { onGetStatusPermissions(arguments[0].truthy()); });
    onPage("onFapiCallback", [this](const Value& arguments) { onFapiCallback(arguments[0]); });
    onPage("onGetUploadUrl", [this](const Value& arguments) { onGetUploadUrl(arguments[0]); });
    addActionsHandlers({
        handlerOf<Payment>(&OKAdapter::payment),
        handlerOf<Advertising>(&OKAdapter::advertising),
        handlerOf<SocialRequest>(&OKAdapter::socialRequest),
        handlerOf<CreateAlbum>(&OKAdapter::createAlbum),
        handlerOf<PhotoUpload>(&OKAdapter::createAblumAndLoadPhoto),
        handlerOf<GetAlbums>(&OKAdapter::getAlbums),
        handlerOf<SetStatus>(&OKAdapter::setStatus),
    });
}

Value OKAdapter::wallParams() const {
    return splitPairs(percentDecode(parameter("custom_args")), "&");
}

void OKAdapter::completeProfile(Profile::Fields& fields, const Value&) const {
    if (fields.photo.empty()) {
        useDefaultPhotos(fields.photo, fields.photoBig, fields.photoSmall);
    }
}

void OKAdapter::rest(std::string method, Value parameters, const SocialActionWrapper& wrapper, AnswerHandler handler) {
    Action call = Action::ofSubUrl(std::move(method), DataFormat::Text);
    call.needFixedArgs = true;
    queryPortal(provider_, {call, Arguments(std::move(parameters))}, wrapper,
                [wrapper, handler = std::move(handler)](const Value& answer) {
                    requireOfAnswer(!answer.has("error_code"));
                    handler(wrapper, answer);
                });
}

void OKAdapter::getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper,
                            AnswerHandler handler) {
    constexpr std::string_view FIELDS = "uid,first_name,last_name,gender,pic_1,pic_2,pic_3,pic_4,url_profile,birthday";
    rest("users/getInfo", Value::object({{"uids", join(ids, ",")}, {"fields", FIELDS}, {"emptyPictures", true}}),
         wrapper, std::move(handler));
}

void OKAdapter::userInfo(const SocialActionWrapper& wrapper) {
    getProfiles({uidAskedBy(wrapper)}, wrapper, asPlayer("0"));
}

void OKAdapter::users(const SocialActionWrapper& wrapper) {
    getProfiles(wrapper.action<Users>().uids, wrapper, asUsers());
}

void OKAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    friends_.answer(wrapper, [&](const AnswerHandler& onIds) { rest("friends/get", {}, wrapper, onIds); });
}

void OKAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    const auto askForIds = [&](const AnswerHandler& onIds) { rest("friends/getAppUsers", {}, wrapper, onIds); };
    appFriends_.answer(wrapper, askForIds, "uids");
}

void OKAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    if (!hasPageFor(wrapper)) {
        return;
    }
    rest("group/getUserGroupsByIds", Value::object({{"group_id", parameter("commun")}, {"uids", uid()}}), wrapper,
         [player = uid()](const Value& memberships) {
             return std::any_of(memberships.begin(), memberships.end(),
                                [&](const Value::Entry& entry) { return entry.value["userId"].toText() == player; });
         });
}

void OKAdapter::wallPost(const SocialActionWrapper& wrapper) {
    const auto& post = wrapper.action<WallPost>();
    post_.hold(wrapper);
    if (contains(post.image, "http")) {
        streamPost_.reset();
        callPage("FAPI.UI.postMediatopic",
                 {Posts::okMediaTopic(post, replaceFirst(post.image, "https://", "http://")), false});
    } else {
        streamPost_ = streamPostOf(post);
        signRestCall(*streamPost_, flashVars_);
        callPage("FAPI.UI.showConfirmation", {"stream.publish", post.title, streamPost_->get("sig")});
    }
}

void OKAdapter::confirmStreamPublish(const Value& result) {
    if (!streamPost_ || result.isNone()) {
        post_.complete(result.truthy());
    } else if (const auto wrapper = post_.take()) {
        rest("stream/publish", streamPost_->set("resig", result), *wrapper, AnswerHandler::asFlag());
    }
}

void OKAdapter::invite(const SocialActionWrapper& wrapper) {
    request_.hold(wrapper);
    callPage("FAPI.UI.showInvite", {wrapper.action<Invite>().message, "", ""});
}

void OKAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    auto& request = wrapper.action<SocialRequest>();
    if (request.uid.empty()) {
        callPage("FAPI.UI.showNotification", {request.message});
        return;
    }
    request.uid = replaceAll(request.uid, ",", ";");
    request_.hold(wrapper);
    callPage("FAPI.UI.showNotification", {request.message, "", request.uid});
}

void OKAdapter::payment(const SocialActionWrapper& wrapper) {
    const auto& order = wrapper.action<Payment>();
    payment_.hold(wrapper);
    callPage("FAPI.UI.showPayment", {order.pname, order.pdesc, order.pid, order.amt, nullptr, nullptr, "ok", "true"});
}

void OKAdapter::advertising(const SocialActionWrapper& wrapper) {
    advert_.hold(wrapper);
    callPage("FAPI.invokeUIMethod", {wrapper.action<Advertising>().state});
}

void OKAdapter::confirmMidroll(bool exists, const std::string& state) {
    if (!exists) {
        advert_.fail(SocialError(state));
    } else if (state == "complete" || state == "ready") {
        advert_.complete(true);
    }
}

void OKAdapter::setStatus(const SocialActionWrapper& wrapper) {
    status_.hold(wrapper);
    callPage("getStatusPermissions", {statusTextOf(wrapper)});
}

void OKAdapter::onGetStatusPermissions(bool granted) {
    if (!granted) {
        status_.complete(false);
    } else if (const auto wrapper = status_.take()) {
        rest("users/setStatus", Value::object({{"status", statusTextOf(*wrapper)}}), *wrapper);
    }
}

} // namespace rollgrave::social
