#pragma once

#include "engine/base/Value.h"
#include "engine/display/texture/Texture.h"

#include <functional>

/// Has the hosting page fetch the avatars whose host would not let the game read them.
namespace rollgrave::social::FBAvatarsHelper {

/// The start-up parameter "fb_avatar_js" switches the fetching on or off; it is off until then.
void init(const Value& parameters);

/// `done` gets null when the page fails, and inside this call for an address that is not the page's to fetch.
void loadFlashImage(const std::string& url, std::function<void(TexturePtr)> done);

} // namespace rollgrave::social::FBAvatarsHelper
