#pragma once

#include "engine/display/draw/DrawList.h"
#include "host/render/TiledPixels.h"

#include <functional>
#include <span>
#include <unordered_map>

namespace rollgrave::host {

/// Large pictures are mostly transparent around their shapes, and a transparent texel changes nothing where a quad
/// paints plainly; yet the GPU shades every pixel of the quad. So quads of picture files are cut into the runs of cells
/// that may show something, and the rest is left out. What the target shows stays the same.
class VisibleParts {
public:
    /// What lies behind a quad of a picture file.
    struct Source {
        const TiledPixels* pixels = nullptr; ///< null keeps the quad whole; it must outlive the next `forget`
        int reachX = 0; ///< how far beyond the quad's own pixels of the picture sampling may read, across and down
        int reachY = 0;
    };
    using SourceOf = std::function<Source(const DrawCall& call, std::size_t quad)>;
    /// Told the parts that a quad with a source became, in the place where they now lie; none when nothing shows.
    using Placed = std::function<void(std::size_t quad, std::span<Vertex> parts)>;

    /// The reach of sampling a patch that averages `step` pixels into one, bilinear filtering included.
    static int reachOf(int step) { return 2 * step; }
    /// Only plain painting may lose transparent texels: a colour matrix can colour them, and a mask stamps by them.
    static bool mayCut(const DrawState& state);

    /// Rebuilds the list's quads and their calls.
    void trim(DrawList& list, const SourceOf& sourceOf, const Placed& placed = {});
    /// Adds the parts of one quad whose coordinates lie in the picture (0 to 1). Gives false, adding nothing, for a
    /// quad that cannot be cut: turned on the target or in the picture, shaded, or a distance field.
    bool cut(std::span<const Vertex, 4> corners, const Source& source, std::vector<Vertex>& parts);
    /// Drops what was learnt about the pictures, which may then go.
    void forget() { boxes_.clear(); }

private:
    /// The texture coordinates that a quad covers, and how far sampling reaches.
    struct Region {
        const TiledPixels* pixels;
        float lowU;
        float highU;
        float lowV;
        float highV;
        int reachX;
        int reachY;

        bool operator==(const Region&) const = default;
    };
    struct RegionHash {
        std::size_t operator()(const Region& region) const;
    };
    /// A rectangle of texture coordinates.
    struct Box {
        double lowU;
        double highU;
        double lowV;
        double highV;
    };

    /// The boxes of the region that may show something: runs of cells along a row, with alike rows joined.
    static std::vector<Box> visibleBoxes(const Region& region);

    std::unordered_map<Region, std::vector<Box>, RegionHash> boxes_;
};

} // namespace rollgrave::host
