#include "server/remote/LogFrames.h"

#include "engine/base/Amf3.h"

namespace rollgrave::server {
namespace {

constexpr std::uint8_t BYTE_ARRAY_MARKER = 0x0C;
constexpr std::uint8_t LIST_MARKER = 0x09;
constexpr std::uint8_t OBJECT_MARKER = 0x0A;

/// AMF3's variable-length 29-bit integer.
void appendU29(Bytes& out, std::uint32_t value) {
    if (value < 0x80) {
        out.push_back(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        out.push_back(static_cast<std::uint8_t>(value >> 7 | 0x80));
        out.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        out.push_back(static_cast<std::uint8_t>(value >> 14 | 0x80));
        out.push_back(static_cast<std::uint8_t>((value >> 7 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        out.push_back(static_cast<std::uint8_t>(value >> 22 | 0x80));
        out.push_back(static_cast<std::uint8_t>((value >> 15 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>((value >> 8 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
}

/// None when the bytes end first.
std::optional<std::uint32_t> readU29(ByteView bytes, std::size_t& at) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
        if (at >= bytes.size()) {
            return std::nullopt;
        }
        const std::uint8_t byte = bytes[at++];
        if (index == 3) {
            return value << 8 | byte;
        }
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    return value;
}

/// The body of the frame that starts at `at`, when a whole one does and it holds one entry exactly. Whatever else a
/// byte array holds may be the remains of a damaged frame, or a damaged length over the next ones, which may begin
/// inside it.
std::optional<ByteView> bodyAt(ByteView file, std::size_t at) {
    if (file[at] != BYTE_ARRAY_MARKER) {
        return std::nullopt;
    }
    std::size_t bodyAt = at + 1;
    const std::optional<std::uint32_t> header = readU29(file, bodyAt);
    // An even header would refer to an earlier byte array, which a frame never does.
    if (!header || (*header & 1) == 0 || *header >> 1 == 0 || file.size() - bodyAt < (*header >> 1) ||
        file[bodyAt] != OBJECT_MARKER) {
        return std::nullopt;
    }
    const ByteView body = file.subspan(bodyAt, *header >> 1);
    const std::optional<Value> entry = tryDecodeWholeAmf3(body);
    return entry && entry->isObject() ? std::optional(body) : std::nullopt;
}

} // namespace

std::optional<Bytes> LogFrames::frame(const Value& entry) {
    const Bytes body = encodeAmf3(entry);
    if (body.size() >= LONGEST_BODY) {
        return std::nullopt;
    }
    Bytes framed{BYTE_ARRAY_MARKER};
    framed.reserve(body.size() + 5);
    appendU29(framed, static_cast<std::uint32_t>(body.size()) << 1 | 1);
    framed.insert(framed.end(), body.begin(), body.end());
    return framed;
}

LogFrames::Split LogFrames::split(ByteView file) {
    Split split;
    for (std::size_t at = 0; at < file.size();) {
        if (const std::optional<ByteView> body = bodyAt(file, at)) {
            split.bodies.push_back(*body);
            at = static_cast<std::size_t>(body->data() + body->size() - file.data());
        } else {
            ++split.damagedBytes;
            ++at;
        }
    }
    return split;
}

bool LogFrames::isList(ByteView file) {
    return !file.empty() && file[0] == LIST_MARKER;
}

std::size_t LogFrames::frameSize(ByteView body) {
    Bytes header;
    appendU29(header, static_cast<std::uint32_t>(body.size()) << 1 | 1);
    return 1 + header.size() + body.size();
}

std::optional<std::size_t> LogFrames::frameSizeAt(ByteView bytes, std::size_t at) {
    if (at >= bytes.size() || bytes[at] != BYTE_ARRAY_MARKER) {
        return std::nullopt;
    }
    std::size_t bodyAt = at + 1;
    const std::optional<std::uint32_t> header = readU29(bytes, bodyAt);
    if (!header || bodyAt >= bytes.size()) {
        return std::size_t{0};
    }
    if ((*header & 1) == 0 || *header >> 1 == 0 || bytes[bodyAt] != OBJECT_MARKER) {
        return std::nullopt;
    }
    const std::size_t size = bodyAt - at + (*header >> 1);
    // A damaged length most likely ends inside an entry, where the next frame does not begin.
    const bool followed = size >= bytes.size() - at || bytes[at + size] == BYTE_ARRAY_MARKER;
    return followed ? std::optional(size) : std::nullopt;
}

} // namespace rollgrave::server
