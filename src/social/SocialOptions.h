#pragma once

#include "engine/runtime/Callback.h"

namespace rollgrave::social {

/// Decides when an answer reaches its callback, for example only while the application is active.
using CallbackWrapper = std::function<void(Callback)>;

/// How patiently the social layer waits for answers, and when it hands them on.
struct SocialOptions {
    CallbackWrapper callbackWrapper; ///< Without one, answers are handed on at once.
    int idleTimeout = 0;             ///< Milliseconds without a byte, after which a query fails; 0 for the default.
    int badInternetTimeout = 0;      ///< Milliseconds before `SocialEvent::BAD_INTERNET`; 0 for never.
};

} // namespace rollgrave::social
