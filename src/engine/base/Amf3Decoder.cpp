#include "engine/base/Amf3.h"
#include "engine/base/Amf3Format.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <fmt/format.h>

namespace rollgrave::inline engine {

namespace amf3 {
namespace {

constexpr int MAX_DEPTH = 128;

/// References let a few bytes stand for a huge tree, so what the decoded tree holds in memory is budgeted against the
/// input's size, a reference at the cost of all that it copies. The costs are bytes of memory as a value takes them:
/// its entry in its parent with the allocator's overhead, and the member lists of a container.
constexpr std::size_t COST_OF_A_VALUE = 112;
constexpr std::size_t COST_OF_A_CONTAINER = 128;
/// Our densest tables, rows of small whole numbers, take 56 bytes of memory for each of theirs.
constexpr std::size_t BUDGET_PER_INPUT_BYTE = 64;
constexpr std::size_t BASE_BUDGET = 16 << 20;

class Decoder {
public:
    explicit Decoder(ByteView input) : input_(input), budget_(BASE_BUDGET + input.size() * BUDGET_PER_INPUT_BYTE) {}

    /// Decodes in place, because the reference table points into the tree. Gives the height of what was read.
    int readValue(Value& target, int depth) {
        if (depth > MAX_DEPTH) {
            fail("nested too deeply");
        }
        spend(COST_OF_A_VALUE);
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined: break;
        case Marker::Null: target = nullptr; break;
        case Marker::False: target = false; break;
        case Marker::True: target = true; break;
        case Marker::Integer: target = static_cast<std::int32_t>(readU29() << 3) >> 3; break;
        case Marker::Double: target = readDouble(); break;
        case Marker::String: target = readString(); break;
        case Marker::XmlDocument:
        case Marker::Date:
        case Marker::Array:
        case Marker::Object:
        case Marker::Xml:
        case Marker::ByteArray: return readReferable(marker, target, depth);
        default: fail("unsupported type marker");
        }
        return 0;
    }

    /// How many bytes have been read.
    std::size_t position() const { return position_; }

private:
    struct Traits {
        std::vector<std::string_view> sealedNames;
        bool dynamic = false;
    };
    struct Referable {
        const Value* value = nullptr; ///< Null while it is still being read.
        std::size_t cost = 0;
        int height = 0;
    };

    [[noreturn]] void fail(std::string_view reason) const {
        throw FormatError(fmt::format("malformed AMF3 at byte {}: {}", position_, reason));
    }

    void spend(std::size_t cost) {
        if (cost > budget_) {
            fail("expands too far");
        }
        budget_ -= cost;
    }

    ByteView take(std::size_t count) {
        if (count > input_.size() - position_) {
            fail("unexpected end");
        }
        return input_.subspan(std::exchange(position_, position_ + count), count);
    }

    std::uint8_t readByte() { return take(1)[0]; }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return number;
            }
        }
        return number << 8 | readByte();
    }

    double readDouble() {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(8)) {
            bits = bits << 8 | byte;
        }
        return std::bit_cast<double>(bits);
    }

    template <class Table>
    const auto& lookUp(const Table& table, std::uint32_t index) const {
        if (index >= table.size()) {
            fail("reference to nothing");
        }
        return table[index];
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        const std::string_view text = header & INLINE ? asText(take(header >> 1)) : lookUp(strings_, header >> 1);
        if (header & INLINE && !text.empty()) {
            strings_.push_back(text);
        }
        spend(text.size());
        return text;
    }

    int readReferable(Marker marker, Value& target, int depth) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            return copyReferred(lookUp(referables_, header >> 1), target, depth);
        }
        const std::size_t index = referables_.size();
        const std::size_t budgetBefore = budget_;
        referables_.emplace_back();
        int height = 0;
        if (marker == Marker::Object || marker == Marker::Array) {
            spend(COST_OF_A_CONTAINER);
        }
        if (marker == Marker::Object) {
            height = readObject(header, target, depth);
        } else if (marker == Marker::Array) {
            height = readArray(header >> 1, target, depth);
        } else if (marker == Marker::Date) {
            target = Date{readDouble()};
        } else {
            const ByteView bytes = take(header >> 1);
            spend(bytes.size());
            target = marker == Marker::ByteArray ? Value(Bytes(bytes.begin(), bytes.end())) : Value(asText(bytes));
        }
        referables_[index] = {&target, budgetBefore - budget_, height};
        return height;
    }

    int copyReferred(const Referable& referred, Value& target, int depth) {
        if (!referred.value) {
            fail("a value contains itself");
        }
        if (depth + referred.height > MAX_DEPTH) {
            fail("nested too deeply");
        }
        spend(referred.cost);
        target = *referred.value;
        return referred.height;
    }

    int readMember(Value& parent, Key key, int depth) {
        // Replacing a member would leave the reference table pointing at what was replaced.
        if (parent.has(key)) {
            fail("a key occurs twice");
        }
        return 1 + readValue(parent.edit(key), depth + 1);
    }

    int readNamedMembers(Value& parent, int depth) {
        int height = 0;
        for (auto name = readString(); !name.empty(); name = readString()) {
            height = std::max(height, readMember(parent, name, depth));
        }
        return height;
    }

    int readArray(std::uint32_t denseCount, Value& target, int depth) {
        target = Value::array();
        int height = readNamedMembers(target, depth);
        for (std::uint32_t index = 0; index < denseCount; ++index) {
            height = std::max(height, readMember(target, index, depth));
        }
        return height;
    }

    const Traits& readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS)) {
            return lookUp(traits_, header >> 2);
        }
        if (header & EXTERNALIZABLE) {
            fail("externalizable objects are not supported");
        }
        readString(); // The class name means nothing here.
        Traits traits{.dynamic = (header & DYNAMIC) != 0};
        for (std::uint32_t i = 0; i < header >> 4; ++i) {
            traits.sealedNames.push_back(readString());
        }
        return traits_.emplace_back(std::move(traits));
    }

    int readObject(std::uint32_t header, Value& target, int depth) {
        const Traits& traits = readTraits(header);
        target = Value::object();
        int height = 0;
        for (const std::string_view name : traits.sealedNames) {
            spend(name.size());
            height = std::max(height, readMember(target, name, depth));
        }
        return traits.dynamic ? std::max(height, readNamedMembers(target, depth)) : height;
    }

    ByteView input_;
    std::size_t position_ = 0;
    std::size_t budget_;
    std::vector<std::string_view> strings_;
    std::deque<Traits> traits_;
    std::vector<Referable> referables_;
};

} // namespace
} // namespace amf3

Value decodeAmf3(ByteView bytes) {
    Value value;
    amf3::Decoder(bytes).readValue(value, 0);
    return value;
}

Value decodeAmf3Streamed(ByteView bytes, std::span<const std::string_view> path, const Amf3MemberTaker& take) {
    Value value = decodeAmf3(bytes);
    Value* container = &value;
    for (const std::string_view name : path) {
        container = container->find(name);
        if (!container) {
            return value;
        }
    }
    if (container->isContainer()) {
        for (const std::string& key : container->keys()) {
            Value member = std::move(*container->find(key));
            container->erase(key);
            take(key, std::move(member));
        }
    }
    return value;
}

std::optional<Value> tryDecodeAmf3(ByteView bytes) {
    try {
        return decodeAmf3(bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<Value> tryDecodeWholeAmf3(ByteView bytes) {
    try {
        Value value;
        amf3::Decoder decoder(bytes);
        decoder.readValue(value, 0);
        return decoder.position() == bytes.size() ? std::optional(std::move(value)) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace rollgrave::inline engine
