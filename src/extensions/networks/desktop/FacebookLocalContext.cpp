/*
 * Serves Facebook operations by name: `call` looks the action up, and the action drives `client_`.
 * Operations that take a callback name answer through `replyTo`, as a status event whose code is
 * that name; the others return their value directly. `accessToken_` and `isPublish_` mirror one
 * protected record, so they are changed together with it. `initFB` restores them before the client
 * checks the token.
 */
#include "extensions/networks/desktop/FacebookLocalContext.h"

#include "core/util/ProtectedRecords.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "extensions/networks/Facebook.h"

namespace rollgrave::extensions {

namespace {

using EventsHelper::STATUS_CANCELED;
using EventsHelper::STATUS_ERROR;
using EventsHelper::STATUS_OK;

/// The well-formed pairs of a query, not decoded.
Value parametersOfQuery(std::string_view query) {
    // "limit=5&fields=name&x" yields limit and fields, both as text. "x" has no value and is
    // dropped, as is a piece with two equals signs.
    Value parameters = Value::object();
    for (const std::string& piece : split(query, "&")) {
        if (const std::vector<std::string> pair = split(piece, "="); pair.size() == 2) {
            parameters.set(pair[0], pair[1]);
        }
    }
    return parameters;
}

} // namespace

Value FacebookLocalContext::call(std::string_view operation, const Arguments& arguments) {
    using Self = FacebookLocalContext;
    static constexpr std::pair<std::string_view, Value (Self::*)(const Value&)> ACTIONS[] = {
        {"initFB", &Self::initFBAction},
        {"isInitedFB", &Self::isInitedFBAction},
        {"login", &Self::loginAction},
        {"logout", &Self::logoutAction},
        {"getMe", &Self::getMeAction},
        {"checkConnect", &Self::checkConnectAction},
        {"getAccessToken", &Self::getAccessTokenAction},
        {"customGraphRequest", &Self::customGraphRequestAction},
        {"checkPublishPermissions", &Self::checkPublishPermissionsAction},
        {"share", &Self::shareAction},
    };
    for (const auto& [name, action] : ACTIONS) {
        if (name == operation) {
            // The arguments become one array value, so each action reads them by position and
            // treats a none as not given.
            return (this->*action)(Value::arrayOf(arguments));
        }
    }
    throw std::logic_error("Not Implenented Method: " + std::string(operation));
}

Value FacebookLocalContext::initFBAction(const Value& arguments) {
    const Reply reply = replyTo(arguments[1]);
    // Init answers OK even when no session could be resumed. Only a fail that holds "error",
    // Facebook's own refusal, costs the stored token; after a broken line it stays for the next
    // start.
    const auto onChecked = [this, reply](const Value& fail) {
        if (fail.has("error")) {
            forgetToken();
        }
        isInited_ = true;
        reply(STATUS_OK, {});
    };
    // The fields are filled before the client starts, because `onChecked` can run before
    // `client_.init` returns and may clear them. An empty token makes the client look for its own
    // stored session instead.
    const auto resume = [this, onChecked, appId = arguments[0].textOr()](const Value& record) {
        accessToken_ = record["accessToken"].textOr();
        isPublish_ = record["isPublish"].truthy();
        client_.init(appId, onChecked, accessToken_);
    };
    if (isInited_) {
        reply(STATUS_OK, Value::object({{EventsHelper::STATUSINFO, "Already Inited"}}));
    } else if (port<FacebookLibrary>()) {
        core::ProtectedRecords::read(ACCESS_TOKEN_FILE_PATH).then(scope_.guard(resume));
    } else {
        // Without a library the record is not read. The none gives an empty token and no publish
        // right, and the client then reports its failure at once, which still ends in an OK reply.
        resume(nullptr);
    }
    return nullptr;
}

Value FacebookLocalContext::isInitedFBAction(const Value&) {
    return isInited_;
}

Value FacebookLocalContext::loginAction(const Value& arguments) {
    requireStage();
    // A none `fail` comes only after the client has verified a session, which is what
    // `keepSessionToken` needs.
    const auto onLogin = [this, reply = replyTo(arguments[0])](const Value& fail) {
        if (fail.isNone()) {
            keepSessionToken();
            reply(STATUS_OK, Value::object({{"accessToken", accessToken_}}));
        } else {
            forgetToken();
            reply(STATUS_ERROR, {});
        }
    };
    // The permissions arrive as one text and travel as a single list element, so joining them
    // later leaves the text as it was.
    client_.login(onLogin, {arguments[1].textOr()});
    return nullptr;
}

Value FacebookLocalContext::logoutAction(const Value&) {
    client_.logout();
    forgetToken();
    return nullptr;
}

Value FacebookLocalContext::getMeAction(const Value&) {
    return client_.getSession() ? Value(toJson(client_.getSession()->user)) : nullptr;
}

Value FacebookLocalContext::checkConnectAction(const Value&) {
    const auto& session = client_.getSession();
    // The client may have resumed a session from its own record, with a token this class has not
    // stored yet. It is taken over here, so that the next `initFB` starts from it.
    if (session && session->accessToken != accessToken_) {
        keepSessionToken();
    }
    return session.has_value();
}

Value FacebookLocalContext::getAccessTokenAction(const Value&) {
    return client_.getSession() ? Value(client_.getSession()->accessToken) : nullptr;
}

Value FacebookLocalContext::customGraphRequestAction(const Value& arguments) {
    const auto onAnswer = [reply = replyTo(arguments[2])](const Value& result, const Value&) {
        if (result.isNone()) {
            reply(STATUS_ERROR, {});
        } else {
            // The reply adds its status to the record, so a bare list such as [1,2] is first
            // wrapped as {"data":[1,2]}.
            reply(STATUS_OK, result.isObject() ? result : Value::object({{"data", result}}));
        }
    };
    const std::string method = arguments[0].textOr();
    // Parameters that parse as JSON make this a POST. Otherwise it is a GET whose parameters come
    // from the path itself: "me/friends?limit=5" asks for "me/friends" with limit "5".
    if (const std::optional<Value> fields = tryParseJson(arguments[1].textOr())) {
        client_.postData(method, onAnswer, *fields);
    } else {
        const std::vector<std::string> parts = split(method, "?");
        client_.api(parts[0], onAnswer, parametersOfQuery(parts.size() == 2 ? parts[1] : ""));
    }
    return nullptr;
}

Value FacebookLocalContext::checkPublishPermissionsAction(const Value& arguments) {
    const Reply reply = replyTo(arguments[0]);
    // A publish right already on record is answered without opening a window.
    if (client_.getSession() && isPublish_) {
        reply(STATUS_OK, {});
        return nullptr;
    }
    requireStage();
    const auto onAnswer = [this, reply](const Value& fail) {
        if (fail.isNone()) {
            // The flag is set before the token is kept, since both are written in the same record.
            isPublish_ = true;
            keepSessionToken();
        }
        // Any failure counts as canceled here, also a missing library or a broken line, and the
        // token is left alone.
        reply(fail.isNone() ? STATUS_OK : STATUS_CANCELED, {});
    };
    client_.requestExtendedPermissions(onAnswer, {"publish_actions"});
    return nullptr;
}

Value FacebookLocalContext::shareAction(const Value& arguments) {
    requireStage();
    // The result is true only when the share window has closed. Without a library it is none, and
    // the reply is an error.
    client_.share(arguments[0].textOr(), [reply = replyTo(arguments[1])](const Value& closed, const Value&) {
        reply(closed.truthy() ? STATUS_OK : STATUS_ERROR, {});
    });
    return {};
}

// Throws during the call itself when no callback name was given. The name is copied into the
// reply, which may be sent long after the arguments are gone.
FacebookLocalContext::Reply FacebookLocalContext::replyTo(const Value& callbackName) const {
    if (callbackName.isNone()) {
        throw std::logic_error("callback is null");
    }
    return [this, code = callbackName.toText()](std::string_view status, Value record) {
        dispatchStatus({code, toJson(record.set(EventsHelper::STATUS, status))});
    };
}

void FacebookLocalContext::requireStage() const {
    if (!wrapper_.stage()) {
        throw std::logic_error("Stage is null. Please before call Facebook.setStage(stage);");
    }
}

// Needs a live session, because it reads the token without checking for one.
void FacebookLocalContext::keepSessionToken() {
    accessToken_ = client_.getSession()->accessToken;
    core::ProtectedRecords::write(ACCESS_TOKEN_FILE_PATH,
                                  Value::object({{"accessToken", accessToken_}, {"isPublish", isPublish_}}));
}

// Clears memory and storage together, so that neither a later write nor the next start brings the
// token back. The client's own record is separate and is dropped by the client.
void FacebookLocalContext::forgetToken() {
    accessToken_.clear();
    isPublish_ = false;
    core::ProtectedRecords::remove(ACCESS_TOKEN_FILE_PATH);
}

} // namespace rollgrave::extensions
