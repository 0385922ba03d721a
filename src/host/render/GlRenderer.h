#pragma once

#include "engine/display/draw/Rasterizer.h"
#include "host/render/GlPass.h"
#include "host/render/PatchSheet.h"
#include "host/render/SdlPictureCodec.h"

#include <map>

namespace rollgrave::host {

/// Draws draw lists with OpenGL ES 3. Picture files are drawn through a `PatchSheet`; any other picture gets a texture
/// when a list first shows it, until nothing refers to it. The context must be current from construction to
/// destruction.
class GlRenderer final : public Rasterizer {
public:
    GlRenderer();

    /// Blackens the window and draws the list into `viewport` (pixels from the top left of a window that is
    /// `windowHeight` pixels high). The window needs no stencil buffer: a list with masks is drawn into a picture that
    /// has one, and copied. The caller swaps the window's buffers.
    void drawToWindow(const DrawList& list, const Rect& viewport, int windowHeight);
    Bitmap rasterize(const DrawList& list, int width, int height) override;

private:
    struct Resident {
        explicit Resident(const Picture& picture) : surface(picture.width(), picture.height()) {}

        GlSurface surface;
        std::optional<unsigned> revision;
        std::size_t paintingsDone = 0;
    };

    void run(const DrawList& list, const GlTarget& target);
    const GlSurface& surfaceOf(const TextureSlot& slot) const;
    void preparePictures(const DrawList& list);
    void prepare(const std::shared_ptr<const Picture>& picture);
    void freeUnusedPictures();

    SdlPictureCodec codec_;
    std::map<std::weak_ptr<const Picture>, Resident, std::owner_less<>> residents_;
    PatchSheet sheet_;
    GlPass pass_;
    std::unique_ptr<GlSurface> canvas_; ///< where lists with masks are drawn for the window, once one has come
};

} // namespace rollgrave::host
