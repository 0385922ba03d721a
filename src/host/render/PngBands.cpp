/*
 * Decodes a PNG from memory row by row into one bitmap that serves for all bands. `readHeader`
 * must succeed first, as it also sets up the conversion to 8-bit RGBA on which the row size rests.
 * Each band is overwritten by the next, so the callback must copy what it wants to keep.
 */
#include "host/render/PngBands.h"

#include <algorithm>
#include <png.h>

namespace rollgrave::host {
namespace {

/// libpng reports damage by a long jump, so each call into it is made from a function with nothing to destroy.
class PngReader {
public:
    explicit PngReader(ByteView file) : unread_(file) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool readHeader() {
        // This covers a failed `png_create_read_struct` too, because libpng gives no info for a
        // null reader.
        if (!info_) {
            return false;
        }
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        png_set_read_fn(png_, this, supply);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        // Interlaced rows arrive in several passes over the picture, so no band would be finished
        // before the last pass.
        return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

    bool readRow(std::uint8_t* row) {
        // The jump target has to be set again here, since the one from `readHeader` died with that
        // call.
        if (setjmp(png_jmpbuf(png_))) {
            return false;
        }
        png_read_row(png_, row, nullptr);
        return true;
    }

private:
    static void supply(png_structp png, png_bytep target, std::size_t count) {
        ByteView& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        if (count > unread.size()) {
            png_longjmp(png, 1);
        }
        std::ranges::copy(unread.first(count), target);
        unread = unread.subspan(count);
    }
    static void giveUp(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*warning*/) {}

    ByteView unread_;
    // Must be declared before `info_`, whose initializer uses it.
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop info_ = png_create_info_struct(png_);
};

} // namespace

bool readPngBands(ByteView file, int bandHeight, const std::function<void(const Bitmap&)>& onBand) {
    PngReader reader(file);
    if (!reader.readHeader()) {
        return false;
    }
    Bitmap band{reader.width(), 0, {}};
    const std::size_t rowSize = static_cast<std::size_t>(band.width) * Bitmap::CHANNELS;
    // `bandHeight` must be positive, or `top` would not advance. Ten rows in bands of 4 come as 4,
    // 4 and 2.
    for (int top = 0; top < reader.height(); top += bandHeight) {
        band.height = std::min(bandHeight, reader.height() - top);
        band.pixels.resize(rowSize * static_cast<std::size_t>(band.height));
        for (std::size_t offset = 0; offset < band.pixels.size(); offset += rowSize) {
            if (!reader.readRow(&band.pixels[offset])) {
                return false;
            }
        }
        onBand(band);
    }
    return true;
}

} // namespace rollgrave::host
