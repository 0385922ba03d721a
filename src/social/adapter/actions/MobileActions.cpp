/*
 * Builds the device account's profile command, storing its four texts unchanged for the handler.
 */
#include "social/adapter/actions/MobileActions.h"

namespace rollgrave::social {

GetProfile::GetProfile(std::string sn, std::string muid, std::string mauthKey, std::string postData)
    : SocialAction("GetProfile"), sn(std::move(sn)), muid(std::move(muid)), mauthKey(std::move(mauthKey)),
      postData(std::move(postData)) {}

} // namespace rollgrave::social
