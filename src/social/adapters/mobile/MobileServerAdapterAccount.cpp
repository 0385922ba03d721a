// The half of `MobileServerAdapter` that talks to the game server: registration, login and linking.

#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "social/Social.h"
#include "social/adapters/mobile/MobileServerAdapter.h"

namespace rollgrave::social {

namespace {

constexpr std::string_view ACCOUNT_FILE = "user.amf";
constexpr std::string_view LOGIN_FAILED = "error get_profile.php";
constexpr std::string_view AUTH_FAILED = "Error in auth.php";

/// Null for an answer that holds no object.
Value objectOf(const Value& answer) {
    const Value decoded = answer.isBytes() ? tryDecodeAmf3(answer.bytes()).value_or(Value()) : answer;
    return decoded.isContainer() ? decoded : nullptr;
}

bool grants(const Value& answer, std::string_view idName, std::string_view keyName) {
    return !answer["error"].truthy() && answer[idName].truthy() && answer[keyName].truthy();
}

} // namespace

void MobileServerAdapter::updateUserAMF(const std::string& sn, const std::string& muid, const std::string& mauthKey) {
    core::logI("updateUserAMF() sn=" + sn + "; muid=" + muid);
    core::rememberSecret(mauthKey);
    account_ = {sn, muid, mauthKey};
    core::Utils::writeAmf(ACCOUNT_FILE, Value::object({{"sn", sn}, {"muid", muid}, {"mauth_key", mauthKey}}));
}

void MobileServerAdapter::serverLogin(const SocialActionWrapper& wrapper) {
    const bool hasAccount = !account_.muid.empty() && !account_.mauthKey.empty();
    if (hasAccount || adoptAccount(core::Utils::readAmf(ACCOUNT_FILE))) {
        loginDevice(wrapper);
    } else {
        registerDevice(wrapper);
    }
}

void MobileServerAdapter::registerDevice(const SocialActionWrapper& login) {
    Value arguments = Value::object({{"sn", type_}});
    if (const std::string testUid = parameter("need_registration_uid"); !testUid.empty()) {
        arguments.set("test", testUid);
    }
    const auto onAnswer = [this, login](const Value& answer) {
        Value account = objectOf(answer);
        if (!adoptAccount(account.set("sn", type_))) {
            core::logE("register error");
            login.onError(SocialError(LOGIN_FAILED));
            return;
        }
        // The file may hold a connector's guest identity, of which there is no other copy.
        const Value stored = core::Utils::readAmf(ACCOUNT_FILE);
        if (grants(stored, "uid", "auth_key")) {
            account.set("uid", stored["uid"]).set("auth_key", stored["auth_key"]);
        }
        core::Utils::writeAmf(ACCOUNT_FILE, account);
        loginDevice(login);
    };
    runScript("reg_guest.php", Arguments(arguments), onAnswer, [login](const SocialError& error) {
        core::logE("register error", error.toString());
        login.onError(SocialError(LOGIN_FAILED));
    });
}

void MobileServerAdapter::loginDevice(const SocialActionWrapper& login) {
    const auto fail = [login](const SocialError&) { login.onError(SocialError(LOGIN_FAILED)); };
    const auto onProfile = [this, login](const SocialResult& result) {
        if (adoptIdentity(result.value())) {
            login.onComplete(userProfile_);
        } else {
            login.onError(SocialError(LOGIN_FAILED));
        }
    };
    request(std::make_shared<GetProfile>(type_, account_.muid, account_.mauthKey, login.action<ServerLogin>().postData),
            scope().guard(onProfile), fail);
}

void MobileServerAdapter::getProfile(const SocialActionWrapper& wrapper) {
    const GetProfile& command = wrapper.action<GetProfile>();
    const Value get = Value::object({{"sn", command.sn}, {"muid", command.muid}, {"mauth_key", command.mauthKey}});
    const Value post = command.postData.empty() ? Value() : toBytes(command.postData);
    const auto onAnswer = [wrapper](const Value& answer) {
        core::logI("get_profile.php response");
        wrapper.onComplete(objectOf(answer));
    };
    runScript("get_profile.php", Arguments(get, post), onAnswer, [wrapper](const SocialError&) {
        core::logE("get_profile.php error");
        wrapper.onError(SocialError("Error in get_profile.php"));
    });
}

bool MobileServerAdapter::adoptAccount(const Value& record) {
    if (!grants(record, "muid", "mauth_key")) {
        return false;
    }
    account_ = {record["sn"].textOr(type_), record["muid"].toText(), record["mauth_key"].toText()};
    core::rememberSecret(account_.mauthKey);
    return true;
}

bool MobileServerAdapter::adoptIdentity(const Value& answer) {
    if (!grants(answer, "uid", "auth_key")) {
        return false;
    }
    serverUid_ = answer["uid"].toText();
    serverAuthKey_ = answer["auth_key"].toText();
    core::rememberSecret(serverAuthKey_);
    core::logI("new serverUid = " + serverUid_);
    userProfile_ = Profile({.uid = serverUid_, .gender = std::string(Profile::GENDER_MALE)});
    return true;
}

void MobileServerAdapter::checkUser(const SocialActionWrapper& wrapper) {
    askAuthScript(wrapper, "checkUser", Value::object({{"info", 1}}), [wrapper](const Value& answer) {
        core::logI("auth.php response");
        wrapper.onComplete(answer);
    });
}

void MobileServerAdapter::auth(const SocialActionWrapper& wrapper) {
    const ServerAuth& command = wrapper.action<ServerAuth>();
    const Value arguments = command.toGPG && command.reverseLink ? Value::object({{"reverse", 1}}) : Value::object();
    askAuthScript(wrapper, "auth", arguments, [this, wrapper](const Value& answer) {
        const Value link = objectOf(answer);
        if (adoptIdentity(link)) {
            wrapper.onComplete(link);
        } else {
            wrapper.onError(SocialError(AUTH_FAILED));
        }
    });
}

void MobileServerAdapter::askAuthScript(const SocialActionWrapper& wrapper, const std::string& step, Value arguments,
                                        AnswerCallback onAnswer) {
    const auto& command = wrapper.action<SocialAccountAction>();
    if (!command.toGPG || command.uid.empty()) {
        if (!connector_) {
            wrapper.onError(SocialError("No social adapter in " + step));
            return;
        }
        if (!command.toGPG && !connector_->isLogged()) {
            wrapper.onError(SocialError("Not logged in " + step));
            return;
        }
    }
    arguments.set("sn", account_.sn).set("muid", account_.muid).set("mauth_key", account_.mauthKey);
    arguments.set("auth_sn", command.toGPG ? std::string(Networks::GOOGLE_PLAY_GAMES) : getNeedToConnectSocialPrefix());
    arguments.set("auth_token", command.uid.empty() ? connector_->getAccessToken().value_or("") : command.uid);
    runScript("auth.php", Arguments(std::move(arguments)), std::move(onAnswer),
              [wrapper](const SocialError&) { wrapper.onError(SocialError(AUTH_FAILED)); });
}

void MobileServerAdapter::runScript(std::string script, Arguments arguments, AnswerCallback onAnswer,
                                    ErrorCallback onFailure) {
    const Action action = Action::ofSubUrl(std::move(script), DataFormat::Binary, settings().QUEUED_QUERIES,
                                           /*attempts=*/1, /*needFixedArgs=*/true);
    Social::request(Query{action, std::move(arguments)}, scope().guard(std::move(onAnswer)),
                    [onFailure](const SocialError& error, const QueryWrapper&) { onFailure(error); });
}

} // namespace rollgrave::social
