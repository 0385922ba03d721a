#pragma once

#include <string>
#include <string_view>

/// The links and words that posts and invitations are made of.
namespace rollgrave::core::Viral {

/// Leaves full screen, in a web build.
void normalDisplayState();
std::string getApplicationUrl();
/// "f" or "m".
std::string myGender();
template <class Profile>
std::string getGenderByProfile(const Profile& profile) {
    return profile.gender() == "female" ? "f" : "m";
}
std::string getAction();
std::string getGameName();
/// Opens the game's community in the browser, unless the build is a local one.
void community();

} // namespace rollgrave::core::Viral
