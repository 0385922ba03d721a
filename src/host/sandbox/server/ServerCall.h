#pragma once

#include "engine/base/Value.h"
#include "engine/runtime/HttpClient.h"

namespace rollgrave::host {

/// An HTTP request as the game server reads it.
struct ServerCall {
    static ServerCall of(const HttpRequest& request);

    /// The action, or the script when it is not the one for actions.
    std::string name() const;
    /// The body, read as an HTML form or as one AMF3 value (undefined when it is none).
    Value form() const;
    Value amfBody() const;

    std::string script; ///< The last piece of the path.
    Value arguments;    ///< The unescaped GET arguments, all texts.
    Bytes body;
};

} // namespace rollgrave::host
