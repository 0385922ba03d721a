#pragma once

#include "packer/art/pixels/Artwork.h"
#include "packer/art/pixels/Page.h"

namespace rollgrave::packer {

/// The one texture of a pack or skeletal set. Its size is capped, which caps the game's memory: when the pictures
/// outgrow it they are drawn with fewer pixels, the largest giving way first.
class Atlas {
public:
    struct Entry {
        std::string name;
        std::optional<Artwork> artwork;
        double density = 1; ///< Pixels per unit that the largest use asks for.
        bool exact = false; ///< Never drawn at another density.
        Raster raster;      ///< Filled by `build`, as is the place.
        PixelRect place;
    };

    Atlas(Place place, std::string name, int width, int maxHeight);

    /// Gives the index of the entry; equal artworks share one.
    size_t add(Artwork artwork, double density, bool exact);
    void add(std::string name, Pixels pixels);

    /// Draws and arranges the entries, and gives the texture as a PNG.
    std::string build(Job& job);

    const std::vector<Entry>& entries() const { return entries_; }

    /// The size of the texture, after `build`.
    int width() const { return page_.width; }
    int height() const { return page_.height; }

private:
    double estimateArea(const std::vector<Rect>& bounds, int squeeze) const;
    std::string encode(Job& job, const std::vector<const Pixels*>& pictures) const;

    Place place_;
    std::string name_;
    int width_;
    int maxHeight_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t> indexByName_;
    Page page_;
};

} // namespace rollgrave::packer
