#include "engine/base/Amf3.h"
#include "engine/base/Amf3Format.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rollgrave::inline engine {

namespace amf3 {
namespace {

constexpr int MAX_SPLIT_DEPTH = 128;

/// Where a form that the splitter does not take begins: the caller decodes such bytes instead.
struct NotSplit {};

/// Walks the bytes of an object without building a value, and writes each member again alone: the strings that it
/// refers to from earlier members are written out in it, and its objects' traits are its own.
class Splitter {
public:
    explicit Splitter(ByteView input) : input_(input) {}

    std::vector<std::pair<std::string, Bytes>> split() {
        if (readByte() != static_cast<std::uint8_t>(Marker::Object)) {
            throw NotSplit();
        }
        readObjectHeader(nullptr);
        std::vector<std::pair<std::string, Bytes>> members;
        for (std::string name = nameOf(readString(nullptr)); !name.empty(); name = nameOf(readString(nullptr))) {
            Bytes member;
            local_.clear();
            localTraits_ = false;
            copyValue(member, 0);
            members.emplace_back(std::move(name), std::move(member));
        }
        return members;
    }

private:
    /// A string of the input: where its characters begin, and how many bytes they take.
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };

    std::uint8_t readByte() {
        if (at_ >= input_.size()) {
            throw NotSplit();
        }
        return input_[at_++];
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int byte = 0; byte < 3; ++byte) {
            const std::uint8_t next = readByte();
            number = number << 7 | (next & 0x7F);
            if ((next & 0x80) == 0) {
                return number;
            }
        }
        return number << 8 | readByte();
    }

    void skip(std::size_t count, Bytes* out) {
        if (input_.size() - at_ < count) {
            throw NotSplit();
        }
        if (out) {
            out->insert(out->end(), input_.begin() + static_cast<std::ptrdiff_t>(at_),
                        input_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        }
        at_ += count;
    }

    static void writeU29(Bytes& out, std::uint32_t number) {
        if (number < 0x80) {
            out.push_back(static_cast<std::uint8_t>(number));
        } else if (number < 0x4000) {
            out.push_back(static_cast<std::uint8_t>(number >> 7 | 0x80));
            out.push_back(static_cast<std::uint8_t>(number & 0x7F));
        } else if (number < 0x200000) {
            out.push_back(static_cast<std::uint8_t>(number >> 14 | 0x80));
            out.push_back(static_cast<std::uint8_t>((number >> 7 & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>(number & 0x7F));
        } else {
            out.push_back(static_cast<std::uint8_t>(number >> 22 | 0x80));
            out.push_back(static_cast<std::uint8_t>((number >> 15 & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>((number >> 8 & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>(number & 0xFF));
        }
    }

    std::string nameOf(Span span) const { return {reinterpret_cast<const char*>(input_.data()) + span.at, span.size}; }

    /// Reads a string, inline or referred to, and writes it to `out` as the member's own: inline where the member has
    /// not held it yet, else as a reference to its first place there.
    Span readString(Bytes* out) {
        const std::uint32_t header = readU29();
        std::size_t index = 0;
        if ((header & INLINE) != 0) {
            const Span span{at_, header >> 1};
            skip(span.size, nullptr);
            if (span.size == 0) {
                if (out) {
                    out->push_back(static_cast<std::uint8_t>(INLINE));
                }
                return span;
            }
            index = strings_.size();
            strings_.push_back(span);
        } else if ((index = header >> 1) >= strings_.size()) {
            throw NotSplit();
        }
        const Span span = strings_[index];
        if (out) {
            if (const auto known = local_.find(index); known != local_.end()) {
                writeU29(*out, static_cast<std::uint32_t>(known->second << 1));
            } else {
                local_.emplace(index, local_.size());
                writeU29(*out, static_cast<std::uint32_t>(span.size << 1 | INLINE));
                out->insert(out->end(), input_.begin() + static_cast<std::ptrdiff_t>(span.at),
                            input_.begin() + static_cast<std::ptrdiff_t>(span.at + span.size));
            }
        }
        return span;
    }

    /// Only anonymous dynamic objects with no sealed members, as the encoder writes them.
    void readObjectHeader(Bytes* out) {
        const std::uint32_t header = readU29();
        if ((header & INLINE) == 0) {
            throw NotSplit();
        }
        if ((header & INLINE_TRAITS) != 0) {
            if (header != (INLINE | INLINE_TRAITS | DYNAMIC) || readString(nullptr).size != 0) {
                throw NotSplit();
            }
            ++traits_;
        } else if (header >> 2 >= traits_) {
            throw NotSplit();
        }
        if (out) {
            if (std::exchange(localTraits_, true)) {
                writeU29(*out, INLINE);
            } else {
                writeU29(*out, INLINE | INLINE_TRAITS | DYNAMIC);
                out->push_back(static_cast<std::uint8_t>(INLINE));
            }
        }
    }

    /// Copies name and value pairs up to the empty name.
    void copyMembers(Bytes& out, int depth) {
        while (readString(&out).size != 0) {
            copyValue(out, depth + 1);
        }
    }

    void copyValue(Bytes& out, int depth) {
        if (depth > MAX_SPLIT_DEPTH) {
            throw NotSplit();
        }
        const std::uint8_t marker = readByte();
        out.push_back(marker);
        switch (static_cast<Marker>(marker)) {
        case Marker::Undefined:
        case Marker::Null:
        case Marker::False:
        case Marker::True: return;
        case Marker::Integer: return copyRaw(out, at_);
        case Marker::Double: return skip(8, &out);
        case Marker::String: readString(&out); return;
        case Marker::Object: readObjectHeader(&out); return copyMembers(out, depth);
        case Marker::Array: {
            const std::uint32_t header = readU29();
            if ((header & INLINE) == 0) {
                throw NotSplit();
            }
            writeU29(out, header);
            copyMembers(out, depth);
            for (std::uint32_t element = 0; element < header >> 1; ++element) {
                copyValue(out, depth + 1);
            }
            return;
        }
        default: throw NotSplit();
        }
    }

    /// Copies the U29 that begins at `from`.
    void copyRaw(Bytes& out, std::size_t from) {
        readU29();
        out.insert(out.end(), input_.begin() + static_cast<std::ptrdiff_t>(from),
                   input_.begin() + static_cast<std::ptrdiff_t>(at_));
    }

    ByteView input_;
    std::size_t at_ = 0;
    std::vector<Span> strings_;
    std::size_t traits_ = 0;
    /// Of the member being written: the index there of each string of the input that it has held.
    std::unordered_map<std::size_t, std::size_t> local_;
    bool localTraits_ = false;
};

} // namespace
} // namespace amf3

std::optional<std::vector<std::pair<std::string, Bytes>>> splitAmf3Object(ByteView bytes) {
    try {
        return amf3::Splitter(bytes).split();
    } catch (const amf3::NotSplit&) {
        return std::nullopt;
    }
}

} // namespace rollgrave::inline engine
