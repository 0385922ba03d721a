#include "engine/base/Amf3.h"
#include "engine/base/Amf3Format.h"
#include "engine/base/KeyText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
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
    /// Where a text was looked for: its index when the table holds it, else the slot that it would take.
    struct Search {
        std::optional<std::size_t> index;
        std::size_t slot = 0;
    };

    /// `hash` is `keytext::hash(text)`.
    Search find(std::string_view text, std::size_t hash, ByteView out) const {
        if (slots_.empty()) {
            return {};
        }
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t slot = hash & mask();; slot = (slot + 1) & mask()) {
            const Slot held = slots_[slot];
            if (held.index == 0) {
                return {std::nullopt, slot};
            }
            // The tag spares reading a text that only shares the slot.
            if (held.tag == tag && keytext::same(at(held.index - 1, out), text)) {
                return {held.index - 1, slot};
            }
        }
    }

    /// A text that `find` did not find, of `size` bytes at `offset` in the output. Gives its index.
    std::size_t add(const Search& search, std::size_t hash, std::size_t offset, std::size_t size) {
        written_.push_back({offset, size, hash});
        const auto index = static_cast<std::uint32_t>(written_.size());
        if (written_.size() * 2 > slots_.size()) {
            grow();
        } else {
            slots_[search.slot] = {index, tagOf(hash)};
        }
        return written_.size() - 1;
    }

    /// Where the text at `index`, which the table holds, begins in the output.
    std::size_t offsetOf(std::size_t index) const { return written_[index].offset; }
    /// The number of texts written.
    std::size_t size() const { return written_.size(); }

private:
    struct Written {
        std::size_t offset;
        std::size_t size;
        std::size_t hash;
    };
    struct Slot {
        std::uint32_t index = 0; ///< Into `written_`, plus one; 0 for none.
        std::uint32_t tag = 0;   ///< The high bits of the text's hash.
    };

    static std::uint32_t tagOf(std::size_t hash) { return static_cast<std::uint32_t>(std::uint64_t{hash} >> 32); }
    std::size_t mask() const { return slots_.size() - 1; }
    std::string_view at(std::size_t index, ByteView out) const {
        return asText(out.subspan(written_[index].offset, written_[index].size));
    }

    void grow() {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), Slot());
        for (std::size_t index = 0; index < written_.size(); ++index) {
            const std::size_t hash = written_[index].hash;
            std::size_t slot = hash & mask();
            while (slots_[slot].index != 0) {
                slot = (slot + 1) & mask();
            }
            slots_[slot] = {static_cast<std::uint32_t>(index + 1), tagOf(hash)};
        }
    }

    std::vector<Written> written_;
    std::vector<Slot> slots_;
};

/// The spelling of each index in turn, from 0 on, as the keys of an array's elements spell them.
class IndexSpelling {
public:
    IndexSpelling() { digits_.back() = '0'; }

    bool spells(std::string_view key) const {
        return keytext::same(key, std::string_view(digits_.data() + first_, digits_.size() - first_));
    }

    void next() {
        std::size_t digit = digits_.size();
        while (digit > first_ && digits_[digit - 1] == '9') {
            digits_[--digit] = '0';
        }
        if (digit == first_) {
            digits_[--first_] = '1';
        } else {
            ++digits_[digit - 1];
        }
    }

private:
    std::array<char, 24> digits_{};
    std::size_t first_ = digits_.size() - 1; ///< Where the spelling begins; it ends with the array.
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

    /// What `writeNamedMember` writes, without what `omit` leaves out of the member.
    void writeNamedMember(std::string_view name, const Value& member, const Amf3Omission& omit) {
        const Asking asking(*this);
        omit_ = &omit;
        writeNamedMember(name, member);
    }

    void writeNamedMember(std::string_view name, const Value& member, const Amf3NameOmission& omit) {
        const Asking asking(*this);
        nameOmit_ = &omit;
        writeNamedMember(name, member);
    }

    void writeObjectEnd() { writeString({}); }

    void writeValue(const Value& value) {
        switch (value.type()) {
        case Value::Type::Undefined: return writeMarker(Marker::Undefined);
        case Value::Type::Null: return writeMarker(Marker::Null);
        case Value::Type::Bool: return writeMarker(value.truthy() ? Marker::True : Marker::False);
        case Value::Type::Int: return writeInt(value);
        case Value::Type::Double: return writeDouble(value.toNumber());
        case Value::Type::Text:
            writeMarker(Marker::String);
            writeString(value.textView());
            return;
        case Value::Type::Bytes: writeMarker(Marker::ByteArray); return writeCounted(value.bytes());
        case Value::Type::Date:
            writeMarker(Marker::Date);
            writeU29(INLINE);
            return writeDoubleBits(value.toNumber());
        case Value::Type::Object: return writeObject(value);
        case Value::Type::Array: return writeArray(value);
        }
    }

private:
    /// While a member is written with an omission: each pass has a number of its own, so that a verdict taken in one
    /// is never taken as given in another, whose omission may differ.
    struct Asking {
        explicit Asking(Encoder& encoder) : encoder(encoder) {
            ++encoder.pass_;
            encoder.depth_ = 0;
        }
        ~Asking() {
            encoder.omit_ = nullptr;
            encoder.nameOmit_ = nullptr;
        }
        Encoder& encoder;
    };

    /// The name written last at a place of a container at some depth, and the name left out there last.
    struct Placed {
        std::uint32_t index = 0;   ///< In `strings_`, plus one; 0 for none.
        std::uint32_t size = 0;    ///< Of the name.
        std::size_t offset = 0;    ///< Of the name in the output.
        std::size_t keptIn = 0;    ///< The pass whose omission kept the name; 0 for none.
        std::string_view omitted;  ///< A name of the value being written, which outlives its pass.
        std::size_t omittedIn = 0; ///< The pass whose omission left `omitted` out; 0 for none.
    };

    /// A name written or left out lately, where its hash puts it among `RECENT_NAMES`, with the verdicts of the pass
    /// that asked of it last.
    struct Recent {
        std::uint32_t index = 0;  ///< In `strings_`, plus one; 0 while the name is not written.
        std::uint32_t size = 0;   ///< Of the name.
        std::size_t offset = 0;   ///< Of the name in the output, once written.
        std::string_view omitted; ///< The name, while never written: of the value being written, which outlives `pass`.
        std::size_t pass = 0;     ///< The pass that the verdicts are of; 0 for none.
        std::uint64_t kept = 0;   ///< By depth, one bit each: the omission kept the name there.
        std::uint64_t left = 0;   ///< By depth: the omission left the name out there.
    };
    /// Far more than the names of a table's rows, and few enough to stay at hand.
    static constexpr std::size_t RECENT_NAMES = 256;

    /// The next `count` bytes of the output, to be written. The buffer grows ahead of what is written, and takes its
    /// size only when it is taken.
    [[gnu::always_inline]] std::uint8_t* room(std::size_t count) {
        if (out_.size() - size_ < count) [[unlikely]] {
            grow(count);
        }
        return out_.data() + std::exchange(size_, size_ + count);
    }

    [[gnu::noinline]] void grow(std::size_t count) {
        out_.resize(std::max({out_.size() * 2, size_ + count, std::size_t{256}}));
    }

    [[gnu::always_inline]] void writeByte(std::uint8_t byte) { *room(1) = byte; }
    [[gnu::always_inline]] void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }
    void writeRaw(ByteView bytes) {
        if (!bytes.empty()) {
            std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        }
    }

    /// Up to three bytes of seven bits, and a fourth of eight.
    [[gnu::always_inline]] void writeU29(std::size_t number) {
        if (number < 0x80) [[likely]] {
            return writeByte(static_cast<std::uint8_t>(number));
        }
        if (number < 0x4000) {
            std::uint8_t* bytes = room(2);
            bytes[0] = static_cast<std::uint8_t>(number >> 7 | 0x80);
            bytes[1] = static_cast<std::uint8_t>(number & 0x7F);
            return;
        }
        writeLongU29(number);
    }

    [[gnu::noinline]] void writeLongU29(std::size_t number) {
        if (number >= 1 << 29) {
            throw FormatError("too large for AMF3");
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

    void writeDoubleBits(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        std::uint8_t* bytes = room(8);
        for (int shift = 56; shift >= 0; shift -= 8) {
            *bytes++ = static_cast<std::uint8_t>(bits >> shift);
        }
    }

    void writeDouble(double number) {
        writeMarker(Marker::Double);
        writeDoubleBits(number);
    }

    void writeInt(const Value& number) {
        const std::int64_t whole = number.toInt64();
        if (whole >= MIN_INTEGER && whole <= MAX_INTEGER) {
            writeMarker(Marker::Integer);
            writeU29(static_cast<std::size_t>(whole) & 0x1FFFFFFF);
        } else {
            writeDouble(number.toNumber());
        }
    }

    void writeCounted(ByteView bytes) {
        writeU29(bytes.size() << 1 | INLINE);
        writeRaw(bytes);
    }

    /// Gives the index of the text in the table; none for the empty text, which is never in it.
    std::optional<std::size_t> writeString(std::string_view text) {
        if (text.empty()) {
            writeByte(INLINE);
            return std::nullopt;
        }
        return writeString(text, keytext::hash(text));
    }

    /// `hash` is `keytext::hash(text)`, of a text that is not empty.
    std::optional<std::size_t> writeString(std::string_view text, std::size_t hash) {
        const StringTable::Search search = strings_.find(text, hash, written());
        if (search.index) {
            writeU29(*search.index << 1);
            return search.index;
        }
        writeU29(text.size() << 1 | INLINE);
        const std::size_t index = strings_.add(search, hash, size_, text.size());
        writeRaw(asBytes(text));
        return index;
    }

    /// A large tree is walked far faster than its entries come from memory.
    static void prefetchNext(Value::Iterator at, Value::Iterator last) {
        if (++at != last) {
            __builtin_prefetch(&*at);
        }
    }

    std::vector<Placed>& placedAt(std::size_t depth) {
        if (depth >= namesPlaced_.size()) {
            namesPlaced_.resize(depth + 1);
        }
        return namesPlaced_[depth];
    }

    /// The rows of a large table repeat the same few names, mostly in the same order, so the name written last at each
    /// place of a container at each depth is tried first, then the names written or left out lately, before the table
    /// is searched. An omission by name is asked of a name about once at each depth in each pass.
    void writeNamedMembers(Value::Iterator first, Value::Iterator last) {
        std::vector<Placed>& placed = placedAt(depth_);
        for (std::size_t place = 0; first != last; ++first, ++place) {
            prefetchNext(first, last);
            const std::string_view name = first->key;
            if ((omit_ && (*omit_)(name, depth_, place)) || name.empty()) {
                continue;
            }
            if (place >= placed.size()) {
                placed.resize(place + 1);
            }
            if (!writePlacedName(name, placed[place])) {
                continue;
            }
            ++depth_;
            writeValue(first->value);
            --depth_;
        }
        writeObjectEnd();
    }

    /// False when the name is left out.
    [[gnu::flatten]] bool writePlacedName(std::string_view name, Placed& placed) {
        const bool asked = nameOmit_ != nullptr;
        if (placed.index != 0 && placed.size == name.size() &&
            keytext::same(reinterpret_cast<const char*>(out_.data()) + placed.offset, name.data(), name.size())) {
            if (asked && placed.keptIn != pass_) {
                if ((*nameOmit_)(name, depth_)) {
                    placed.omitted = name;
                    placed.omittedIn = pass_;
                    return false;
                }
                placed.keptIn = pass_;
            }
            writeU29(std::size_t{placed.index - 1} << 1);
            return true;
        }
        return writeNameNotPlaced(name, placed);
    }

    /// `writePlacedName` where the place held another name: out of line, so that the way of the rows that repeat their
    /// names stays short.
    [[gnu::noinline]] bool writeNameNotPlaced(std::string_view name, Placed& placed) {
        const bool asked = nameOmit_ != nullptr;
        if (asked && placed.omittedIn == pass_ && keytext::same(placed.omitted, name)) {
            return false;
        }
        const std::size_t hash = keytext::hash(name);
        if (strings_.size() < RECENT_NAMES || (name.front() >= '0' && name.front() <= '9')) {
            return writeNameByTable(name, hash, placed);
        }
        Recent& recent = recentName(name, hash);
        if (asked) {
            if (recent.pass != pass_) {
                recent.pass = pass_;
                recent.kept = 0;
                recent.left = 0;
            }
            // Below the depths that the bits count, each verdict is asked for.
            const std::uint64_t bit = depth_ < 64 ? std::uint64_t{1} << depth_ : 0;
            if ((recent.kept & bit) == 0) {
                if ((recent.left & bit) != 0 || (*nameOmit_)(name, depth_)) {
                    recent.left |= bit;
                    if (recent.index == 0) {
                        recent.omitted = name;
                    }
                    placed.omitted = name;
                    placed.omittedIn = pass_;
                    return false;
                }
                recent.kept |= bit;
            }
        }
        if (recent.index != 0) {
            writeU29(std::size_t{recent.index - 1} << 1);
        } else if (const std::optional<std::size_t> index = writeString(name, hash); index && *index < UINT32_MAX) {
            recent.index = static_cast<std::uint32_t>(*index + 1);
            recent.offset = strings_.offsetOf(*index);
            recent.omitted = {};
        }
        if (recent.index != 0) {
            placed.index = recent.index;
            placed.size = recent.size;
            placed.offset = recent.offset;
            placed.keptIn = asked ? pass_ : 0;
        }
        return true;
    }

    /// A name looked for in the table alone. So is each name of an encoding that has written fewer texts than the
    /// recent names hold, such as a query's body or a player's file, which would pay more for making them than it
    /// saves; and a name that begins with a digit, which is most often an index, of one row alone, and as a recent name
    /// would only push out one that the rows repeat.
    bool writeNameByTable(std::string_view name, std::size_t hash, Placed& placed) {
        const bool asked = nameOmit_ != nullptr;
        if (asked && (*nameOmit_)(name, depth_)) {
            placed.omitted = name;
            placed.omittedIn = pass_;
            return false;
        }
        const std::optional<std::size_t> index = writeString(name, hash);
        if (index && *index < UINT32_MAX) {
            placed.index = static_cast<std::uint32_t>(*index + 1);
            placed.size = static_cast<std::uint32_t>(name.size());
            placed.offset = strings_.offsetOf(*index);
            placed.keptIn = asked ? pass_ : 0;
        }
        return true;
    }

    /// The entry of `recent_` for the name, made anew when it held another one.
    Recent& recentName(std::string_view name, std::size_t hash) {
        if (recent_.empty()) [[unlikely]] {
            recent_.resize(RECENT_NAMES);
        }
        Recent& recent = recent_[hash & (RECENT_NAMES - 1)];
        const bool same =
            recent.size == name.size() &&
            (recent.index != 0
                 ? keytext::same(reinterpret_cast<const char*>(out_.data()) + recent.offset, name.data(), name.size())
                 : nameOmit_ != nullptr && recent.pass == pass_ && keytext::same(recent.omitted, name));
        if (!same) {
            recent = {.size = static_cast<std::uint32_t>(name.size())};
        }
        return recent;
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
        for (IndexSpelling index; denseEnd != end && index.spells(denseEnd->key); ++denseEnd, index.next()) {
            ++denseCount;
        }
        writeMarker(Marker::Array);
        writeU29(denseCount << 1 | INLINE);
        writeNamedMembers(denseEnd, end);
        ++depth_;
        for (auto element = array.begin(); element != denseEnd; ++element) {
            prefetchNext(element, denseEnd);
            writeValue(element->value);
        }
        --depth_;
    }

    Bytes out_;            ///< What is written, and room beyond it.
    std::size_t size_ = 0; ///< Of what is written.
    StringTable strings_;
    bool traitsWritten_ = false;
    const Amf3Omission* omit_ = nullptr;
    const Amf3NameOmission* nameOmit_ = nullptr;
    std::size_t pass_ = 0;  ///< Of the member written with an omission, counted from 1.
    std::size_t depth_ = 0; ///< Of the container whose members are written, below the value first written.
    /// By depth, then by place in the container. Held in a deque, so that a deeper level added while a container's
    /// members are written leaves that container's level where it is.
    std::deque<std::vector<Placed>> namesPlaced_;
    std::vector<Recent> recent_; ///< By the low bits of the names' hashes; made for the first name that is looked for.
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

void Amf3ObjectEncoder::addOmittingNames(Key key, const Value& member, const Amf3NameOmission& omit) {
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
