#pragma once

#include "social/adapter/actions/GeneralActions.h"

/// Wall posts in the forms of My World and Odnoklassniki, for their own adapters and for the game's site.
namespace rollgrave::social::Posts {

/// A call of a portal's API.
struct MethodCall {
    std::string_view method;
    Value parameters;
};

/// A post in another user's guestbook, or else in the player's own stream.
MethodCall myWorld(const WallPost& post, const std::string& playerUid);

/// The title, cut to the length that Odnoklassniki allows.
std::string okCaption(const WallPost& post);
Value okMediaTopic(const WallPost& post, const std::string& image);

} // namespace rollgrave::social::Posts
