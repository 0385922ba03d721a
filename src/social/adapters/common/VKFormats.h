#pragma once

#include "social/adapter/actions/GeneralActions.h"
#include "social/adapters/common/ProfileFormat.h"

/// VK's links, users and posts, which are the same through a page and through the SDK.
namespace rollgrave::social::VKFormats {

inline constexpr std::string_view HOST_SETTING = "vk.host";
inline constexpr SiteLink USER_PAGE{HOST_SETTING, "https://{}/id{}"};
/// As the web portals name their community there.
inline constexpr SiteLink COMMUNITY_PAGE{HOST_SETTING, "http://{}/{}"};

inline constexpr ProfileFormat PROFILE{.uid = "id",
                                       .fname = "first_name",
                                       .sname = "last_name",
                                       .gender = ProfileFormat::numbered("sex"),
                                       .url = "id",
                                       .page = USER_PAGE,
                                       .photo = "photo_medium_rec",
                                       .photoBig = "photo_big",
                                       .photoSmall = "photo_rec",
                                       .bday = "bdate",
                                       .lang = "ru"};

/// The parameters of "wall.post", without a recipient. The post's image is the id of a photo of `photoOwner`.
Value wallPost(const WallPost& post, const std::string& photoOwner, std::string link);
/// Whether the answer to "wall.post" reports a post.
bool isPost(const Value& answer);

} // namespace rollgrave::social::VKFormats
