/*
 * Draws SVG markup with librsvg and Cairo and, where no box is given, trims the result to what is
 * visible. rasterize first asks measure for the bounds: a box is taken as it is, while a drawing
 * without one is rendered coarsely over CANVAS to find where it lies. The second, finer rendering
 * then covers only that area. Both results go through the job's cache as raw bytes, written by
 * bytesOf and read back by leadingValue.
 */
#include "packer/art/pixels/Artwork.h"

#include "packer/core/Files.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <librsvg/rsvg.h>
#include <memory>

namespace rollgrave::packer {
namespace {

/// Where a drawing without a box may lie, and how coarsely that area is searched for it, in units.
constexpr Rect CANVAS{-2400, -2400, 4800, 4800};
// This is 18 / 1.5 = 12 units, so CANVAS is searched as a picture of 400 by 400 pixels. measure
// adds a free cell on each side, and the drawing ends somewhere within its outermost cell, which
// leaves about 12 to 24 units.
constexpr double SEARCH_CELL = Artwork::MEASURE_SLACK / 1.5;
constexpr int MAX_PICTURE_SIDE = 8192;

// The front of the bytes that rasterize caches, with the pixels right behind it. It is copied as
// raw memory, so its fields must stay trivially copyable.
struct RasterHeader {
    Rect box;
    int width;
    int height;
};

template <class T>
std::string bytesOf(const T* values, size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

template <class T>
T leadingValue(const std::string& bytes) {
    // Copied rather than cast, as the string's bytes need not be aligned for T. The string must
    // hold at least sizeof(T) bytes.
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

/// Cairo draws premultiplied 0xAARRGGBB words.
void straighten(Pixels& pixels) {
    for (Pixels::Rgba& pixel : pixels.data) {
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        if (const std::uint32_t alpha = word >> 24; alpha > 0) {
            const auto channel = [&](int shift) {
                // Divides the alpha out again, with rounding: a channel of 64 under alpha 128
                // gives (64 * 255 + 64) / 128 = 128. Pixels with alpha 0 are skipped, as they
                // would divide by zero.
                return std::uint8_t((((word >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
            };
            pixel = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        }
    }
}

Pixels renderSvg(const Artwork& artwork, const Rect& view, double density) {
    const int width = std::max(1, static_cast<int>(std::lround(view.width * density)));
    const int height = std::max(1, static_cast<int>(std::lround(view.height * density)));
    if (std::max(width, height) > MAX_PICTURE_SIDE) {
        fail(artwork.place, "a picture of {} by {} pixels is too large", width, height);
    }
    // Width and height are rounded separately, so their ratio can differ a little from the view's.
    // Turning preserveAspectRatio off stretches the view over all the pixels instead of leaving a
    // strip free.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none">{}</svg>)",
                    width, height, view.x, view.y, view.width, view.height, artwork.markup);
    // Starts out transparent. The Cairo surface draws straight into this memory, so it must be
    // destroyed before the pixels are converted or handed on.
    Pixels pixels(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Loading and drawing report through the same error, which is looked at only after the Cairo
    // objects and the handle are released.
    if (const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free); failure) {
        fail(artwork.place, "cannot be drawn: {}", failure->message);
    }
    straighten(pixels);
    return pixels;
}

/// Draws on a pixel grid through the origin and keeps one transparent pixel around the drawing.
Raster renderTrimmed(const Artwork& artwork, const Rect& bounds, double density) {
    const auto onGrid = [density](double units) { return std::floor(units * density) / density; };
    const double pixel = 1 / density;
    // Rounding the origin down can cost a pixel at the far side, and rounding the size down
    // another, hence the two extra ones. At density 2, x = 0.3 and width = 5.3 become 0 and 5 + 1
    // = 6, which still covers the end at 5.6.
    const Rect view{onGrid(bounds.x), onGrid(bounds.y), onGrid(bounds.width) + 2 * pixel,
                    onGrid(bounds.height) + 2 * pixel};
    const Pixels whole = renderSvg(artwork, view, density);
    const PixelRect visible = whole.visibleBounds();
    const PixelRect kept{visible.x - 1, visible.y - 1, visible.width + 2, visible.height + 2};
    return {whole.crop(kept),
            {view.x + kept.x * pixel, view.y + kept.y * pixel, kept.width * pixel, kept.height * pixel}};
}

} // namespace

std::string Artwork::key() const {
    // `place` is left out, so the same drawing used in two places shares its cached work.
    return fingerprint(markup + (box ? bytesOf(&*box) : ""));
}

Rect Artwork::measure(Job& job) const {
    if (box) {
        return *box;
    }
    return leadingValue<Rect>(job.cached("bounds " + key(), [&] {
        // A drawing from 0 to 100 units touches cells 200 to 208; a further cell on each side
        // gives x = -12 and width = 11 * 12 = 132.
        const PixelRect cells = renderSvg(*this, CANVAS, 1 / SEARCH_CELL).visibleBounds();
        const Rect bounds{CANVAS.x + (cells.x - 1) * SEARCH_CELL, CANVAS.y + (cells.y - 1) * SEARCH_CELL,
                          (cells.width + 2) * SEARCH_CELL, (cells.height + 2) * SEARCH_CELL};
        if (cells.width == 0) {
            fail(place, "nothing visible is drawn here");
        }
        return bytesOf(&bounds);
    }));
}

Raster Artwork::rasterize(Job& job, double density) const {
    const Rect bounds = measure(job);
    const std::string bytes = job.cached(fmt::format("pixels {} {}", key(), density), [&] {
        const Raster raster =
            box ? Raster{renderSvg(*this, bounds, density), bounds} : renderTrimmed(*this, bounds, density);
        const RasterHeader header{raster.box, raster.pixels.width, raster.pixels.height};
        return bytesOf(&header) + bytesOf(raster.pixels.data.data(), raster.pixels.data.size());
    });
    const auto header = leadingValue<RasterHeader>(bytes);
    // The header tells how many pixels to allocate before the remaining bytes are copied into
    // them.
    Raster raster{Pixels(header.width, header.height), header.box};
    bytes.copy(reinterpret_cast<char*>(raster.pixels.data.data()), raster.pixels.data.size() * sizeof(Pixels::Rgba),
               sizeof header);
    return raster;
}

} // namespace rollgrave::packer
