#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/runtime/Callback.h"

namespace rollgrave::extensions {

/// A browser view over the stage. Destroying it takes it away.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void assignFocus() = 0;
};

struct GraphRequest {
    std::string address;
    std::string method = "GET";
    Value parameters;
};

/// The port to a desktop's Facebook client and its web views. Absent by default, which leaves the player logged out.
class FacebookLibrary {
public:
    /// Exactly one of the two is set. When Facebook itself refuses, and not the line, `fail` holds "error".
    using Completion = std::function<void(const Value& result, const Value& fail)>;

    virtual ~FacebookLibrary() = default;

    /// The result is the parsed answer.
    virtual void request(const GraphRequest& request, Completion completion) = 0;
    /// `viewport` is in stage pixels.
    virtual std::unique_ptr<WebView> createWebView(const Rect& viewport) = 0;
    /// The result holds "access_token" and "expires_in": seconds, or 0 for never. The view may be gone once this or
    /// the next has called back.
    virtual void openLoginWindow(const std::string& applicationId, WebView& view, const std::string& permissions,
                                 std::string_view display, Completion completion) = 0;
    virtual void openShareWindow(const std::string& applicationId, WebView& view, const std::string& encodedLink,
                                 Callback onClose) = 0;
};

} // namespace rollgrave::extensions
