#pragma once

#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/common/ProfileFormat.h"

/// Facebook's users, posts and stories, which are the same through a page and through the SDK.
namespace rollgrave::social::FacebookFormats {

inline constexpr ProfileFormat PROFILE{.uid = "id",
                                       .fname = "first_name",
                                       .sname = "last_name",
                                       .gender = {"gender"},
                                       .url = "link",
                                       .photo = "picture.data.url",
                                       .lang = "en"};

/// Adds what `PROFILE` cannot say. Some queries give the name in one piece, or the picture as a bare address.
void completeProfile(Profile::Fields& fields, const Value& record);

/// The object of the feed dialog, without a recipient.
Value feed(const WallPost& post);

/// The address of the story among the game server's `objectPages`, for the players of `network` where that is given.
std::string storyUrl(const std::string& objectPages, const GraphStory& story, std::string_view network = {});

} // namespace rollgrave::social::FacebookFormats
