/*
 * Keeps one Facebook session and sends its traffic through the `FacebookLibrary` port. Both `init`
 * and `login` end in `verify`, where the answer to "/me" decides whether the session stands. The
 * Graph and REST helpers narrow down to `api`, which adds token and locale before `send`; logout
 * and paging go to `send` directly. Login and share windows use the same `webView_` and `window_`,
 * so opening one replaces the other.
 */
#include "extensions/networks/desktop/FacebookMobile.h"

#include "core/log/Redactor.h"
#include "core/settings/BuildConfig.h"
#include "core/util/ProtectedRecords.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::extensions {

namespace {

constexpr std::string_view SESSION_RECORD = "fbSession";
constexpr const char* NEEDS_INIT = "FacebookMobile.init() needs to be called first.";
constexpr std::string_view NO_LIBRARY = "There is no Facebook client on this desktop";
constexpr std::string_view NO_SESSION = "There is no session";

const std::string& graphUrl() {
    return core::BuildConfig::current().get("facebook.graphUrl");
}

// The clock counts in milliseconds: at 1,000,000 an answer of 3600 seconds gives 4,600,000. Zero
// means that the token does not expire, and gives none.
Value expiryDateIn(double seconds) {
    const auto now = static_cast<double>(runtime().host().unixMilliseconds());
    return seconds > 0 ? Value(Date{now + seconds * 1000}) : nullptr;
}

} // namespace

void FacebookMobile::init(std::string applicationId, SessionCallback callback, const std::string& accessToken) {
    applicationId_ = std::move(applicationId);
    // A given token wins over the stored one. With an empty token, and storage switched off or no
    // library, `verify` fails at once with NO_SESSION.
    if (!accessToken.empty() || !manageSession_ || !port<FacebookLibrary>()) {
        return verify({accessToken}, callback);
    }
    core::ProtectedRecords::read(SESSION_RECORD).then(scope_.guard([this, callback](const Value& stored) {
        verify({stored["accessToken"].textOr(), stored["expireDate"]}, callback);
    }));
}

void FacebookMobile::login(SessionCallback callback, const std::vector<std::string>& permissions,
                           std::string_view display) {
    if (!applicationId_) {
        throw std::logic_error(NEEDS_INIT);
    }
    const auto onAnswer = [this, callback](const Value& result, const Value& fail) {
        // The view goes first, so that the callback may open another window without this one in
        // its way.
        webView_.reset();
        if (result["access_token"].truthy()) {
            handleLogin(result, callback);
        } else {
            callback(fail.isNone() ? NO_SESSION : fail);
        }
    };
    // On null, `openWebView` has already passed the failure to `onAnswer`, so nothing is left to
    // do.
    if (WebView* view = openWebView(onAnswer)) {
        port<FacebookLibrary>()->openLoginWindow(*applicationId_, *view, join(permissions, ","), display,
                                                 window_.guard(onAnswer));
    }
}

void FacebookMobile::requestExtendedPermissions(SessionCallback callback, const std::vector<std::string>& permissions) {
    if (!applicationId_) {
        throw std::logic_error("User must be logged in before asking for extended permissions.");
    }
    // Asking for more rights is a second login, so success brings a new token, which is stored and
    // verified like the first.
    login(std::move(callback), permissions, "touch");
}

void FacebookMobile::handleLogin(const Value& result, const SessionCallback& callback) {
    const Session session{result["access_token"].toText(), expiryDateIn(result["expires_in"].toNumber())};
    // Stored before it is verified, so that a token which a broken line kept from being checked is
    // there at the next start. If Facebook refuses it, `verify` removes the record.
    if (manageSession_) {
        core::ProtectedRecords::write(
            SESSION_RECORD, Value::object({{"accessToken", session.accessToken}, {"expireDate", session.expireDate}}));
    }
    verify(session, callback);
}

void FacebookMobile::verify(Session session, const SessionCallback& callback) {
    const std::string token = session.accessToken;
    // An empty token fails without a request and leaves `session_` as it was.
    if (token.empty()) {
        return callback(NO_SESSION);
    }
    // The token is registered with the log redactor before any request carries it.
    core::rememberSecret(token);
    // The session is set before the check because `api` takes its token from `session_`. Until the
    // answer comes, `getSession` therefore returns a session without a user.
    session_ = std::move(session);
    api("/me", [this, token, callback](const Value& user, const Value& fail) {
        // A logout or another login may have come while "/me" was under way. The late answer then
        // must not fill in or end a session that is not its own.
        if (!session_ || session_->accessToken != token) {
            return callback(NO_SESSION);
        }
        if (!user.isNone()) {
            session_->user = user;
            return callback(nullptr);
        }
        session_.reset();
        // A token that merely could not be checked may well serve at the next start.
        if (fail.has("error")) {
            dropStoredSession();
        }
        callback(fail.isNone() ? NO_SESSION : fail);
    });
}

void FacebookMobile::logout(Callback callback, const std::optional<std::string>& appOrigin) {
    // Ends the session and keeps its token for the request below. `api` could not supply it any
    // more, so it is put in by hand.
    const std::string token = std::exchange(session_, std::nullopt).value_or(Session()).accessToken;
    dropStoredSession();
    send({.address = core::BuildConfig::current().get("facebook.mobileUrl") + "logout.php",
          .parameters = Value::object({{"confirm", 1}, {"next", appOrigin}, {"access_token", token}})},
         [callback](const Value&, const Value&) {
             // Runs whatever the answer was, since the session is already gone on this side.
             if (callback) {
                 callback();
             }
         });
}

void FacebookMobile::dropStoredSession() const {
    core::ProtectedRecords::remove(SESSION_RECORD);
}

void FacebookMobile::share(std::string_view href, Completion callback) {
    if (!applicationId_) {
        throw std::logic_error(NEEDS_INIT);
    }
    if (WebView* view = openWebView(callback)) {
        // Besides letters and digits, the listed characters are those that JavaScript's
        // encodeURIComponent leaves as they are.
        port<FacebookLibrary>()->openShareWindow(*applicationId_, *view, percentEncode(href, "-_.!~*'()"),
                                                 window_.guard([this, callback] {
                                                     webView_.reset();
                                                     callback(true, nullptr);
                                                 }));
    }
}

WebView* FacebookMobile::openWebView(const Completion& onFailure) {
    auto* library = port<FacebookLibrary>();
    if (!library) {
        onFailure(nullptr, NO_LIBRARY);
        return nullptr;
    }
    // The old window's guard is cleared before its view goes, so that its late answer cannot close
    // the view made next.
    window_.clear();
    webView_.reset();
    const DeviceFacts& device = runtime().host().device();
    webView_ = library->createWebView(
        {0, 0, static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)});
    webView_->assignFocus();
    // `webView_` stays the owner. The pointer holds until the window answers or another one is
    // opened.
    return webView_.get();
}

void FacebookMobile::api(std::string_view method, Completion callback, Value params, std::string requestMethod) {
    if (session_) {
        // Replaces any "access_token" that the caller has put in. Without a session the request
        // goes out with the caller's parameters alone.
        params.set("access_token", session_->accessToken);
    }
    if (!locale_.empty()) {
        params.set("locale", locale_);
    }
    // One leading slash is dropped, so "/me" and "me" give the same address, and "/" means the
    // root, as `batchRequest` uses it.
    const std::string_view path = method.substr(method.starts_with('/') ? 1 : 0);
    send({graphUrl() + std::string(path), std::move(requestMethod), std::move(params)}, callback);
}

void FacebookMobile::postData(std::string_view method, Completion callback, Value params) {
    api(method, std::move(callback), std::move(params), "POST");
}

void FacebookMobile::uploadVideo(std::string_view method, Completion callback, Value params) {
    postData(method, std::move(callback), std::move(params));
}

void FacebookMobile::deleteObject(std::string_view method, Completion callback) {
    // The deletion travels as a POST whose "method" parameter names the real verb.
    postData(method, std::move(callback), Value::object({{"method", "delete"}}));
}

void FacebookMobile::batchRequest(const Value& batch, Completion callback) {
    // The whole batch is one parameter holding JSON text, not a nested value.
    postData("/", std::move(callback), Value::object({{"batch", toJson(batch)}}));
}

void FacebookMobile::callRestAPI(std::string_view methodName, Completion callback, Value values,
                                 std::string requestMethod) {
    api("method/" + percentEncode(methodName), std::move(callback), values.set("format", "json"),
        std::move(requestMethod));
}

void FacebookMobile::fqlQuery(std::string query, Completion callback, const Value& values) {
    for (const auto& [name, value] : values) {
        // With {"id": 7}, "uid = {id}" becomes "uid = 7". A name without a member in `values`
        // stays in the query as written.
        query = replaceAll(query, "{" + name + "}", value.toText());
    }
    callRestAPI("fql.query", std::move(callback), Value::object({{"query", query}}));
}

void FacebookMobile::fqlMultiQuery(const Value& queries, Completion callback,
                                   std::function<Value(const Value&)> parser) {
    const auto onAnswer = [callback, parser](const Value& result, const Value& fail) {
        // The parser sees only a real result; on failure the none and its `fail` pass through
        // untouched.
        callback(parser && !result.isNone() ? parser(result) : result, fail);
    };
    callRestAPI("fql.multiquery", onAnswer, Value::object({{"queries", toJson(queries)}}));
}

std::string FacebookMobile::getImageUrl(std::string_view id, std::string_view type) {
    // Only builds the address, without a request or a token: id "4" and type "large" end in
    // "4/picture?type=large".
    return graphUrl() + percentEncode(id) + "/picture" + (type.empty() ? "" : "?type=" + percentEncode(type));
}

void FacebookMobile::turnPage(const Value& address, const Completion& callback) {
    if (address.truthy()) {
        // The address comes complete from the earlier result, so it bypasses `api` and gets no
        // token, locale or base address added.
        send({address.toText()}, callback);
    } else {
        callback(nullptr, "There is no such page");
    }
}

void FacebookMobile::send(const GraphRequest& request, const Completion& callback) {
    if (auto* library = port<FacebookLibrary>()) {
        // The guard ties the answer to `scope_`, because callbacks such as the one in `verify` use
        // this object.
        library->request(request, scope_.guard(callback));
    } else {
        // Here the callback runs before `send` returns, so callers must have their state in order
        // before they send.
        callback(nullptr, NO_LIBRARY);
    }
}

} // namespace rollgrave::extensions
