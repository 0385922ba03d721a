#include "social/adapters/sdk/GuestAccount.h"

#include "core/util/ProtectedRecords.h"
#include "engine/base/Amf3.h"
#include "social/Social.h"

namespace rollgrave::social {

namespace {

/// Fulfilled with the answer's object, or with null for an answer that holds none or a refusal.
Promise askAccountScript(std::string script, Value arguments) {
    const Deferred answered;
    const auto onAnswer = [answered](const Value& answer) {
        const Value object = answer.isBytes() ? Value(tryDecodeAmf3(answer.bytes())) : answer;
        answered.resolve(object["error"].truthy() ? nullptr : object);
    };
    const Action action = Action::ofSubUrl(std::move(script), DataFormat::Binary, /*queued=*/true, /*attempts=*/1,
                                           /*needFixedArgs=*/true);
    Social::request(Query{action, Arguments(std::move(arguments))}, onAnswer,
                    [answered](const SocialError& error, const QueryWrapper&) { answered.reject(error.toString()); });
    return answered.promise();
}

} // namespace

GuestAccount::GuestAccount(Rules rules, const NetworkSession& session, const Value& startParameters)
    : rules_(std::move(rules)), session_(session),
      registration_(Value::object({{"reg", 1}, {"sn", startParameters["sn_type"].textOr()}})) {
    if (const Value& testUid = startParameters["need_registration_uid"]; rules_.sendsTestUid && testUid.truthy()) {
        registration_.set("test", testUid);
    }
}

Promise GuestAccount::load() {
    if (rules_.linking == Linking::InsteadOfGuest && session_.isLogged()) {
        return link();
    }
    const Deferred loaded;
    Identity::readRecord(Identity::RECORD).then(scope_.guard([this, loaded](const Value& record) {
        loaded.follow(adoptRecord(record));
    }));
    return loaded.promise();
}

Promise GuestAccount::adoptRecord(const Value& record) {
    if (record.isNone()) {
        return registerGuest().then([isWhole = rules_.storesWholeAnswer](const Value& answer) {
            core::ProtectedRecords::write(Identity::RECORD, isWhole ? answer : Identity::of(answer).toRecord());
        });
    }
    identity = Identity::of(record);
    const bool isLinkDue =
        rules_.linking == Linking::EveryLoad || (rules_.linking == Linking::Once && !record["auth"].truthy());
    return isLinkDue && session_.isLogged() ? link() : Promise::resolved();
}

Promise GuestAccount::registerGuest() {
    const Deferred registered;
    const auto onAnswer = [this, registered](const Value& answer) {
        if (const Identity granted = Identity::of(answer); granted.isComplete()) {
            identity = granted;
            registered.resolve(answer);
        } else {
            registered.reject("reg_guest.php gave no account");
        }
    };
    askAccountScript("reg_guest.php", registration_).then(scope_.guard(onAnswer), [registered](const Value& reason) {
        registered.reject(reason);
    });
    return registered.promise();
}

Promise GuestAccount::link() {
    Value arguments = rules_.linkArguments;
    arguments.set("oauth_token", session_.sdk().getAccessToken().value_or(""));
    if (!identity.uid.empty()) {
        arguments.set("uid", identity.uid);
    }
    if (rules_.linking == Linking::InsteadOfGuest && !identity.authKey.empty()) {
        arguments.set("authkey", identity.authKey);
    }
    return askAccountScript("auth.php", std::move(arguments)).then(scope_.guard([this](const Value& answer) {
        adoptLink(answer);
    }));
}

void GuestAccount::adoptLink(const Value& answer) {
    const Value& uid = answer[answer["multi_uid"].truthy() ? "multi_uid" : "uid"];
    const Identity linked = Identity::of(Value::object({{"uid", uid}, {"auth_key", answer["akey"]}}));
    if (linked.authKey.empty() || (linked.uid.empty() && !rules_.linkMayOmitUid)) {
        return;
    }
    identity = {linked.uid.empty() ? identity.uid : linked.uid, linked.authKey};
    if (rules_.linking == Linking::Once && identity.isComplete()) {
        core::ProtectedRecords::write(Identity::RECORD, identity.toRecord().set("auth", 1));
    }
}

Promise GuestAccount::store() const {
    return core::ProtectedRecords::write(Identity::RECORD, identity.toRecord());
}

} // namespace rollgrave::social
