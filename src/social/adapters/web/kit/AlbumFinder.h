#pragma once

#include "social/adapter/SocialActionWrapper.h"
#include "social/adapter/actions/GeneralActions.h"

namespace rollgrave::social {

/// The first step of a photo upload: finds the album by its name, or has it made.
class AlbumFinder {
public:
    using Step = SocialActionHandler::Function;

    /// The first two serve `GetAlbums` and `CreateAlbum`; `upload` gets the `PhotoUpload` once it has its album's id.
    AlbumFinder(Step getAlbums, Step createAlbum, Step upload)
        : getAlbums_(std::move(getAlbums)), createAlbum_(std::move(createAlbum)), upload_(std::move(upload)) {}

    /// While one search is under way, a further upload is dropped without an answer.
    void find(const SocialActionWrapper& wrapper);

private:
    using Search = std::shared_ptr<const SocialActionWrapper>;

    void onAlbums(const Search& search, const std::vector<Album>& albums);
    void onFound(const Search& search, const std::string& albumId);
    ErrorCallback failureOf(const Search& search);

    Step getAlbums_;
    Step createAlbum_;
    Step upload_;
    Search::weak_type search_; ///< Also ends when the step that it waits for is displaced by another command.
};

/// The albums in a list of {"aid", "title"}; none in anything else.
std::vector<Album> albumsIn(const Value& list);

/// The picture as a PNG file; empty when there is none, or it cannot be encoded.
Bytes pngOf(const std::shared_ptr<const Bitmap>& photo);

} // namespace rollgrave::social
