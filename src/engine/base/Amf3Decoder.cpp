#include "engine/base/Amf3.h"
#include "engine/base/Amf3Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <fmt/format.h>
#include <forward_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rollgrave::inline engine {

namespace amf3 {
namespace {

constexpr int MAX_DEPTH = 128;

/// References let a few bytes stand for a huge tree, so what decoding holds in memory is budgeted against the input's
/// size, a reference at the cost of all that it copies. The costs are bytes of memory as a value takes them: its entry
/// in its parent with the allocator's overhead, and a container's own allocation with its lists and room for two
/// members (none for one that stays empty). Measured in an array, on average and with the array's last block just
/// grown: a number or a short text 108 to 120 and at most 160, an empty object or array 252 to 264 and at most 304, an
/// object of one or two members 412 to 424 and at most 464. The costs cover the average of each and the most of an
/// empty container; a value beside a block just grown may take a tenth more, as charging that would refuse long levels.
constexpr std::size_t COST_OF_A_VALUE = 144;
constexpr std::size_t COST_OF_A_CONTAINER = 160;
/// A name that a streamed container has handed over, kept to refuse it a second time.
constexpr std::size_t COST_OF_A_NAME = 64;
/// Of what is decoded whole, the design table takes the most for its size: 28 bytes of memory for each of its own; the
/// player's data and the action log's entries take 24 to 29, the skeletons and symbol sheets 22, the texts 5, and an
/// update of the design and texts 10. The level table takes 56, but it is read a level at a time.
constexpr std::size_t BUDGET_PER_INPUT_BYTE = 40;
/// What a small file may take whatever its size, as the resume file of a level does at 54 a byte.
constexpr std::size_t BASE_BUDGET = 16 << 20;

/// Where a value lies relative to the container that is streamed: `OFF_PATH`, or how many names of the path lead to it.
constexpr std::size_t OFF_PATH = SIZE_MAX;

/// A table that only grows, whose first entries lie within it, so that a small input costs no allocation for it and
/// no setting up of room that it does not use. `Rest` holds the later ones: with a deque an entry stays where it is as
/// the table grows.
template <class T, std::size_t HELD_WITHIN, class Rest = std::deque<T>>
class GrowingTable {
public:
    GrowingTable() = default;
    GrowingTable(const GrowingTable&) = delete;
    GrowingTable& operator=(const GrowingTable&) = delete;
    ~GrowingTable() {
        for (std::size_t index = 0; index < std::min(size_, HELD_WITHIN); ++index) {
            within(index).~T();
        }
    }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) { return index < HELD_WITHIN ? within(index) : (*rest_)[index - HELD_WITHIN]; }
    const T& operator[](std::size_t index) const {
        return index < HELD_WITHIN ? within(index) : (*rest_)[index - HELD_WITHIN];
    }
    T& push_back(T entry) {
        if (size_ < HELD_WITHIN) {
            T* added = new (first_ + size_ * sizeof(T)) T(std::move(entry));
            ++size_;
            return *added;
        }
        // Made only when needed: an empty deque already allocates.
        if (!rest_) {
            rest_.emplace();
        }
        T& added = rest_->emplace_back(std::move(entry));
        ++size_;
        return added;
    }

private:
    T& within(std::size_t index) { return *std::launder(reinterpret_cast<T*>(first_ + index * sizeof(T))); }
    const T& within(std::size_t index) const {
        return *std::launder(reinterpret_cast<const T*>(first_ + index * sizeof(T)));
    }

    alignas(T) std::byte first_[HELD_WITHIN * sizeof(T)];
    std::optional<Rest> rest_;
    std::size_t size_ = 0;
};

/// What checking reads into in place of a value: nothing, as it builds no tree.
struct Unbuilt {};

/// The keys of a container that checking has read, to refuse one that comes twice as `Value::insert` does: by the
/// rules of `Key`, indices apart from names, and a name as it is spelt. Cleared for each container, it keeps its room.
class KeysRead {
public:
    void clear() {
        ascending_.clear();
        if (!unordered_.empty()) {
            unordered_ = decltype(unordered_)();
        }
        names_.clear();
        // A table as large as the largest container would make clearing it cost that much each time.
        if (!hashedNames_.empty()) {
            hashedNames_ = decltype(hashedNames_)();
        }
        spelt_.clear();
    }

    /// False when the key is there already.
    bool add(const Key& key) {
        if (const std::optional<std::uint32_t> index = key.index()) {
            return addIndex(*index);
        }
        std::string room;
        std::string_view name = key.spelling(room);
        if (name.data() == room.data() && !room.empty()) {
            name = spelt_.emplace_front(std::move(room));
        }
        return addName(name);
    }

private:
    /// As a container scans its names while they are few.
    static constexpr std::size_t MAX_SCANNED_NAMES = 24;

    /// Indices come ascending, as an array's elements do, at the cost of a push; any other in a table.
    bool addIndex(std::uint32_t index) {
        if (ascending_.empty() || index > ascending_.back()) {
            ascending_.push_back(index);
            return true;
        }
        return !std::ranges::binary_search(ascending_, index) && unordered_.insert(index).second;
    }

    bool addName(std::string_view name) {
        if (!hashedNames_.empty()) {
            return hashedNames_.insert(name).second;
        }
        if (std::ranges::find(names_, name) != names_.end()) {
            return false;
        }
        names_.push_back(name);
        if (names_.size() > MAX_SCANNED_NAMES) {
            hashedNames_.insert(names_.begin(), names_.end());
        }
        return true;
    }

    std::vector<std::uint32_t> ascending_;
    std::unordered_set<std::uint32_t> unordered_;
    std::vector<std::string_view> names_;
    std::unordered_set<std::string_view> hashedNames_; ///< All the names, once there are many.
    std::forward_list<std::string> spelt_;             ///< Spellings that the input does not hold as they are.
};

/// Reads into a `Value`, or, with `Unbuilt`, only checks the bytes: the same reading, with the same refusals at the
/// same bytes and the same budget, spent as if the tree were built.
template <class Node>
class Decoder {
    static constexpr bool BUILDS = std::is_same_v<Node, Value>;

public:
    explicit Decoder(ByteView input, std::span<const std::string_view> path = {}, const Amf3MemberTaker* take = nullptr)
        : input_(input), budget_(BASE_BUDGET + input.size() * BUDGET_PER_INPUT_BYTE), copies_(budget_), take_(take) {
        for (const std::string_view name : path) {
            path_.push_back(Key(name).text());
        }
    }

    /// Decodes in place, because the reference table points into the tree. Gives the height of what was read.
    int readValue(Node& target, int depth, std::size_t onPath = OFF_PATH) {
        if (depth > MAX_DEPTH) {
            fail("nested too deeply");
        }
        spend(COST_OF_A_VALUE);
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined: break;
        case Marker::Null: assign(target, nullptr); break;
        case Marker::False: assign(target, false); break;
        case Marker::True: assign(target, true); break;
        case Marker::Integer: assign(target, static_cast<std::int32_t>(readU29() << 3) >> 3); break;
        case Marker::Double: assign(target, readDouble()); break;
        case Marker::String: assign(target, readString()); break;
        case Marker::XmlDocument:
        case Marker::Date:
        case Marker::Array:
        case Marker::Object:
        case Marker::Xml:
        case Marker::ByteArray: return readReferable(marker, target, depth, onPath);
        default: fail("unsupported type marker");
        }
        return 0;
    }

    /// How many bytes have been read.
    std::size_t position() const { return position_; }
    /// How far reading has gone, including a reference's reading again of earlier bytes that had to stop.
    std::size_t furthest() const { return std::max(furthest_, position_); }

private:
    struct Traits {
        std::vector<std::string_view> sealedNames;
        bool dynamic = false;
    };
    /// An object, array, byte array, date or XML text that later references may stand for. While it is held in the
    /// tree a reference copies it; once it has been handed over, or holds what was, a reference reads it again.
    struct Referable {
        enum class State : std::uint8_t { Reading, Held, HandedOver };
        const Node* value = nullptr;
        std::size_t offset = 0; ///< Of its header, just after the marker.
        std::size_t cost = 0;   ///< All that reading it spent.
        int height = 0;
        Marker marker = Marker::Undefined;
        State state = State::Reading;
    };

    /// A container being read: when checking, the keys read into it; when building, the room that it was made with
    /// and has not filled yet, and how many of its members are named and indexed.
    struct Filling {
        KeysRead* keys = nullptr;
        std::size_t room = 0;
        std::size_t names = 0;
        std::size_t indices = 0;
    };
    /// The members of an object, as the last one read at a depth had them: rows of a table mostly have the same.
    struct Shape {
        std::size_t names = 0;
        std::size_t indices = 0;
    };
    /// The shape of the last object read at each depth, or as many names as `Value::object()` has room for where none
    /// was. The first depths lie within, so that a small input allocates nothing for them.
    class ShapesByDepth {
    public:
        Shape at(std::size_t depth) const {
            if (depth < std::min(known_, HELD_WITHIN)) {
                return within_[depth];
            }
            return depth < known_ ? deeper_[depth - HELD_WITHIN] : UNKNOWN;
        }
        void note(std::size_t depth, Shape shape) {
            // The depths passed over on the way stay unknown.
            for (std::size_t unknown = known_; unknown < std::min(depth, HELD_WITHIN); ++unknown) {
                within_[unknown] = UNKNOWN;
            }
            if (depth < HELD_WITHIN) {
                within_[depth] = shape;
            } else {
                deeper_.resize(std::max(deeper_.size(), depth + 1 - HELD_WITHIN), UNKNOWN);
                deeper_[depth - HELD_WITHIN] = shape;
            }
            known_ = std::max(known_, depth + 1);
        }

    private:
        static constexpr std::size_t HELD_WITHIN = 8;
        static constexpr Shape UNKNOWN{.names = 2};
        std::array<Shape, HELD_WITHIN> within_;
        std::vector<Shape> deeper_;
        std::size_t known_ = 0;
    };

    template <class Scalar>
    static void assign(Node& target, Scalar&& scalar) {
        if constexpr (BUILDS) {
            Value::Builder::assign(target, std::forward<Scalar>(scalar));
        }
    }

    /// Makes the target an empty container of that type, with room for members as many as expected, within what the
    /// input can hold; gives the keys read into it when checking.
    Filling startContainer(Node& target, Value::Type type, int depth, std::size_t onPath, Shape expected) {
        if constexpr (BUILDS) {
            if (onPath == path_.size()) {
                expected = {}; // Its members are handed over.
            }
            const std::size_t room = roomLeft();
            expected.names = std::min(expected.names, room);
            expected.indices = std::min(expected.indices, room - expected.names);
            Value::Builder::startContainer(target, type, expected.names, expected.indices);
            const std::size_t reserved = expected.names + expected.indices;
            unfilled_ += reserved;
            return {.room = reserved};
        } else {
            // Each container being read lies at a depth of its own.
            while (keysRead_.size() <= static_cast<std::size_t>(depth)) {
                keysRead_.push_back(std::make_unique<KeysRead>());
            }
            KeysRead& keys = *keysRead_[static_cast<std::size_t>(depth)];
            keys.clear();
            return {.keys = &keys};
        }
    }

    /// For the members that a container to be read may be made with room for: no more than the bytes that are left
    /// could hold, a byte each at least, nor than the budget that is left would pay for, counting the room that the
    /// containers being read have not filled yet. So a count that the input states, which it may not hold to, costs
    /// no more memory than reading it would.
    std::size_t roomLeft() const {
        const std::size_t most = std::min(input_.size() - position_, budget_ / COST_OF_A_VALUE);
        return most > unfilled_ ? most - unfilled_ : 0;
    }

    /// Gives back the room that a container read has left unfilled, and notes the shape of an object.
    void finishContainer(const Filling& filling, Value::Type type, int depth, std::size_t onPath) {
        if constexpr (BUILDS) {
            unfilled_ -= filling.room;
            if (type == Value::Type::Object && onPath != path_.size()) {
                lastObjects_.note(static_cast<std::size_t>(depth),
                                  {.names = filling.names, .indices = filling.indices});
            }
        }
    }

    /// The members that an object to be read at `depth` is expected to have, beyond `sealed` names.
    Shape expectedObject(int depth, std::size_t sealed) const {
        // As many as `Value::object()` has room for, unless an object has been read at that depth.
        Shape shape = lastObjects_.at(static_cast<std::size_t>(depth));
        shape.names = std::max(shape.names, sealed);
        return shape;
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw FormatError(fmt::format("malformed AMF3 at byte {}: {}", position_, reason));
    }

    void charge(std::size_t& account, std::size_t cost) const {
        if (cost > account) {
            fail("expands too far");
        }
        account -= cost;
    }

    /// What a copy costs counts against the memory and against all that copies may cost, which is never given back:
    /// otherwise a streamed table could copy one large member into each of the next ones, for as long as it likes.
    void spend(std::size_t cost) {
        charge(budget_, cost);
        if (readingAgain_ > 0) {
            charge(copies_, cost);
        }
    }

    /// For what stays when the members it came with have been handed over: the tables of references.
    void keep(std::size_t cost) {
        spend(cost);
        kept_ += cost;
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

    /// Reading a value again adds nothing to the tables, which hold what it added at the first reading.
    std::string_view readString() {
        const std::uint32_t header = readU29();
        const std::string_view text = header & INLINE ? asText(take(header >> 1)) : lookUp(strings_, header >> 1);
        if (header & INLINE && !text.empty() && readingAgain_ == 0) {
            keep(sizeof(std::string_view));
            strings_.push_back(text);
        }
        spend(text.size());
        return text;
    }

    int readReferable(Marker marker, Node& target, int depth, std::size_t onPath) {
        const std::size_t offset = position_;
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            const Referable& referred = lookUp(referables_, header >> 1);
            if (referred.state == Referable::State::Reading) {
                fail("a value contains itself");
            }
            // On the path a copy would not stream what lies below it.
            if (referred.state == Referable::State::Held && onPath == OFF_PATH) {
                return copyReferred(referred, target, depth);
            }
            return readAgain(referred, target, depth, onPath);
        }
        if (readingAgain_ > 0) {
            return readContent(marker, header, target, depth, onPath);
        }
        const std::size_t index = referables_.size();
        keep(sizeof(Referable));
        referables_.push_back({.offset = offset, .marker = marker});
        const std::size_t budgetBefore = budget_;
        const std::size_t givenBackBefore = givenBack_;
        const std::size_t handedOverBefore = handedOver_;
        const int height = readContent(marker, header, target, depth, onPath);
        Referable& read = referables_[index];
        read.value = &target;
        read.cost = budgetBefore - budget_ + (givenBack_ - givenBackBefore);
        read.height = height;
        read.state = handedOver_ == handedOverBefore ? Referable::State::Held : Referable::State::HandedOver;
        return height;
    }

    int readContent(Marker marker, std::uint32_t header, Node& target, int depth, std::size_t onPath) {
        if (marker == Marker::Object || marker == Marker::Array) {
            spend(COST_OF_A_CONTAINER);
            const int height = marker == Marker::Object ? readObject(header, target, depth, onPath)
                                                        : readArray(header >> 1, target, depth, onPath);
            if constexpr (BUILDS) {
                // What came empty stays so, and needs no room for members.
                target.shrinkWhenEmpty();
            }
            return height;
        }
        if (marker == Marker::Date) {
            assign(target, Date{readDouble()});
        } else {
            const ByteView bytes = take(header >> 1);
            spend(bytes.size());
            if constexpr (BUILDS) {
                if (marker == Marker::ByteArray) {
                    Value::Builder::assign(target, Bytes(bytes.begin(), bytes.end()));
                } else {
                    Value::Builder::assign(target, asText(bytes));
                }
            }
        }
        return 0;
    }

    int copyReferred(const Referable& referred, Node& target, int depth) {
        if (depth + referred.height > MAX_DEPTH) {
            fail("nested too deeply");
        }
        spend(referred.cost);
        if (readingAgain_ == 0) {
            charge(copies_, referred.cost);
        }
        if constexpr (BUILDS) {
            Value::Builder::assign(target, *referred.value);
        }
        return referred.height;
    }

    /// Costs what a copy would: the first reading succeeded, so the bytes hold no cycle and no more than it spent.
    int readAgain(const Referable& referred, Node& target, int depth, std::size_t onPath) {
        furthest_ = furthest();
        const std::size_t resume = std::exchange(position_, referred.offset);
        ++readingAgain_;
        const int height = readContent(referred.marker, readU29(), target, depth, onPath);
        --readingAgain_;
        position_ = resume;
        return height;
    }

    /// `named` is false for the elements of an array, which come after its names.
    int readMember(Node& parent, Filling& filling, const Key& key, bool named, int depth, std::size_t onPath) {
        Node* member = &parent; // Unbuilt, all are alike.
        if constexpr (BUILDS) {
            if (onPath == path_.size()) {
                return handOver(key, named, depth);
            }
            // Replacing a member would leave the reference table pointing at what was replaced.
            member = Value::Builder::insert(parent, key);
            if (member) {
                ++(key.index() ? filling.indices : filling.names);
                if (filling.room > 0) {
                    --filling.room;
                    --unfilled_;
                }
            }
        } else if (!filling.keys->add(key)) {
            member = nullptr;
        }
        if (!member) {
            fail("a key occurs twice");
        }
        const bool onward = onPath < path_.size() && key.text() == path_[onPath];
        return 1 + readValue(*member, depth + 1, onward ? onPath + 1 : OFF_PATH);
    }

    /// Reads a member of the streamed container and hands it over, giving back what it held.
    int handOver(const Key& key, bool named, int depth) {
        std::string name = key.text();
        if (handedOverNames_ && handedOverNames_->contains(name)) {
            fail("a key occurs twice");
        }
        if (named) {
            keep(COST_OF_A_NAME + name.size());
            if (!handedOverNames_) {
                handedOverNames_.emplace();
            }
            handedOverNames_->insert(name);
        }
        const std::size_t firstReferable = referables_.size();
        const std::size_t budgetBefore = budget_;
        const std::size_t keptBefore = kept_;
        Value member;
        const int height = readValue(member, depth + 1);
        for (std::size_t index = firstReferable; index < referables_.size(); ++index) {
            referables_[index].state = Referable::State::HandedOver;
            referables_[index].value = nullptr;
        }
        const std::size_t held = budgetBefore - budget_ - (kept_ - keptBefore);
        budget_ += held;
        givenBack_ += held;
        ++handedOver_;
        (*take_)(std::move(name), std::move(member));
        return 1 + height;
    }

    int readNamedMembers(Node& parent, Filling& filling, int depth, std::size_t onPath) {
        int height = 0;
        for (auto name = readString(); !name.empty(); name = readString()) {
            height = std::max(height, readMember(parent, filling, name, true, depth, onPath));
        }
        return height;
    }

    int readArray(std::uint32_t denseCount, Node& target, int depth, std::size_t onPath) {
        // The elements are counted ahead; names in an array are rare.
        Filling filling = startContainer(target, Value::Type::Array, depth, onPath, {.indices = denseCount});
        int height = readNamedMembers(target, filling, depth, onPath);
        for (std::uint32_t index = 0; index < denseCount; ++index) {
            height = std::max(height, readMember(target, filling, index, false, depth, onPath));
        }
        finishContainer(filling, Value::Type::Array, depth, onPath);
        return height;
    }

    /// Traits read again go into `readAgain` rather than the table.
    const Traits& readTraits(std::uint32_t header, Traits& readAgain) {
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
        if (readingAgain_ > 0) {
            return readAgain = std::move(traits);
        }
        keep(sizeof(Traits) + traits.sealedNames.size() * sizeof(std::string_view));
        return traits_.push_back(std::move(traits));
    }

    int readObject(std::uint32_t header, Node& target, int depth, std::size_t onPath) {
        Traits readAgain;
        const Traits& traits = readTraits(header, readAgain);
        Filling filling = startContainer(target, Value::Type::Object, depth, onPath,
                                         expectedObject(depth, traits.sealedNames.size()));
        int height = 0;
        for (const std::string_view name : traits.sealedNames) {
            spend(name.size());
            height = std::max(height, readMember(target, filling, name, true, depth, onPath));
        }
        if (traits.dynamic) {
            height = std::max(height, readNamedMembers(target, filling, depth, onPath));
        }
        finishContainer(filling, Value::Type::Object, depth, onPath);
        return height;
    }

    ByteView input_;
    std::size_t position_ = 0;
    std::size_t furthest_ = 0;
    std::size_t budget_;
    std::size_t copies_; ///< What copies and readings again may still spend, all told.
    std::size_t kept_ = 0;
    std::vector<std::string> path_;
    const Amf3MemberTaker* take_;
    std::size_t handedOver_ = 0;
    std::size_t givenBack_ = 0;
    std::optional<std::unordered_set<std::string>> handedOverNames_; ///< Made at the first one.
    int readingAgain_ = 0;
    GrowingTable<std::string_view, 16, std::vector<std::string_view>> strings_;
    GrowingTable<Traits, 4> traits_;
    GrowingTable<Referable, 8> referables_;
    std::vector<std::unique_ptr<KeysRead>> keysRead_; ///< By depth, when checking.
    std::size_t unfilled_ = 0;                        ///< Room that the containers being read have not filled yet.
    ShapesByDepth lastObjects_;                       ///< When building.
};

/// The type of the value that a marker begins, as decoding gives it.
Value::Type typeBegunBy(std::uint8_t marker) {
    switch (static_cast<Marker>(marker)) {
    case Marker::Undefined: return Value::Type::Undefined;
    case Marker::Null: return Value::Type::Null;
    case Marker::False:
    case Marker::True: return Value::Type::Bool;
    case Marker::Integer: return Value::Type::Int;
    case Marker::Double: return Value::Type::Double;
    case Marker::Date: return Value::Type::Date;
    case Marker::Array: return Value::Type::Array;
    case Marker::Object: return Value::Type::Object;
    case Marker::ByteArray: return Value::Type::Bytes;
    default: return Value::Type::Text;
    }
}

/// Whether one value takes up the bytes exactly, read into `node`, and how far reading went.
template <class Node>
std::pair<bool, std::size_t> readWhole(ByteView bytes, Node& node) {
    Decoder<Node> decoder(bytes);
    try {
        decoder.readValue(node, 0);
        if (decoder.position() == bytes.size()) {
            return {true, bytes.size()};
        }
    } catch (const FormatError&) {
    }
    return {false, decoder.furthest()};
}

} // namespace
} // namespace amf3

Value decodeAmf3(ByteView bytes) {
    Value value;
    amf3::Decoder<Value>(bytes).readValue(value, 0);
    return value;
}

Value decodeAmf3Streamed(ByteView bytes, std::span<const std::string_view> path, const Amf3MemberTaker& take) {
    Value value;
    amf3::Decoder<Value>(bytes, path, &take).readValue(value, 0, 0);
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
    return readWholeAmf3(bytes).value;
}

Amf3Reading readWholeAmf3(ByteView bytes) {
    Value value;
    const auto [whole, read] = amf3::readWhole(bytes, value);
    return {whole ? std::optional(std::move(value)) : std::nullopt, read};
}

Amf3Check checkWholeAmf3(ByteView bytes) {
    amf3::Unbuilt unbuilt;
    const auto [whole, read] = amf3::readWhole(bytes, unbuilt);
    return {whole ? std::optional(amf3::typeBegunBy(bytes[0])) : std::nullopt, read};
}

} // namespace rollgrave::inline engine
