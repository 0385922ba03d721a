/*
 * Builds the general commands, which only carry their arguments to the adapter. Most are stored as
 * given; `Invite` and `WallPost` also normalise some of them, so handlers need not.
 */
#include "social/adapter/actions/GeneralActions.h"

#include "social/Social.h"
#include "social/Utils.h"

namespace rollgrave::social {

// A missing `params` becomes an empty object, so handlers can look up keys without testing for
// none first.
Invite::Invite(std::string message, Value params)
    : SocialAction("Invite"), message(std::move(message)),
      params(params.isNone() ? Value::object() : std::move(params)) {}

// An empty uid is replaced by the player's id as it is at construction, not when the command is
// handled. `postTitle` is kept undecoded, unlike the other texts.
WallPost::WallPost(std::string_view title, std::string_view body, std::string image, std::string uid, std::string link,
                   std::string_view action, Value params, std::optional<std::string> postTitle)
    : SocialAction("WallPost"), title(Utils::unescape(title)), body(Utils::unescape(body)), image(std::move(image)),
      uid(uid.empty() ? Social::uid() : std::move(uid)), link(std::move(link)), action(Utils::unescape(action)),
      params(std::move(params)), postTitle(std::move(postTitle)) {}

// An empty uid stays empty here, unlike in `WallPost`.
SocialRequest::SocialRequest(std::string message, std::string uid, std::string requestKey, std::string url,
                             std::string title)
    : SocialAction("Request"), message(std::move(message)), uid(std::move(uid)), requestKey(std::move(requestKey)),
      url(std::move(url)), title(std::move(title)) {}

CreateAlbum::CreateAlbum(std::string uid, std::string title, std::string description)
    : SocialAction("CreateAlbum"), uid(std::move(uid)), title(std::move(title)), desc(std::move(description)) {}

// Leaves `aid` unset and shares the picture instead of copying its pixels.
PhotoUpload::PhotoUpload(std::shared_ptr<const Bitmap> photo, std::string albumName, std::string url, Value data)
    : SocialAction("PhotoUpload"), photo(std::move(photo)), albumName(std::move(albumName)), url(std::move(url)),
      data(std::move(data)) {}

} // namespace rollgrave::social
