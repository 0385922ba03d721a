/*
 * Draws an armature with Cairo into a frame held in memory. The constructor refuses what the
 * drawing cannot show and copies each atlas picture into a Cairo surface. Each shot then moves the
 * animation to a time, clears the one shared frame and paints the slots in their order, later ones
 * on top.
 */
#include "packer/video/Camera.h"

namespace rollgrave::packer {
namespace {

// Two thirds, which fits the height too: 1920 units make 1280 pixels.
constexpr double PIXELS_PER_UNIT = Camera::WIDTH / 1080.0;
/// Of a picture's own area. Cairo cannot invert a matrix that shrinks it to nothing.
constexpr double SMALLEST_DRAWN_SHARE = 1e-3;

} // namespace

Camera::Camera(const Place& place, ArmatureData data, const Atlas& atlas)
    : data_(std::make_shared<ArmatureData>(std::move(data))), armature_(create<Armature>(data_)) {
    const auto isPlain = [](const SlotData& slot) {
        return slot.shows != SlotData::Shows::Armature && slot.color == WHITE;
    };
    if (data_->animations.empty() || !std::ranges::all_of(data_->slots, isPlain)) {
        fail(place, "a video needs a 'play', and holds no tinted pictures or nested armatures");
    }
    for (const Atlas::Entry& entry : atlas.entries()) {
        pictures_[entry.name] = toSurface(entry.raster.pixels);
    }
    armature_->animation().play("", 1);
}

Camera::Surface Camera::makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Camera::Surface Camera::toSurface(const Pixels& pixels) {
    Surface surface = makeSurface(pixels.width, pixels.height);
    // Rows are written without a gap, as an ARGB32 row takes exactly four bytes a pixel.
    auto* word = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (const Pixels::Rgba& pixel : pixels.data) {
        // Cairo expects colours already multiplied by their alpha: red 200 at alpha 128 becomes
        // 100. The value 255 gives the alpha itself.
        const auto premultiplied = [&pixel](std::uint32_t value) { return value * pixel.alpha / 255; };
        *word++ = premultiplied(255) << 24 | premultiplied(pixel.red) << 16 | premultiplied(pixel.green) << 8 |
                  premultiplied(pixel.blue);
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The pointer leads into the camera's own frame, so the next shot overwrites the picture.
const std::uint8_t* Camera::shoot(double seconds) {
    armature_->animation().setCurrentTime(seconds);
    const std::shared_ptr<cairo_t> canvas(cairo_create(frame_.get()), cairo_destroy);
    // A new canvas has opaque black as its source, so this covers the previous picture.
    cairo_paint(canvas.get());
    for (const SlotData& slot : data_->slots) {
        drawSlot(canvas.get(), slot);
    }
    cairo_surface_flush(frame_.get());
    return cairo_image_surface_get_data(frame_.get());
}

void Camera::drawSlot(cairo_t* canvas, const SlotData& slot) const {
    const Bone& bone = armature_->bones()[slot.bone];
    // From the picture to its bone, then to pixels, then to the middle of the frame. The order
    // matters: the shift is in pixels, so the point (540, 960) lands at (720, 1280), the lower
    // right corner.
    const Matrix m = slot.matrix.then(bone.matrix())
                         .then(Matrix::scaling(PIXELS_PER_UNIT, PIXELS_PER_UNIT))
                         .then(Matrix::translation(WIDTH / 2, HEIGHT / 2));
    const double alpha = slot.alpha * bone.alpha();
    // The determinant is the share of its area that a picture keeps, pixel scale included: drawn
    // at 0.04 of its size it keeps about 0.0007 and is skipped, at 0.05 about 0.0011 and is
    // painted. A matrix that cannot be inverted would put the canvas in an error state, and the
    // slots after it would be lost.
    if (slot.shows != SlotData::Shows::Image || alpha <= 0 || std::abs(m.a * m.d - m.b * m.c) < SMALLEST_DRAWN_SHARE) {
        return;
    }
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(canvas, &matrix);
    cairo_set_operator(canvas, slot.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas, pictures_.at(slot.source).get(), 0, 0);
    // The filter belongs to the source pattern, which the line above has just replaced, so it must
    // be set again for each slot.
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, alpha);
}

} // namespace rollgrave::packer
