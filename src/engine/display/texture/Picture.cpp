/*
 * Keeps a picture's content either as an encoded file or as a bitmap, or as neither when it is
 * transparent, with the paintings in a list of their own. fromFile() takes the size from the
 * file's header without decoding, and decode() later holds the decoded pixels to that size.
 */
#include "engine/display/texture/Picture.h"

#include "engine/display/texture/PictureCodec.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rollgrave::inline engine {
namespace {

struct ClaimedSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The caller makes sure that the range lies inside the file. Up to four bytes fit the result; 0x01
// 0x02 gives 258.
std::uint32_t readBigEndian(ByteView file, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : file.subspan(offset, length)) {
        value = value << 8 | byte;
    }
    return value;
}

std::optional<ClaimedSize> sizeOfPng(ByteView file) {
    constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::size_t WIDTH_OFFSET = 16;
    constexpr std::size_t HEIGHT_OFFSET = 20;
    // The length test comes first because first() and the reads below need those 24 bytes.
    if (file.size() < HEIGHT_OFFSET + 4 || !std::ranges::equal(file.first(SIGNATURE.size()), SIGNATURE)) {
        return std::nullopt;
    }
    return ClaimedSize{readBigEndian(file, WIDTH_OFFSET, 4), readBigEndian(file, HEIGHT_OFFSET, 4)};
}

std::optional<ClaimedSize> sizeOfJpeg(ByteView file) {
    constexpr std::uint32_t START_OF_IMAGE = 0xFFD8;
    constexpr std::uint32_t BASELINE_FRAME = 0xFFC0;
    constexpr std::uint32_t PROGRESSIVE_FRAME = 0xFFC2;
    constexpr std::size_t FRAME_HEADER_SIZE = 9; // marker, length, precision, height, width
    if (file.size() < 2 || readBigEndian(file, 0, 2) != START_OF_IMAGE) {
        return std::nullopt;
    }
    // Walks from segment to segment. The stored length counts its own two bytes but not the
    // marker, so a segment at 2 with length 16 is followed by one at 20.
    for (std::size_t at = 2; at + FRAME_HEADER_SIZE <= file.size(); at += 2 + readBigEndian(file, at + 2, 2)) {
        const std::uint32_t marker = readBigEndian(file, at, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            // The height is stored before the width.
            return ClaimedSize{readBigEndian(file, at + 7, 2), readBigEndian(file, at + 5, 2)};
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<Picture> Picture::fromFile(Bytes file) {
    auto size = sizeOfPng(file);
    if (!size) {
        size = sizeOfJpeg(file);
    }
    // Compared while still unsigned, so that a huge claimed side is rejected here and cannot turn
    // negative in the casts below.
    if (!size || std::min(size->width, size->height) == 0 || std::max(size->width, size->height) > MAX_SIDE) {
        return nullptr;
    }
    auto picture = std::make_shared<Picture>(static_cast<int>(size->width), static_cast<int>(size->height));
    picture->file_ = std::move(file);
    return picture;
}

// Takes the size from the bitmap first, so setBitmap() effectively checks just the number of
// bytes.
Picture::Picture(Bitmap bitmap) : Picture(bitmap.width, bitmap.height) {
    setBitmap(std::move(bitmap));
}

void Picture::setBitmap(Bitmap bitmap) {
    const std::size_t byteCount = static_cast<std::size_t>(width_ * height_) * Bitmap::CHANNELS;
    // Checked before clear(), so a rejected bitmap leaves the old content in place.
    if (bitmap.width != width_ || bitmap.height != height_ || bitmap.pixels.size() != byteCount) {
        throw std::invalid_argument("the bitmap does not have the size of the picture");
    }
    // Also drops the file, which decode() would otherwise prefer to the new bitmap.
    clear();
    bitmap_ = std::move(bitmap);
}

void Picture::clear() {
    file_.clear();
    bitmap_.reset();
    paintings_.clear();
    ++revision_;
}

std::optional<Bitmap> Picture::decode(const PictureCodec* codec) const {
    if (file_.empty()) {
        return bitmap_;
    }
    auto decoded = codec ? codec->decode(file_) : std::nullopt;
    // Textures have computed their coordinates from the size in the header, so pixels of another
    // size are refused.
    if (decoded && (decoded->width != width_ || decoded->height != height_)) {
        return std::nullopt;
    }
    return decoded;
}

} // namespace rollgrave::inline engine
