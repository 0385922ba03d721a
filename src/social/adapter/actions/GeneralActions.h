#pragma once

#include "engine/base/Value.h"
#include "social/adapter/SocialAction.h"

namespace rollgrave::inline engine {
struct Bitmap;
} // namespace rollgrave::inline engine

/// The commands that most networks understand.
namespace rollgrave::social {

/// Answers the user's `Profile`, or none.
struct UserInfo : SocialAction {
    explicit UserInfo(std::string uid = {}) : SocialAction("UserInfo"), uid(std::move(uid)) {}

    std::string uid; ///< Empty for the player.
};

/// Answers a list of `Profile`.
struct Users : SocialAction {
    explicit Users(std::vector<std::string> uids = {}) : SocialAction("Users"), uids(std::move(uids)) {}

    std::vector<std::string> uids;
};

/// What the commands share that ask for one page of a list.
struct PagedAction : SocialAction {
    PagedAction(std::string name, int count, int page) : SocialAction(std::move(name)), count(count), page(page) {}

    int count; ///< Entries on a page.
    int page;  ///< Counted from 1.
};

/// Answers `Profiles`: a page of the player's friends.
struct FriendsInfo : PagedAction {
    explicit FriendsInfo(int count = 0, int page = 0) : PagedAction("FriendsInfo", count, page) {}
};

/// Answers `Profiles`: a page of the friends who play too.
struct AppFriendsInfo : PagedAction {
    explicit AppFriendsInfo(int count = 0, int page = 0) : PagedAction("AppFriendsInfo", count, page) {}
};

struct Invite : SocialAction {
    explicit Invite(std::string message = {}, Value params = {});

    std::string message;
    Value params; ///< Always an object.
};

struct WallPost : SocialAction {
    /// Decodes the XML entities of title, body and action. Without a uid the post goes to the player's own wall.
    WallPost(std::string_view title, std::string_view body, std::string image = {}, std::string uid = {},
             std::string link = {}, std::string_view action = {}, Value params = {},
             std::optional<std::string> postTitle = {});

    std::string title;
    std::string body;
    std::string image;
    std::string uid;
    std::string link;
    std::string action;
    Value params;
    std::optional<std::string> postTitle;
};

/// A request from the player to another user.
struct SocialRequest : SocialAction {
    explicit SocialRequest(std::string message, std::string uid = {}, std::string requestKey = {}, std::string url = {},
                           std::string title = {});

    std::string message;
    std::string uid;
    std::string requestKey;
    std::string url;
    std::string title;
};

struct SocialRequestDelete : SocialAction {
    explicit SocialRequestDelete(std::vector<std::string> reqId)
        : SocialAction("RequestDelete"), reqId(std::move(reqId)) {}

    std::vector<std::string> reqId;
};

/// Answers the new album's id.
struct CreateAlbum : SocialAction {
    CreateAlbum(std::string uid, std::string title, std::string description);

    std::string uid;
    std::string title;
    std::string desc;
};

/// Answers a list of `Album`.
struct GetAlbums : SocialAction {
    GetAlbums() : SocialAction("GetAlbums") {}
};

struct GetUploadServer : SocialAction {
    explicit GetUploadServer(std::string albumId) : SocialAction("GetUploadServer"), albumId(std::move(albumId)) {}

    std::string albumId;
};

/// Puts a picture into the album of that name, which is made when it is missing.
struct PhotoUpload : SocialAction {
    PhotoUpload(std::shared_ptr<const Bitmap> photo, std::string albumName, std::string url = {}, Value data = {});

    std::shared_ptr<const Bitmap> photo;
    std::string albumName;
    std::string url;
    Value data;
    std::optional<std::string> aid; ///< The album's id, once the adapter has found it.
};

} // namespace rollgrave::social
