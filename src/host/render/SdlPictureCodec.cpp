/*
 * Converts between picture files in memory and tightly packed RGBA bitmaps. Both encoders go
 * through `encodeWith`, which shows the pixels to SDL as a surface and gathers the output in a
 * byte vector. A file that cannot be decoded gives an empty result, while a failed encoding
 * throws.
 */
#include "host/render/SdlPictureCodec.h"

#include <SDL_image.h>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace rollgrave::host {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(Bitmap::CHANNELS);
}

/// Runs `save(surface, stream)` on a stream that collects what is written.
template <typename Save>
Bytes encodeWith(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels without copying them. SDL asks for a writable
    // pointer, though the surface is only the source for `save`.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                                bitmap.width, bitmap.height, 32, pitchOf(bitmap),
                                                                SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    // The stream can only append, so it refuses to seek.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), bytes, bytes + size * count);
        // SDL counts objects, not bytes, so returning `count` reports that everything was written.
        return count;
    };
    if (!surface || save(surface.get(), &stream) != 0) {
        throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
    }
    return file;
}

} // namespace

std::optional<Bitmap> SdlPictureCodec::decode(ByteView file) const {
    // `SDL_TRUE` hands the stream over to `IMG_Load_RW`, which closes it on failure too.
    const SdlSurface stored(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                            SDL_FreeSurface);
    if (!stored) {
        return std::nullopt;
    }
    const SdlSurface surface(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap{surface->w, surface->h, {}};
    const auto rowSize = static_cast<std::size_t>(pitchOf(bitmap));
    bitmap.pixels.resize(rowSize * static_cast<std::size_t>(bitmap.height));
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // SDL may pad its rows, so the source advances by the surface's pitch and the target by the
    // bare row size.
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += rowSize, row += surface->pitch) {
        std::memcpy(&bitmap.pixels[offset], row, rowSize);
    }
    return bitmap;
}

Bytes SdlPictureCodec::encodePng(const Bitmap& bitmap) const {
    // The 0 keeps SDL_image from closing the stream, which has no close function and lives on the
    // stack of `encodeWith`.
    return encodeWith(bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Bytes SdlPictureCodec::encodeJpeg(const Bitmap& bitmap, int quality) const {
    return encodeWith(bitmap,
                      [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    const auto file = SdlPictureCodec().encodePng(bitmap);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Buffered bytes may fail only when they are flushed. A file that did not open is caught here
    // as well, because the stream stays in its failed state.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace rollgrave::host
