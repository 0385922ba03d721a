#pragma once

#include "social/Profile.h"

/// Profiles from the user records of the networks' APIs.
namespace rollgrave::social::UserRecords {

/// No record gives an empty profile; what is no object throws `FormatError`.
Profile facebookProfile(const Value& record);

/// A user without a photo gets those of the start-up parameters "default_photo_50", "_100" and "_200".
Profile vkProfile(const Value& record, const Value& startParameters);
/// The address of a page on VK's site, such as "club" and a community's id.
std::string vkPage(std::string_view kind, std::string_view id);

} // namespace rollgrave::social::UserRecords
