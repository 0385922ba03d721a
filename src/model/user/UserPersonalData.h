#pragma once

#include "engine/base/Value.h"
#include "model/ports/Presenter.h"
#include "social/Profile.h"

namespace rollgrave::model {

/// Who the player is, as the game server and the social network know them.
class UserPersonalData {
public:
    void update(const Value& user);

    std::string getName() const;
    const std::string& getFirstNameOnServer() const { return firstName_; }
    const std::string& getFullName() const { return firstName_; }
    void setFirstNameOnServer(const std::string& name);

    /// An empty profile until the loading chain sets one.
    const social::Profile& getSocialProfile() const { return profile_; }
    void setSocialProfile(social::Profile profile);
    /// From the profile: 0 female, 1 male, 2 unknown.
    int getSex() const;
    std::string getUid() const;
    int getSexOnServer() const { return sexOnServer_; }
    const std::string& getBirthdayOnServer() const { return birthday_; }

    const std::string& getAvatarUrl() const { return avatarUrl_; }
    const std::string& getAvatarSocialUrl() const { return avatarUrl_; }
    void setAvatarUrl(std::string url) { avatarUrl_ = std::move(url); }
    /// The request's address is replaced by the player's.
    ClipPtr getAvatar(AvatarRequest request = {}) const;

private:
    social::Profile profile_;
    bool hasProfile_ = false;
    std::string firstName_;
    std::string birthday_;
    /// While it is empty the avatar is the placeholder symbol.
    std::string avatarUrl_;
    int sexOnServer_ = -1;
};

} // namespace rollgrave::model
