#pragma once

#include "engine/display/draw/DrawList.h"
#include "host/render/GlSurface.h"
#include "host/render/SdlPictureCodec.h"
#include "host/render/TiledPixels.h"
#include "host/render/VisibleParts.h"

#include <map>
#include <span>
#include <stb/stb_rect_pack.h>

namespace rollgrave::host {

/// The one texture from which all picture files are drawn. It holds just the patches that recent lists have shown, at
/// the resolution they were shown at; when it is full it starts afresh. So memory follows the size of the window, not
/// the amount of art, and a pixel costs one plain sample, which is what makes drawing on the CPU fast. The quads that
/// it adapts lose their transparent parts (`VisibleParts`).
class PatchSheet {
public:
    PatchSheet();

    /// Whether `adapt` takes over the picture; the others need a texture of their own.
    static bool serves(const Picture& picture);

    /// Gets the list's patches onto the sheet, and gives a copy of the list that draws from there: a slot without a
    /// picture is the sheet. The size is the target's, in pixels. The copy is good until the next call.
    const DrawList& adapt(const DrawList& list, int width, int height);
    const GlSurface& surface() const { return *surface_; }
    /// The part of the picture that a quad samples, at the resolution that suits its size on the target.
    static Patch patchFor(const Vertex* corners, const Picture& picture, Point pixelsPerUnit);

private:
    struct Spot {
        int x = 0;
        int y = 0;
    };
    struct Source {
        Source(const Picture& picture, const PictureCodec& codec) : pixels(picture, codec) {}

        TiledPixels pixels;
        std::map<Patch, Spot> spots;
    };
    /// A quad that draws from the sheet.
    struct Use {
        Vertex* corners; ///< good until the list's quads are cut to what they show
        std::size_t quad;
        const Picture* picture;
        Source* source;
        Patch patch;
        const Spot* spot;
    };

    void collectUses(DrawCall& call);
    void placeUses(Point pixelsPerUnit);
    /// False when the room runs out; the sheet must then be emptied.
    bool addMissingPatches(Point pixelsPerUnit);
    /// False when it is as large as it can be.
    bool grow();
    void empty();
    /// Moves the texture coordinates of the quad's parts from the picture to the sheet.
    void pointAtSheet(const Use& use, std::span<Vertex> corners) const;

    SdlPictureCodec codec_;
    std::map<std::weak_ptr<const Picture>, Source, std::owner_less<>> sources_;
    std::optional<GlSurface> surface_;
    stbrp_context room_{};
    std::vector<stbrp_node> skyline_;
    int usedPixels_ = 0;
    DrawList adapted_;
    std::vector<Use> uses_;
    std::vector<const Use*> useOfQuad_;
    VisibleParts visibleParts_;
};

} // namespace rollgrave::host
