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

/// What the bytes at `at` hold: the body of a frame, when a whole one starts there and it holds one entry exactly; else
/// none, with where reading its entry stopped, which is `at` when no frame can start there. Whatever else a byte array
/// holds may be the remains of a damaged frame, or a damaged length over the next ones, which may begin inside it.
struct Candidate {
    std::optional<ByteView> body;
    std::size_t readTo = 0;
};

Candidate candidateAt(ByteView file, std::size_t at) {
    if (file[at] != BYTE_ARRAY_MARKER) {
        return {std::nullopt, at};
    }
    std::size_t bodyAt = at + 1;
    const std::optional<std::uint32_t> header = readU29(file, bodyAt);
    // An even header would refer to an earlier byte array, which a frame never does.
    if (!header || (*header & 1) == 0 || *header >> 1 == 0 || file.size() - bodyAt < (*header >> 1) ||
        file[bodyAt] != OBJECT_MARKER) {
        return {std::nullopt, at};
    }
    const ByteView body = file.subspan(bodyAt, *header >> 1);
    // Only checked here: the entry is decoded when it is wanted, which for most is never.
    const Amf3Check entry = checkWholeAmf3(body);
    if (entry.type == Value::Type::Object) {
        return {body, bodyAt + body.size()};
    }
    return {std::nullopt, bodyAt + entry.read};
}

} // namespace

std::optional<Bytes> LogFrames::frame(const Value& entry) {
    return frameEncoded(encodeAmf3(entry));
}

std::optional<Bytes> LogFrames::frameEncoded(ByteView body) {
    if (body.size() >= LONGEST_BODY) {
        return std::nullopt;
    }
    Bytes framed{BYTE_ARRAY_MARKER};
    framed.reserve(body.size() + 5);
    appendU29(framed, static_cast<std::uint32_t>(body.size()) << 1 | 1);
    framed.insert(framed.end(), body.begin(), body.end());
    return framed;
}

std::optional<Bytes> LogFrames::framed(Bytes body) {
    if (body.size() >= LONGEST_BODY) {
        return std::nullopt;
    }
    Bytes head{BYTE_ARRAY_MARKER};
    appendU29(head, static_cast<std::uint32_t>(body.size()) << 1 | 1);
    body.insert(body.begin(), head.begin(), head.end());
    return body;
}

LogFrames::Split LogFrames::split(ByteView file) {
    Split split;
    // Damage can claim a body over every later header, and reading each of those to its end would cost the square of
    // the file's length. Entries that were refused may be read through up to four times the file's length; beyond
    // that, no frame is looked for where a refused one was read.
    std::size_t unspent = 4 * file.size();
    std::size_t refusedTo = 0;
    for (std::size_t at = 0; at < file.size();) {
        const Candidate candidate =
            unspent == 0 && at < refusedTo ? Candidate{std::nullopt, at} : candidateAt(file, at);
        if (candidate.body) {
            split.bodies.push_back(*candidate.body);
            at = candidate.readTo;
        } else {
            unspent -= std::min(unspent, candidate.readTo - at);
            refusedTo = std::max(refusedTo, candidate.readTo);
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
