#include "engine/base/Amf3.h"
#include "engine/base/Amf3Format.h"
#include "engine/base/KeyText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace rollgrave::inline engine {

namespace amf3 {

/// The texts written so far, by the order they were first written in: each is looked up where it stands in the
/// output, so that the table copies none of them.
class StringTable {
public:
    /// The index of `text`, when it is in the table.
    std::optional<std::size_t> find(std::string_view text, ByteView out) const {
        if (written_.empty()) {
            return std::nullopt;
        }
        for (std::size_t slot = hash(text) & mask();; slot = (slot + 1) & mask()) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) {
                return std::nullopt;
            }
            if (keytext::same(at(held - 1, out), text)) {
                return held - 1;
            }
        }
    }

    /// `text`, which is not in the table, about to be written at the end of `out`. Gives its index.
    std::size_t add(std::string_view text, ByteView out) {
        if ((written_.size() + 1) * 2 > slots_.size()) {
            grow(out);
        }
        written_.push_back({out.size(), text.size()});
        place(hash(text), written_.size());
        return written_.size() - 1;
    }

    /// Whether the text at `index`, which the table holds, is `text`.
    bool holdsAt(std::size_t index, std::string_view text, ByteView out) const {
        return keytext::same(at(index, out), text);
    }

private:
    struct Written {
        std::size_t offset;
        std::size_t size;
    };

    static std::size_t hash(std::string_view text) { return keytext::hash(text); }
    std::size_t mask() const { return slots_.size() - 1; }
    std::string_view at(std::size_t index, ByteView out) const {
        return asText(out.subspan(written_[index].offset, written_[index].size));
    }

    void place(std::size_t hash, std::size_t held) {
        std::size_t slot = hash & mask();
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask();
        }
        slots_[slot] = static_cast<std::uint32_t>(held);
    }

    void grow(ByteView out) {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
        for (std::size_t index = 0; index < written_.size(); ++index) {
            place(hash(at(index, out)), index + 1);
        }
    }

    std::vector<Written> written_;
    std::vector<std::uint32_t> slots_; ///< Indices into `written_` plus one; 0 for none.
};

class Encoder {
public:
    Bytes take() {
        out_.resize(size_);
        size_ = 0;
        return std::move(out_);
    }
    ByteView written() const { return ByteView(out_).first(size_); }

    /// What precedes the elements of an array without names.
    void writeListHead(std::size_t count) {
        writeMarker(Marker::Array);
        writeU29(count << 1 | INLINE);
        writeString({});
    }

    /// An anonymous dynamic object whose members follow one by one.
    void writeObjectHead() {
        writeMarker(Marker::Object);
        writeTraits();
    }

    void writeNamedMember(std::string_view name, const Value& member) {
        if (!name.empty()) {
            writeString(name);
            writeValue(member);
        }
    }

    /// A member of the container being written, the `place`th written under its name.
    void writeMember(std::string_view name, const Value& member, std::size_t place) {
        if (!name.empty()) {
            writeName(name, place);
            ++depth_;
            writeValue(member);
            --depth_;
        }
    }

    /// What `writeNamedMember` writes, without what `omit` leaves out of the member.
    void writeNamedMember(std::string_view name, const Value& member, const Amf3Omission& omit) {
        struct Asking {
            const Amf3Omission*& omit;
            ~Asking() { omit = nullptr; }
        } asking{omit_ = &omit};
        depth_ = 0;
        writeNamedMember(name, member);
    }

    void writeObjectEnd() { writeString({}); }

    void writeValue(const Value& value) {
        switch (value.type()) {
        case Value::Type::Undefined: return writeMarker(Marker::Undefined);
        case Value::Type::Null: return writeMarker(Marker::Null);
        case Value::Type::Bool: return writeMarker(value.truthy() ? Marker::True : Marker::False);
        case Value::Type::Int:
        case Value::Type::Double: return writeNumber(value);
        case Value::Type::Text:
            writeMarker(Marker::String);
            writeString(value.textView());
            return;
        case Value::Type::Bytes: writeMarker(Marker::ByteArray); return writeCounted(value.bytes());
        case Value::Type::Date:
            writeMarker(Marker::Date);
            writeU29(INLINE);
            return writeDouble(value.toNumber());
        case Value::Type::Object: return writeObject(value);
        case Value::Type::Array: return writeArray(value);
        }
    }

private:
    /// The next `count` bytes of the output, to be written. The buffer grows ahead of what is written, and takes its
    /// size only when it is taken.
    std::uint8_t* room(std::size_t count) {
        if (out_.size() - size_ < count) {
            out_.resize(std::max({out_.size() * 2, size_ + count, std::size_t{256}}));
        }
        return out_.data() + std::exchange(size_, size_ + count);
    }

    void writeByte(std::uint8_t byte) { *room(1) = byte; }
    void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }
    void writeRaw(ByteView bytes) {
        if (!bytes.empty()) {
            std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        }
    }

    /// Up to three bytes of seven bits, and a fourth of eight.
    void writeU29(std::size_t number) {
        if (number >= 1 << 29) {
            throw FormatError("too large for AMF3");
        }
        if (number < 0x80) {
            return writeByte(static_cast<std::uint8_t>(number));
        }
        if (number < 0x4000) {
            std::uint8_t* bytes = room(2);
            bytes[0] = static_cast<std::uint8_t>(number >> 7 | 0x80);
            bytes[1] = static_cast<std::uint8_t>(number & 0x7F);
            return;
        }
        if (number < 0x200000) {
            std::uint8_t* bytes = room(3);
            bytes[0] = static_cast<std::uint8_t>(number >> 14 | 0x80);
            bytes[1] = static_cast<std::uint8_t>(number >> 7 | 0x80);
            bytes[2] = static_cast<std::uint8_t>(number & 0x7F);
            return;
        }
        std::uint8_t* bytes = room(4);
        bytes[0] = static_cast<std::uint8_t>(number >> 22 | 0x80);
        bytes[1] = static_cast<std::uint8_t>(number >> 15 | 0x80);
        bytes[2] = static_cast<std::uint8_t>(number >> 8 | 0x80);
        bytes[3] = static_cast<std::uint8_t>(number & 0xFF);
    }

    void writeDouble(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        std::uint8_t* bytes = room(8);
        for (int shift = 56; shift >= 0; shift -= 8) {
            *bytes++ = static_cast<std::uint8_t>(bits >> shift);
        }
    }

    void writeNumber(const Value& number) {
        const std::int64_t whole = number.toInt64();
        if (number.type() == Value::Type::Int && whole >= MIN_INTEGER && whole <= MAX_INTEGER) {
            writeMarker(Marker::Integer);
            writeU29(static_cast<std::size_t>(whole) & 0x1FFFFFFF);
        } else {
            writeMarker(Marker::Double);
            writeDouble(number.toNumber());
        }
    }

    void writeCounted(ByteView bytes) {
        writeU29(bytes.size() << 1 | INLINE);
        writeRaw(bytes);
    }

    /// Gives the index of the text in the table; none for the empty text, which is never in it.
    std::optional<std::size_t> writeString(std::string_view text) {
        if (!text.empty()) {
            if (const auto known = strings_.find(text, written())) {
                writeU29(*known << 1);
                return known;
            }
            writeU29(text.size() << 1 | INLINE);
            const std::size_t index = strings_.add(text, written());
            writeRaw(asBytes(text));
            return index;
        }
        writeCounted(asBytes(text));
        return std::nullopt;
    }

    /// A name of a member. The rows of a large table repeat the same few names in the same order, so the name written
    /// last at each place of a container at each depth is tried before the table is searched.
    void writeName(std::string_view name, std::size_t place) {
        if (depth_ >= namesPlaced_.size()) {
            namesPlaced_.resize(depth_ + 1);
        }
        std::vector<std::uint32_t>& placed = namesPlaced_[depth_];
        if (place < placed.size() && placed[place] != 0 && strings_.holdsAt(placed[place] - 1, name, written())) {
            return writeU29(std::size_t{placed[place] - 1} << 1);
        }
        const std::optional<std::size_t> index = writeString(name);
        if (index && *index < UINT32_MAX) {
            if (place >= placed.size()) {
                placed.resize(place + 1);
            }
            placed[place] = static_cast<std::uint32_t>(*index + 1);
        }
    }

    void writeNamedMembers(Value::Iterator first, Value::Iterator last) {
        for (std::size_t place = 0; first != last; ++first, ++place) {
            if (!omit_ || !(*omit_)(first->key, depth_, place)) {
                writeMember(first->key, first->value, place);
            }
        }
        writeObjectEnd();
    }

    /// Every object is anonymous and dynamic, so all but the first refer to the first one's traits.
    void writeTraits() {
        if (std::exchange(traitsWritten_, true)) {
            writeU29(INLINE);
        } else {
            writeU29(INLINE | INLINE_TRAITS | DYNAMIC);
            writeString({});
        }
    }

    void writeObject(const Value& object) {
        writeObjectHead();
        writeNamedMembers(object.begin(), object.end());
    }

    /// The indices from the first hole on travel as names.
    void writeArray(const Value& array) {
        std::size_t denseCount = 0;
        auto denseEnd = array.begin();
        const auto end = array.end();
        for (; denseEnd != end && Key(denseEnd->key).index() == denseCount; ++denseEnd) {
            ++denseCount;
        }
        writeMarker(Marker::Array);
        writeU29(denseCount << 1 | INLINE);
        writeNamedMembers(denseEnd, end);
        for (auto element = array.begin(); element != denseEnd; ++element) {
            ++depth_;
            writeValue(element->value);
            --depth_;
        }
    }

    Bytes out_;            ///< What is written, and room beyond it.
    std::size_t size_ = 0; ///< Of what is written.
    StringTable strings_;
    bool traitsWritten_ = false;
    const Amf3Omission* omit_ = nullptr;
    std::size_t depth_ = 0; ///< Of the container whose members are written, below the value first written.
    /// By depth, then by place in the container: the index in `strings_` plus one of the name written there last.
    std::vector<std::vector<std::uint32_t>> namesPlaced_;
};

} // namespace amf3

Bytes encodeAmf3(const Value& value) {
    amf3::Encoder encoder;
    encoder.writeValue(value);
    return encoder.take();
}

struct Amf3ObjectEncoder::Members : amf3::Encoder {};

Amf3ObjectEncoder::Amf3ObjectEncoder() : members_(std::make_unique<Members>()) {
    members_->writeObjectHead();
}

Amf3ObjectEncoder::~Amf3ObjectEncoder() = default;

void Amf3ObjectEncoder::add(Key key, const Value& member) {
    members_->writeNamedMember(key.text(), member);
}

void Amf3ObjectEncoder::add(Key key, const Value& member, const Amf3Omission& omit) {
    members_->writeNamedMember(key.text(), member, omit);
}

Bytes Amf3ObjectEncoder::finish() {
    const auto written = std::exchange(members_, std::make_unique<Members>());
    members_->writeObjectHead();
    written->writeObjectEnd();
    return written->take();
}

struct Amf3ListEncoder::Elements : amf3::Encoder {};

Amf3ListEncoder::Amf3ListEncoder() : elements_(std::make_unique<Elements>()) {}

Amf3ListEncoder::~Amf3ListEncoder() = default;

void Amf3ListEncoder::push(const Value& element) {
    elements_->writeValue(element);
    ++size_;
}

void Amf3ListEncoder::clear() {
    *elements_ = {};
    size_ = 0;
}

Bytes Amf3ListEncoder::bytes() const {
    amf3::Encoder head;
    head.writeListHead(size_);
    Bytes list = head.take();
    list.insert(list.end(), elements_->written().begin(), elements_->written().end());
    return list;
}

} // namespace rollgrave::inline engine
