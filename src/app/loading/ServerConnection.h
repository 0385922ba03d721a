#pragma once

#include "engine/runtime/Promise.h"

namespace rollgrave::server {
class MobileServiceProvider;
} // namespace rollgrave::server

namespace rollgrave::app {

/// Brings up the social layer, and puts the on-device server in front of its transport. Fulfilled when both stand.
Promise connectToServer();

/// Null until then.
server::MobileServiceProvider* queryRouter();

} // namespace rollgrave::app
