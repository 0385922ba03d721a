/*
 * Finds the album for a photo by name, creating it if there is none, and then starts the upload.
 * find asks for the albums, onAlbums picks or creates one, and onFound stores its id in the
 * command and uploads. The callbacks own the search; search_ only watches it.
 */
#include "social/adapters/web/kit/AlbumFinder.h"

#include "engine/display/texture/PictureCodec.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"

#include <algorithm>

namespace rollgrave::social {

void AlbumFinder::find(const SocialActionWrapper& wrapper) {
    // While one search is alive, another call returns at once. If the callbacks are dropped
    // unanswered, search_ expires by itself and a new search can start.
    if (!search_.expired()) {
        return;
    }
    const auto search = std::make_shared<const SocialActionWrapper>(wrapper);
    search_ = search;
    getAlbums_(SocialActionWrapper(
        std::make_shared<GetAlbums>(),
        [this, search](const SocialResult& result) { onAlbums(search, result.albums()); }, failureOf(search)));
}

void AlbumFinder::onAlbums(const Search& search, const std::vector<Album>& albums) {
    const std::string& name = search->action<PhotoUpload>().albumName;
    if (const auto album = std::ranges::find(albums, name, &Album::name); album != albums.end()) {
        onFound(search, album->id);
        return;
    }
    createAlbum_(SocialActionWrapper(
        std::make_shared<CreateAlbum>("", name, ""),
        [this, search](const SocialResult& result) { onFound(search, result.value().toText()); }, failureOf(search)));
}

void AlbumFinder::onFound(const Search& search, const std::string& albumId) {
    // The running callback still owns the search, so without this reset a find made during the
    // upload would return at once.
    search_.reset();
    search->action<PhotoUpload>().aid = albumId;
    upload_(*search);
}

ErrorCallback AlbumFinder::failureOf(const Search& search) {
    return [this, search](const SocialError& error) {
        search_.reset();
        search->onError(error);
    };
}

std::vector<Album> albumsIn(const Value& list) {
    std::vector<Album> albums;
    // Anything but an array gives no albums.
    if (list.isArray()) {
        for (const auto& [index, record] : list) {
            albums.push_back({record["aid"].textOr(), record["title"].textOr()});
        }
    }
    return albums;
}

Bytes pngOf(const std::shared_ptr<const Bitmap>& photo) {
    const auto* codec = port<PictureCodec>();
    try {
        // No photo, no pixels or no codec gives empty bytes silently; a runtime_error gives them
        // too, but is logged.
        return photo && !photo->pixels.empty() && codec ? codec->encodePng(*photo) : Bytes();
    } catch (const std::runtime_error& error) {
        Log::write(error.what());
        return {};
    }
}

} // namespace rollgrave::social
