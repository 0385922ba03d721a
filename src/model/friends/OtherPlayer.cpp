/*
 * Compares a possibly missing profile with the current user and draws its photo.
 */
#include "model/friends/OtherPlayer.h"

#include "core/Game.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

bool OtherPlayer::isMe() const {
    // Without a profile the answer is false.
    return profile_ && profile_->uid() == core::Game::getUser().getUid();
}

ClipPtr OtherPlayer::getUserPhoto(double needWidth) const {
    // A missing profile gives an empty address, and the drawing is still requested.
    return presenter().drawAvatar({.url = getPhotoUrl().value_or(""),
                                   .width = needWidth,
                                   .placeholder = false,
                                   .failureLine = "Error loading picture for rating. url"});
}

} // namespace rollgrave::model
