#pragma once

#include "model/ports/Art.h"
#include "social/Profile.h"

namespace rollgrave::model {

/// A player known only by their profile, if by that.
class OtherPlayer {
public:
    explicit OtherPlayer(std::optional<social::Profile> profile) : profile_(std::move(profile)) {}

    const std::optional<social::Profile>& getProfile() const { return profile_; }
    void setProfile(std::optional<social::Profile> profile) { profile_ = std::move(profile); }

    bool isMe() const;
    std::string getFirstName() const { return profile_ ? profile_->fname() : ""; }
    std::string getLastName() const { return profile_ ? profile_->sname() : ""; }
    std::string getFullName() const { return getFirstName() + " " + getLastName(); }
    std::optional<std::string> getPhotoUrl() const {
        return profile_ ? std::optional(profile_->photo()) : std::nullopt;
    }
    /// A square that stays empty until the photo has loaded.
    ClipPtr getUserPhoto(double needWidth = 50) const;

private:
    std::optional<social::Profile> profile_;
};

} // namespace rollgrave::model
