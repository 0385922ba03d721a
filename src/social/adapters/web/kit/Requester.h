#pragma once

#include "engine/runtime/HttpClient.h"
#include "engine/runtime/Scope.h"
#include "social/adapter/SocialResult.h"

namespace rollgrave::social {

/// Sends plain HTTP requests, side by side, and drops those still under way when it goes. It logs nothing, since
/// addresses carry keys.
class Requester {
public:
    using TextCallback = std::function<void(const std::string& answer)>;

    /// One of the callbacks runs, on a later turn. A status other than 2xx is a failure, whatever the body.
    void send(HttpRequest request, TextCallback onAnswer, ErrorCallback onFailure);

private:
    Scope scope_;
};

/// The JSON value in an answer; null when there is none.
Value jsonIn(std::string_view answer);

} // namespace rollgrave::social
