/*
 * Carries an SDK-backed login from start to end and answers the commands that depend on it.
 * start() attaches the SDK listeners and initialises the SDK, login() opens the dialog, and
 * endLogin() is the shared way out for the logout command, an expired token and a session reported
 * as lost. Both login and logout answer their command first and announce the change afterwards,
 * because listeners may replace the adapter. User info rests on account_.identity, which is loaded
 * on demand and shared by the commands that wait for it.
 */
#include "social/adapters/sdk/SdkAdapter.h"

#include "core/util/Utils.h"
#include "social/Log.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapters/mobile/MobileServerAdapter.h"

namespace rollgrave::social {

// Members are initialised in the order of their declaration: session_ and account_ copy their
// parts out of rules before it is moved into rules_. After that move heedsTokenExpiry_ has to read
// rules_, not the parameter.
SdkAdapter::SdkAdapter(EventDispatcher& root, Value startParameters, extensions::SocialExtension& sdk, Rules rules)
    : ISocialMobileAdapter(root, std::string(rules.name), std::move(startParameters)),
      session_(sdk, rules.manners, [this] { endLogin(); }), account_(rules.account, session_, flashVars_),
      rules_(std::move(rules)), heedsTokenExpiry_(!rules_.logsOutOnlyWhenLogged) {
    addActionsHandlers({
        handlerOf<ServerLogin>(&SdkAdapter::serverLogin),
        handlerOf<Login>(&SdkAdapter::login),
        handlerOf<Logout>(&SdkAdapter::logout),
        handlerOf<SocialRequest>(&SdkAdapter::socialRequest),
    });
    if (rules_.takesStartIdentity) {
        account_.identity = Identity::of(flashVars_);
    }
}

void SdkAdapter::setServerUidAndAuthKey(const std::string& uid, const std::string& authKey) {
    // The pair takes the detour through a record so that it passes the same Identity::of as the
    // start-up parameters.
    account_.identity = Identity::of(Identity{uid, authKey}.toRecord());
}

void SdkAdapter::start(ReadyCallback onReady) {
    // Listening comes first so that debug lines written during the SDK's initialisation are
    // caught.
    listenToSdk();
    const auto finish = [this, onReady](bool isReady, const Value& /*answer*/) {
        isStarting_ = false;
        if (!isReady) {
            session_.logError(fmt::format("{} Adapter Init Error", networkLabel()));
        }
        onReady(isReady);
    };
    // Set before initSdk, because an answer given at once would clear it in finish. While it is
    // set, the SDK's debug lines are logged even if this adapter is not the current one yet.
    isStarting_ = true;
    initSdk(session_.expect(std::bind_front(finish, true), std::bind_front(finish, false)));
}

void SdkAdapter::listenToSdk() {
    scope().listen(session_.sdk(), extensions::LogEvent::LOG_DEBUG, [this](Event& event) {
        if (rules_.sdkLogPrefix && (isStarting_ || isCurrent())) {
            session_.logInfo(std::string(*rules_.sdkLogPrefix) + event.data().toText());
        }
    });
    scope().listen(session_.sdk(), extensions::TokenExpiredEvent::TOKEN_EXPIRED, [this] {
        // The listener lives as long as this adapter's scope, so an adapter that is not in use
        // hears the event too and must ignore it.
        if (heedsTokenExpiry_ && isCurrent()) {
            onTokenExpired();
            endLogin();
        }
    });
}

// When a MobileServerAdapter is the current adapter, this one counts as current if it is that
// adapter's connector. Otherwise it has to be the current adapter itself.
bool SdkAdapter::isCurrent() const {
    const IAdapter* current = Social::adapter().get();
    const auto* phone = dynamic_cast<const MobileServerAdapter*>(current);
    return this == (phone ? phone->connector() : current);
}

void SdkAdapter::reloadPage(const SocialActionWrapper&) {
    runtime().exit();
    session_.logInfo("exit mobile");
}

void SdkAdapter::login(const SocialActionWrapper& wrapper) {
    // No dialog opens for a player who is already logged in: the command is answered with the
    // present token. heedsTokenExpiry_ is left as it is, since this login was not made here.
    if (isLogged()) {
        session_.logInfo("login : ");
        onLoginRepeated();
        wrapper.onComplete(Value::object({{"accessToken", getAccessToken()}}));
        return announceLogin();
    }
    const auto onSuccess = [this, wrapper](const Value& answer) {
        session_.logInfo("login : ");
        // Comes before the hook, the answer and the announcement, as isLogged() stays false until
        // the session has been told.
        session_.onLoggedIn();
        heedsTokenExpiry_ = true;
        // Copied, because a listener of the login may replace this adapter.
        const std::string rememberedAs(rules_.rememberedAs);
        onLoggedIn();
        wrapper.onComplete(answer);
        announceLogin();
        // Last: the choice is remembered only for a login that its listeners have already heard of.
        if (!rememberedAs.empty()) {
            core::Utils::writeAmf(CHOICE_FILE, Value::object({{"sn_adapter", rememberedAs}}));
        }
    };
    const auto onFailure = [this, wrapper](const Value& answer) {
        session_.logError(describeFailedLogin(answer));
        wrapper.onError(SocialError("Login Error", "Status: " + answer["status"].textOr() +
                                                       " statusInfo: " + answer["statusInfo"].textOr()));
    };
    openLoginDialog(wrapper.action<Login>(), session_.expect(onSuccess, onFailure));
}

void SdkAdapter::logout(const SocialActionWrapper& wrapper) {
    // Capturing by reference works because endLogin() runs the answer before it returns and does
    // not keep it.
    endLogin([&] { wrapper.onComplete(Value::object()); });
}

// Under logsOutOnlyWhenLogged, a call while logged out touches neither the session nor the
// remembered choice and announces nothing, yet the answer still runs, so the command completes.
void SdkAdapter::endLogin(const Callback& answer) {
    heedsTokenExpiry_ = !rules_.logsOutOnlyWhenLogged;
    // Read before session_.logout(), after which isLogged() is false, and kept in a local variable
    // for the announcement below.
    const bool endsLogin = !rules_.logsOutOnlyWhenLogged || isLogged();
    if (endsLogin) {
        session_.logout();
        if (!rules_.rememberedAs.empty()) {
            core::Utils::removeAmf(CHOICE_FILE);
        }
        onLoggedOut();
    }
    if (answer) {
        answer();
    }
    // Stays the last step: the command has its answer by now, and nothing of this adapter is used
    // after its listeners have run.
    if (endsLogin) {
        announceLogin();
    }
}

void SdkAdapter::forgetPlayer() {
    account_.identity = {};
    userProfile_.reset();
}

void SdkAdapter::userInfo(const SocialActionWrapper& wrapper) {
    // Commands that arrive during a load skip this block and attach to the same promise, so two
    // loads do not overlap.
    if (!identityLoad_.isPending()) {
        if (account_.identity.isComplete() || !canLoadIdentity()) {
            return answerProfile(wrapper);
        }
        // A failed load ends here as a log line, so the step below still answers the command with
        // what is known.
        identityLoad_ = loadIdentity().otherwise(
            scope().guard([this](const Value& reason) { session_.logError("data = " + reason.toText()); }));
    }
    identityLoad_.then(scope().guard([this, wrapper] { answerProfile(wrapper); }));
}

void SdkAdapter::keepProfile(Profile profile) {
    // The uid has to be copied out before the profile is moved into userProfile_.
    flashVars_.set("uid", profile.uid());
    userProfile_ = std::move(profile);
}

void SdkAdapter::relogin(const SocialActionWrapper& wrapper) {
    Social::onRelogin();
    // Without a complete identity nothing is stored and the command fails, though
    // Social::onRelogin() has already run.
    if (!account_.identity.isComplete()) {
        return wrapper.onError(SocialError("No user saved"));
    }
    account_.store();
    wrapper.onComplete(account_.identity.toRecord());
}

void SdkAdapter::api(const SocialActionWrapper& wrapper, const std::string& method, const Value& parameters,
                     std::function<SocialResult(const Value& answer)> resultOf) {
    session_.api(
        method, parameters, [wrapper, resultOf](const Value& answer) { wrapper.onComplete(resultOf(answer)); },
        wrapper.failure());
}

void SdkAdapter::inviteByAppRequest(const SocialActionWrapper& wrapper) {
    const auto onSuccess = [wrapper](const Value& answer) {
        wrapper.onComplete(answer);
        Log::write("Invited :" + answer.toText());
    };
    const Invite& command = wrapper.action<Invite>();
    const Reply reply = session_.expect(onSuccess, [](const Value&) { Log::write("Invited Failed"); });
    session_.sdk().invite(command.message, command.params["request_key"].textOr(), reply.success, reply.failure);
}

} // namespace rollgrave::social
