#pragma once

#include "social/adapter/actions/GeneralActions.h"

/// Wall posts in the forms of the large networks, for their own adapters and for the game's site.
namespace rollgrave::social::Posts {

/// A call of a portal's API.
struct MethodCall {
    std::string_view method;
    Value parameters;
};

/// The object of the feed dialog, without a recipient.
Value facebookFeed(const WallPost& post);

/// The parameters of "wall.post", without a recipient. The post's image is the id of a photo of `photoOwner`.
Value vkWall(const WallPost& post, const std::string& photoOwner, std::string link);
/// Whether the answer to "wall.post" reports a post.
bool isVkPost(const Value& answer);

/// A post in another user's guestbook, or else in the player's own stream.
MethodCall myWorld(const WallPost& post, const std::string& playerUid);

/// The title, cut to the length that Odnoklassniki allows.
std::string okCaption(const WallPost& post);
Value okMediaTopic(const WallPost& post, const std::string& image);

} // namespace rollgrave::social::Posts
