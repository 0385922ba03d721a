/*
 * Combines what the game server and the social profile say about the player. The server supplies
 * the avatar address and a first name, the profile the gender and uid, and getName chooses between
 * the two names.
 */
#include "model/user/UserPersonalData.h"

#include "core/settings/BuildSettings.h"
#include "model/Fields.h"

namespace rollgrave::model {

void UserPersonalData::update(const Value& user) {
    takeField(user["un"], firstName_);
    takeField(user["sex"], sexOnServer_);
    takeField(user["birthday"], birthday_);
    // The key is chosen first: an empty "avatar" falls back to the default photo.
    takeField(user[user["avatar"].truthy() ? "avatar" : "default_photo_50"], avatarUrl_);
}

// Once a profile is set its name wins, except in mobile builds, where a non-empty server name
// does.
std::string UserPersonalData::getName() const {
    const bool preferServer = !hasProfile_ || (core::BUILD_MOBILE() && !firstName_.empty());
    return preferServer ? firstName_ : profile_.fname();
}

// Writes both copies, so getName returns the new name whichever source it prefers.
void UserPersonalData::setFirstNameOnServer(const std::string& name) {
    firstName_ = name;
    profile_.setFName(name);
}

void UserPersonalData::setSocialProfile(social::Profile profile) {
    profile_ = std::move(profile);
    hasProfile_ = true;
}

int UserPersonalData::getSex() const {
    if (profile_.gender() == social::Profile::GENDER_FEMALE) {
        return 0;
    }
    return profile_.gender() == social::Profile::GENDER_MALE ? 1 : 2;
}

std::string UserPersonalData::getUid() const {
    return profile_.uid();
}

ClipPtr UserPersonalData::getAvatar(AvatarRequest request) const {
    request.url = avatarUrl_;
    return presenter().drawAvatar(request);
}

} // namespace rollgrave::model
