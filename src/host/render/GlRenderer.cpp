/*
 * Gets the pictures of a list onto the GPU and then has the pass draw the list, for the window or
 * into a bitmap. A picture's surface is brought up to date when a list shows it: decoded pixels
 * first, then the paintings not yet drawn onto it. A painting is itself a draw list that may show
 * pictures, so `run` and `prepare` call each other until none is left to prepare.
 */
#include "host/render/GlRenderer.h"

#include <cmath>

namespace rollgrave::host {
namespace {

GlTarget wholeOf(GlSurface& surface) {
    // Surfaces keep their top row first, so `download` reads the picture the right way up.
    return {surface.framebuffer(), 0, 0, surface.width(), surface.height(), false};
}

} // namespace

GlRenderer::GlRenderer() : pass_([this](const TextureSlot& slot) -> const GlSurface& { return surfaceOf(slot); }) {}

void GlRenderer::drawToWindow(const DrawList& list, const Rect& viewport, int windowHeight) {
    freeUnusedPictures();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const auto pixels = [](double length) { return static_cast<int>(std::lround(length)); };
    // GL measures from the bottom: in a window 600 high, a viewport ending at 500 gets a `y` of
    // 100.
    const GlTarget window{.framebuffer = 0,
                          .x = pixels(viewport.x),
                          .y = windowHeight - pixels(viewport.bottom()),
                          .width = pixels(viewport.width),
                          .height = pixels(viewport.height),
                          .bottomUp = true,
                          .black = true};
    if (window.width <= 0 || window.height <= 0) {
        return;
    }
    if (!GlPass::usesMasks(list)) {
        run(list, window);
        return;
    }
    if (!canvas_ || canvas_->width() != window.width || canvas_->height() != window.height) {
        canvas_ = std::make_unique<GlSurface>(window.width, window.height);
        canvas_->addStencil();
    }
    // The black clear colour, the open colour mask and the disabled scissor still hold from above.
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer());
    glClear(GL_COLOR_BUFFER_BIT); // as black as the window
    GlTarget canvas = window;
    canvas.framebuffer = canvas_->framebuffer();
    canvas.x = canvas.y = 0;
    run(list, canvas);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, window.width, window.height, window.x, window.y, window.x + window.width,
                      window.y + window.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlRenderer::rasterize(const DrawList& list, int width, int height) {
    freeUnusedPictures();
    GlSurface surface(width, height);
    if (GlPass::usesMasks(list)) {
        surface.addStencil();
    }
    surface.clear();
    run(list, wholeOf(surface));
    return surface.download();
}

void GlRenderer::run(const DrawList& list, const GlTarget& target) {
    // Comes first because paintings run through the same pass, which can hold the state of only
    // one list at a time.
    preparePictures(list);
    pass_.run(sheet_.adapt(list, target.width, target.height), target);
}

const GlSurface& GlRenderer::surfaceOf(const TextureSlot& slot) const {
    // A picture that still has a slot of its own here must have gone through `prepare` before.
    return slot.picture ? residents_.find(slot.picture)->second.surface : sheet_.surface();
}

void GlRenderer::preparePictures(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        if (const auto* call = std::get_if<DrawCall>(&command)) {
            for (const TextureSlot& slot : std::span(call->textures).first(call->textureCount)) {
                if (!PatchSheet::serves(*slot.picture)) {
                    prepare(slot.picture);
                }
            }
        }
    }
}

void GlRenderer::prepare(const std::shared_ptr<const Picture>& picture) {
    // A map keeps this reference valid while the paintings below add entries for further pictures.
    // A new entry has no revision yet, so its picture gets decoded.
    Resident& resident = residents_.try_emplace(picture, *picture).first->second;
    const auto& paintings = picture->paintings();
    if (resident.revision == picture->revision() && resident.paintingsDone == paintings.size()) {
        return;
    }
    // The frames of a video are gone too soon to be worth their mipmaps.
    const bool isNextFrame = resident.revision.has_value() && paintings.empty();
    if (resident.revision != picture->revision()) {
        resident.revision = picture->revision();
        // New pixels replace the old, so the paintings start over. With 3 paintings and 2 done, an
        // unchanged revision draws only the third, a new one all three.
        resident.paintingsDone = 0;
        if (auto bitmap = picture->decode(&codec_)) {
            resident.surface.upload(std::move(*bitmap));
        } else {
            resident.surface.clear();
        }
    }
    while (resident.paintingsDone < paintings.size()) {
        const DrawList& painting = *paintings[resident.paintingsDone++];
        if (GlPass::usesMasks(painting)) {
            resident.surface.addStencil();
        }
        run(painting, wholeOf(resident.surface));
    }
    if (!isNextFrame) {
        resident.surface.updateMipmaps();
    }
}

void GlRenderer::freeUnusedPictures() {
    // `owner_less` orders by ownership, so a key keeps its place after its picture is gone and can
    // still be erased.
    std::erase_if(residents_, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace rollgrave::host
