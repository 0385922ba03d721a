#pragma once

#include "engine/base/Value.h"

namespace rollgrave::social {

/// Why a query or a command failed.
struct SocialError {
    static constexpr std::string_view SOCIAL_NETWORK_ERROR = "socialnetwork_error";
    static constexpr std::string_view NETWORKING_ERROR = "networking_error";
    static constexpr std::string_view UNKNOWN_ERROR = "unknown_error";

    explicit SocialError(std::string_view type, Value object = Value::object())
        : type(type), object(std::move(object)) {}

    static SocialError SocialNetworkError(Value object) { return SocialError(SOCIAL_NETWORK_ERROR, std::move(object)); }
    static SocialError NetworkingError(Value object) { return SocialError(NETWORKING_ERROR, std::move(object)); }
    static SocialError UnknownError(Value object) { return SocialError(UNKNOWN_ERROR, std::move(object)); }

    std::string toString() const { return "Error: " + type + "  Object: " + object.toText(); }

    std::string type; ///< One of the constants, or an adapter's own text.
    Value object;     ///< The details.
};

} // namespace rollgrave::social
