#pragma once

#include "engine/runtime/Scope.h"
#include "extensions/networks/desktop/FacebookLibrary.h"

namespace rollgrave::extensions {

/// Facebook's login, session and Graph API on a desktop, over the `FacebookLibrary`. Without one, everything fails at
/// once. An operation that comes before `init` and needs the application's id throws `std::logic_error`.
class FacebookMobile {
public:
    using Completion = FacebookLibrary::Completion;
    /// Takes none when there is a session now, else the failure.
    using SessionCallback = std::function<void(const Value& fail)>;

    struct Session {
        std::string accessToken;
        Value expireDate; ///< A date, or none.
        Value user;       ///< The answer of "/me"; none until the token has been verified.

        std::string uid() const { return user["id"].textOr(); }
    };

    /// Resumes the session of that token, or else the stored one, if Facebook accepts it.
    void init(std::string applicationId, SessionCallback callback, const std::string& accessToken = {});
    void login(SessionCallback callback, const std::vector<std::string>& permissions,
               std::string_view display = "popup");
    void requestExtendedPermissions(SessionCallback callback, const std::vector<std::string>& permissions);
    /// The session ends at once; `callback` runs when Facebook has been told.
    void logout(Callback callback = {}, const std::optional<std::string>& appOrigin = {});
    /// The result is true, once the window has closed.
    void share(std::string_view href, Completion callback);

    const std::optional<Session>& getSession() const { return session_; }
    /// Off, the session is not kept for the next run.
    void setManageSession(bool manage) { manageSession_ = manage; }
    void setLocale(std::string locale) { locale_ = std::move(locale); }

    /// A Graph request with the session's token.
    void api(std::string_view method, Completion callback, Value params = {}, std::string requestMethod = "GET");
    void postData(std::string_view method, Completion callback, Value params = {});
    void uploadVideo(std::string_view method, Completion callback, Value params);
    void deleteObject(std::string_view method, Completion callback);
    void batchRequest(const Value& batch, Completion callback);
    void callRestAPI(std::string_view methodName, Completion callback, Value values = {},
                     std::string requestMethod = "GET");
    /// Each "{name}" of the query stands for that member of `values`.
    void fqlQuery(std::string query, Completion callback, const Value& values = {});
    /// `queries` is an object of named queries. A `parser` reshapes the result before the callback gets it.
    void fqlMultiQuery(const Value& queries, Completion callback, std::function<Value(const Value&)> parser = {});
    static std::string getImageUrl(std::string_view id, std::string_view type = {});

    // Paging through the result of a request for a list.
    static bool hasNext(const Value& result) { return result["paging"]["next"].truthy(); }
    static bool hasPrevious(const Value& result) { return result["paging"]["previous"].truthy(); }
    void nextPage(const Value& result, Completion callback) { turnPage(result["paging"]["next"], callback); }
    void previousPage(const Value& result, Completion callback) { turnPage(result["paging"]["previous"], callback); }

private:
    void handleLogin(const Value& result, const SessionCallback& callback);
    void verify(Session session, const SessionCallback& callback);
    void dropStoredSession() const;
    /// Null, with `onFailure` called, when there is no library.
    WebView* openWebView(const Completion& onFailure);
    void turnPage(const Value& address, const Completion& callback);
    void send(const GraphRequest& request, const Completion& callback);

    std::optional<std::string> applicationId_;
    std::optional<Session> session_;
    std::string locale_;
    bool manageSession_ = true;
    std::unique_ptr<WebView> webView_;
    Scope window_; ///< Guards the answer of the window in `webView_`.
    Scope scope_;
};

} // namespace rollgrave::extensions
