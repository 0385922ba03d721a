#include "social/adapters/direct/VKMobileAdapter.h"

#include "core/util/ProtectedRecords.h"
#include "social/adapter/actions/GeneralActions.h"

namespace rollgrave::social {

namespace {

constexpr std::int64_t FRIENDS_ON_A_PAGE = 1000;

} // namespace

VKMobileAdapter::VKMobileAdapter(EventDispatcher& root, Value startParameters, MobileAdapter chooser)
    : VKSdkAdapter(root, std::move(startParameters),
                   {.name = Networks::AND_RU,
                    .account = {.linking = GuestAccount::Linking::Once,
                                .linkArguments = Value::object({{"sn", Networks::AND_RU}}),
                                .linkMayOmitUid = true},
                    .takesStartIdentity = true,
                    .sdkLogPrefix = "",
                    .rememberedAs = Networks::VKONTAKTE},
                   SocialError::SOCIAL_NETWORK_ERROR),
      chooser_(std::move(chooser)) {
    addActionsHandlers({handlerOf<FictLogin>(&VKMobileAdapter::fictLogin)});
}

void VKMobileAdapter::initSdk(const Reply& reply) {
    const auto onSuccess = [reply](const Value& answer) {
        core::logI("VK Adapter Init OK");
        reply.success(answer);
    };
    VKSdkAdapter::initSdk({onSuccess, reply.failure});
}

void VKMobileAdapter::changeAdapter(const std::string& sn, Callback onComplete) {
    if (sn != Networks::VKONTAKTE) {
        chooser_.changeAdapter(sn, flashVars_, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

Promise VKMobileAdapter::loadIdentity() {
    const Deferred loaded;
    Identity::readRecord(DEFAULT_RECORD).then(scope().guard([this, loaded](const Value& record) {
        readLinkFlags(record);
        loaded.follow(account_.load());
    }));
    return loaded.promise();
}

void VKMobileAdapter::readLinkFlags(const Value& defaultRecord) {
    linkedNetwork_.reset();
    if (defaultRecord["isok"].truthy()) {
        linkedNetwork_ = Networks::ODNOKLASSNIKI;
    } else if (defaultRecord["ismm"].truthy()) {
        linkedNetwork_ = Networks::MOJMIR;
    }
}

Promise VKMobileAdapter::saveDefaultUidAndAuthKey(const Value& linkedAccount, const std::string& sn) {
    const Identity linked =
        Identity::of(Value::object({{"uid", linkedAccount["uid"]}, {"auth_key", linkedAccount["akey"]}}));
    if (!linked.isComplete()) {
        return Promise::rejected("the linked account needs a uid and a key");
    }
    const Deferred switched;
    const auto onRecords = [this, linked, sn, switched](const Value& records) {
        // After an earlier switch the identity in use is no longer the player's own.
        Value own = records[0];
        if (own.isNone()) {
            own = (account_.identity.isComplete() ? account_.identity : Identity::of(records[1])).toRecord();
        }
        own.set("isok", sn == Networks::ODNOKLASSNIKI ? 1 : 0).set("ismm", sn == Networks::MOJMIR ? 1 : 0);
        readLinkFlags(own);
        account_.identity = linked;
        // Each record is replaced only when what it held has another copy.
        switched.follow(core::ProtectedRecords::write(DEFAULT_RECORD, own).then([linked] {
            return core::ProtectedRecords::write(Identity::RECORD, linked.toRecord());
        }));
    };
    Promise::all({Identity::readRecord(DEFAULT_RECORD), Identity::readRecord(Identity::RECORD)})
        .then(scope().guard(onRecords));
    return switched.promise();
}

Promise VKMobileAdapter::loadDefaultUidAndAuthKey() {
    const Deferred switched;
    Identity::readRecord(DEFAULT_RECORD).then(scope().guard([this, switched](const Value& record) {
        if (record.isNone()) {
            return switched.resolve();
        }
        account_.identity = Identity::of(record);
        linkedNetwork_.reset();
        switched.follow(account_.store().then([] { return core::ProtectedRecords::remove(DEFAULT_RECORD); }));
    }));
    return switched.promise();
}

void VKMobileAdapter::answerProfile(const SocialActionWrapper& wrapper) {
    if (session_.isUsable()) {
        return fetchProfile(wrapper.completion(), wrapper.failure());
    }
    if (!hasProfile() && isLogged()) {
        // Offline the SDK may take any time: the guest answers at once, and what the SDK finds answers again later.
        fetchProfile(wrapper.completion(), wrapper.failure());
    }
    if (!hasProfile()) {
        userProfile_ = guestProfile();
    }
    wrapper.onComplete(userProfile_);
}

Profile VKMobileAdapter::profileOf(const Value& record) const {
    if (record["photo_rec"].isNone()) {
        throw FormatError("a VK user has no photo_rec");
    }
    return VKSdkAdapter::profileOf(record);
}

void VKMobileAdapter::fictLogin(const SocialActionWrapper& wrapper) {
    session_.logInfo("fictLogin : ");
    wrapper.onComplete(Value::object({{"uid", serverUid().empty() ? Value(nullptr) : serverUid()}}));
    announceLogin();
}

void VKMobileAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    const Value parameters = Value::object({
        {"extended", 1},
        {"count", FRIENDS_ON_A_PAGE},
        {"offset", (std::max(wrapper.action<FriendsInfo>().page, 1) - 1) * FRIENDS_ON_A_PAGE},
        {"type", "invite"},
        {"fields", PROFILE_FIELDS},
    });
    api(wrapper, "apps.getFriendsList?", parameters, [this](const Value& answer) {
        const Value& items = answer["response"]["items"];
        return Profiles{arrayOf(items), std::cmp_greater_equal(items.size(), FRIENDS_ON_A_PAGE)};
    });
}

} // namespace rollgrave::social
