#include "engine/base/Value.h"

#include "engine/base/Json.h"
#include "engine/base/KeyText.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <type_traits>
#include <unordered_map>

// Under the address sanitizer the slots of entries and lists that hold nothing are marked unusable, so that a use of an
// erased member is caught although its memory stays with its container.
#if defined(__SANITIZE_ADDRESS__)
#define ROLLGRAVE_MARK_UNUSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROLLGRAVE_MARK_UNUSED 1
#endif
#endif
#ifdef ROLLGRAVE_MARK_UNUSED
#include <sanitizer/asan_interface.h>
#endif

namespace rollgrave::inline engine {

namespace {

constexpr std::int64_t MAX_INDEX = 0xFFFFFFFE;
constexpr auto OBJECT_SLOT = static_cast<std::size_t>(Value::Type::Object);
constexpr auto ARRAY_SLOT = static_cast<std::size_t>(Value::Type::Array);

/// Marks memory that holds nothing, or that does again, for the address sanitizer; nothing otherwise.
void markUnused([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size) {
#ifdef ROLLGRAVE_MARK_UNUSED
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}
void markUsed([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t size) {
#ifdef ROLLGRAVE_MARK_UNUSED
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

/// A list that grows at either end in amortised constant time, with its elements side by side: at first in room that
/// it is lent, as the members of a container are by the allocation that holds the container.
template <class T>
class TwoEndedList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TwoEndedList() = default;
    TwoEndedList(const TwoEndedList&) = delete;
    TwoEndedList& operator=(TwoEndedList&& other) noexcept {
        release();
        slots_ = std::exchange(other.slots_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        first_ = std::exchange(other.first_, 0);
        end_ = std::exchange(other.end_, 0);
        owned_ = std::exchange(other.owned_, false);
        return *this;
    }
    ~TwoEndedList() { release(); }

    /// Room for the first `capacity` elements, which must outlive the list.
    void lend(T* room, std::size_t capacity) {
        slots_ = room;
        capacity_ = static_cast<std::uint32_t>(capacity);
        markUnused(room, capacity * sizeof(T));
    }

    std::size_t size() const { return end_ - first_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size() == 0; }
    T* data() { return slots_ + first_; }
    const T* data() const { return slots_ + first_; }
    T* begin() { return data(); }
    T* end() { return slots_ + end_; }
    const T* begin() const { return data(); }
    const T* end() const { return slots_ + end_; }
    T& operator[](std::size_t position) { return slots_[first_ + position]; }
    const T& operator[](std::size_t position) const { return slots_[first_ + position]; }
    const T& front() const { return slots_[first_]; }
    const T& back() const { return slots_[end_ - 1]; }

    void reserve(std::size_t count) {
        if (first_ + count > capacity_) {
            moveTo(first_ + count, first_);
        }
    }
    void push_back(T element) {
        if (end_ == capacity_) {
            moveTo(std::max<std::size_t>(8, 2 * std::size_t{capacity_}), first_);
        }
        markUsed(slots_ + end_, sizeof(T));
        slots_[end_++] = element;
    }
    void push_front(T element) {
        if (first_ == 0) {
            // As much room in front as the list holds, so that pushing in front doubles it as pushing behind does.
            moveTo(capacity_ + size() + 1, size() + 1);
        }
        markUsed(slots_ + first_ - 1, sizeof(T));
        slots_[--first_] = element;
    }
    void erase(std::size_t position) { erase(data() + position); }
    void erase(T* position) {
        std::copy(position + 1, end(), position);
        --end_;
        markUnused(slots_ + end_, sizeof(T));
    }

private:
    /// Into new slots, `capacity` of them, with the first element at `first`.
    void moveTo(std::size_t capacity, std::size_t first) {
        auto* moved = static_cast<T*>(::operator new(capacity * sizeof(T)));
        markUnused(moved, capacity * sizeof(T));
        markUsed(moved + first, size() * sizeof(T));
        if (!empty()) {
            std::copy(begin(), end(), moved + first);
        }
        release();
        end_ = static_cast<std::uint32_t>(first + size());
        first_ = static_cast<std::uint32_t>(first);
        slots_ = moved;
        capacity_ = static_cast<std::uint32_t>(capacity);
        owned_ = true;
    }

    void release() {
        if (owned_) {
            markUsed(slots_, capacity_ * sizeof(T));
            ::operator delete(slots_);
        }
    }

    T* slots_ = nullptr; ///< Unused below `first_` and from `end_`.
    std::uint32_t capacity_ = 0;
    std::uint32_t first_ = 0;
    std::uint32_t end_ = 0;
    bool owned_ = false;
};

} // namespace

void Key::readNumber() {
    if (name_[0] == '0' && name_.size() > 1) {
        return;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(name_.data(), name_.data() + name_.size(), number);
    if (error == std::errc() && end == name_.data() + name_.size()) {
        number_ = number;
    }
}

std::optional<std::uint32_t> Key::index() const {
    if (number_ && *number_ >= 0 && *number_ <= MAX_INDEX) {
        return static_cast<std::uint32_t>(*number_);
    }
    return std::nullopt;
}

std::string Key::text() const {
    // A name that reads as a number is spelt as the number is.
    return number_ && name_.empty() ? std::to_string(*number_) : std::string(name_);
}

std::string_view Key::spelling(std::string& room) const {
    // A name that reads as a number is spelt as the number is.
    if (!number_ || !name_.empty()) {
        return name_;
    }
    room = text();
    return room;
}

/// The entries of an object or array, each at a fixed address: the indexed ones by ascending index, then the named
/// ones in the order they were added. Adding costs O(log n) in whatever order the keys come, since a decoder adds
/// members in the order of its input and input is not to be trusted: an index above or below all others is added at
/// that end, and one between them waits in a sorted side table until the entries are next walked in order.
///
/// The entries live side by side: the first ones right behind the container, in the same allocation as its lists of
/// them (all of them in a copy, two in a new container), and the rest in blocks, each as large as all before it. So
/// building, copying and freeing a tree takes about one allocation for each container rather than one for each member.
/// An erased entry leaves its slot free for the next one added, and a block is given back once all its entries are
/// erased, so a container holds no more than its largest size took. Under the address sanitizer the slots and list room
/// that hold nothing are marked unusable, so that a use of an erased entry is still caught.
class Value::Members {
public:
    /// Empty, with room for two members, as most containers of the design and of a player's data have few.
    static Members* make(Type type) {
        return type == Type::Object ? make({.entries = 2, .names = 2}) : make({.entries = 2, .indices = 2});
    }
    /// Empty, with no room for members: the first one added takes a block.
    static Members* makeBare() { return make(Room()); }
    /// Empty, with room for that many named and indexed members.
    static Members* makeWithRoom(std::size_t names, std::size_t indices) {
        return make({.entries = names + indices, .names = names, .indices = indices});
    }
    static void destroy(Members* members) {
#ifdef ROLLGRAVE_MARK_UNUSED
        const std::size_t size = members->allocated_;
        members->~Members();
        markUsed(members, size);
#else
        members->~Members();
#endif
        ::operator delete(members);
    }
    /// A deep copy of `other`.
    static Members* copy(const Members& other) {
        other.sortIn();
        Members* made = make({.entries = other.indexed_.size() + other.named_.size(),
                              .names = other.named_.size(),
                              .indices = other.indexed_.size()});
        try {
            made->copyFrom(other);
        } catch (...) {
            destroy(made);
            throw;
        }
        return made;
    }

    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    std::size_t size() const {
        return indexed_.size() + (rare_ ? rare_->late.size() : 0) + named_.size();
    }
    /// The highest index plus one. Every late index lies below the highest sorted one.
    std::size_t length() const {
        return indices_.empty() ? 0 : std::size_t{indices_.back()} + 1;
    }

    /// In iteration order.
    Iterator begin() const {
        sortIn();
        if (indexed_.empty()) {
            return Iterator(named_.data(), nullptr, nullptr);
        }
        return Iterator(indexed_.data(), indexed_.data() + indexed_.size(), named_.data());
    }
    Iterator end() const {
        const auto* past = named_.data() + named_.size();
        return Iterator(past, nullptr, nullptr);
    }

    Entry* find(Key key) const {
        if (const auto index = key.index()) {
            const std::size_t position = positionOf(*index);
            if (position < indices_.size() && indices_[position] == *index) {
                return indexed_[position];
            }
            if (!rare_) {
                return nullptr;
            }
            const auto late = rare_->late.find(*index);
            return late == rare_->late.end() ? nullptr : late->second;
        }
        std::string room;
        const std::string_view name = key.spelling(room);
        if (rare_ && !rare_->byName.empty()) {
            const auto found = rare_->byName.find(name);
            return found == rare_->byName.end() ? nullptr : found->second;
        }
        for (Entry* entry : named_) {
            if (keytext::same(entry->key, name)) {
                return entry;
            }
        }
        return nullptr;
    }

    /// For a key that is not here yet, as undefined.
    Entry& add(Key key) {
        void* slot = takeSlot();
        Entry* entry = nullptr;
        try {
            entry = new (slot) Entry{key.text()};
        } catch (...) {
            giveSlot(slot);
            throw;
        }
        return place(key, entry);
    }
    /// For a key that is not here yet.
    Entry& add(Key key, Value value) {
        return place(key, newEntry(key.text(), std::move(value)));
    }

    /// Whether the container keeps room for members to come, beyond the members that it holds.
    bool hasRoom() const {
        return capacity_ > 0 || indexed_.capacity() > 0 || named_.capacity() > 0;
    }

private:
    /// Lists a new entry under `key`.
    Entry& place(Key key, Entry* entry) {
        try {
            if (const auto index = key.index()) {
                if (*index >= length()) {
                    indices_.push_back(*index);
                    indexed_.push_back(entry);
                } else if (*index < indices_.front()) {
                    indices_.push_front(*index);
                    indexed_.push_front(entry);
                } else {
                    rare().late.emplace(*index, entry);
                }
                return *entry;
            }
            named_.push_back(entry);
        } catch (...) {
            dropEntry(entry);
            throw;
        }
        if (!rare_ || rare_->byName.empty()) {
            hashNamesWhenMany();
        } else {
            rare_->byName.emplace(entry->key, entry);
        }
        return *entry;
    }

public:
    void remove(const Entry& entry) {
        sortIn();
        Entry* removed = nullptr;
        if (const auto index = Key(entry.key).index()) {
            const std::size_t position = positionOf(*index);
            removed = indexed_[position];
            indices_.erase(position);
            indexed_.erase(position);
        } else {
            if (rare_) {
                rare_->byName.erase(entry.key);
            }
            Entry** found = std::ranges::find(named_, &entry);
            removed = *found;
            named_.erase(found);
        }
        dropEntry(removed);
    }

private:
    static constexpr std::size_t MAX_SCANNED_NAMES = 24;
    using Indexed = TwoEndedList<Entry*>;
    using Indices = TwoEndedList<std::uint32_t>;
    using Named = TwoEndedList<Entry*>;

    struct NameHash {
        std::size_t operator()(std::string_view name) const { return keytext::hash(name); }
    };
    struct SameName {
        bool operator()(std::string_view one, std::string_view other) const { return keytext::same(one, other); }
    };

    /// What few containers need: indices that came between others, and a table of many names.
    struct Rare {
        std::map<std::uint32_t, Entry*> late;
        /// Every named entry, or empty while they are few.
        std::unordered_map<std::string_view, Entry*, NameHash, SameName> byName;
    };

    /// Slots for entries. A free slot holds the next free one of its block.
    struct Block {
        std::byte* slots;
        Block* next = nullptr;
        void* free = nullptr;
        std::uint32_t capacity;
        std::uint32_t used = 0; ///< Slots from the start that have ever held an entry.
        std::uint32_t live = 0;

        Block(std::byte* slots, std::size_t capacity) : slots(slots), capacity(static_cast<std::uint32_t>(capacity)) {}
        bool holds(const void* entry) const {
            const auto address = reinterpret_cast<std::uintptr_t>(entry);
            const auto first = reinterpret_cast<std::uintptr_t>(slots);
            return address >= first && address < first + capacity * sizeof(Entry);
        }
    };
    static constexpr std::size_t SMALLEST_BLOCK = 4;
    static constexpr std::size_t LARGEST_BLOCK = std::size_t{1} << 30;

    struct Room {
        std::size_t entries = 0;
        std::size_t names = 0;
        std::size_t indices = 0;
    };

    /// The entries, then the lists of the indexed and named ones, then the indices.
    static Members* make(Room room) {
        static_assert(sizeof(Members) % alignof(Entry) == 0 && alignof(Members) >= alignof(Entry));
        static_assert(sizeof(Entry) % alignof(Entry*) == 0 && alignof(Entry*) >= alignof(std::uint32_t));
        const std::size_t size = sizeof(Members) + room.entries * sizeof(Entry) + room.names * sizeof(Entry*) +
                                 room.indices * (sizeof(Entry*) + sizeof(std::uint32_t));
        Members* made = new (::operator new(size)) Members(room);
#ifdef ROLLGRAVE_MARK_UNUSED
        made->allocated_ = size;
#endif
        return made;
    }

    explicit Members(Room room)
        : inPlace_(reinterpret_cast<std::byte*>(this + 1), room.entries), blocks_(&inPlace_), capacity_(room.entries) {
        markUnused(inPlace_.slots, room.entries * sizeof(Entry));
        // The indexed entries before the named ones, as they are walked: the walk's end is then never within them.
        auto* lists = reinterpret_cast<Entry**>(inPlace_.slots + room.entries * sizeof(Entry));
        indexed_.lend(lists, room.indices);
        named_.lend(lists + room.indices, room.names);
        indices_.lend(reinterpret_cast<std::uint32_t*>(lists + room.indices + room.names), room.indices);
    }

    /// The blocks go whole, after their entries.
    ~Members() {
        for (std::size_t position = 0; position < indexed_.size(); ++position) {
            destroy(indexed_[position]);
        }
        if (rare_) {
            for (const auto& [index, entry] : rare_->late) {
                destroy(entry);
            }
        }
        for (Entry* entry : named_) {
            destroy(entry);
        }
        while (blocks_ != &inPlace_) {
            giveBack(std::exchange(blocks_, blocks_->next));
        }
    }

    /// Into a container just made, with room for them all.
    void copyFrom(const Members& other) {
        indexed_.reserve(other.indexed_.size());
        indices_.reserve(other.indices_.size());
        for (std::size_t position = 0; position < other.indexed_.size(); ++position) {
            const Entry& entry = *other.indexed_[position];
            indices_.push_back(other.indices_[position]);
            indexed_.push_back(newEntry(entry.key, entry.value));
        }
        named_.reserve(other.named_.size());
        for (const Entry* entry : other.named_) {
            named_.push_back(newEntry(entry->key, entry->value));
        }
        hashNamesWhenMany();
    }

    void* takeSlot() {
        Block* block = blocks_;
        while (block && !block->free && block->used == block->capacity) {
            block = block->next;
        }
        if (!block) {
            const std::size_t capacity = std::min(std::max(SMALLEST_BLOCK, capacity_), LARGEST_BLOCK);
            void* memory = ::operator new(sizeof(Block) + capacity * sizeof(Entry));
            block = new (memory) Block(static_cast<std::byte*>(memory) + sizeof(Block), capacity);
            markUnused(block->slots, capacity * sizeof(Entry));
            block->next = blocks_;
            blocks_ = block;
            capacity_ += capacity;
        }
        ++block->live;
        void* slot = block->free;
        if (slot) {
            markUsed(slot, sizeof(Entry));
            block->free = *static_cast<void**>(slot);
        } else {
            slot = block->slots + std::size_t{block->used++} * sizeof(Entry);
            markUsed(slot, sizeof(Entry));
        }
        return slot;
    }

    void giveSlot(void* slot) {
        Block** link = &blocks_;
        while (!(*link)->holds(slot)) {
            link = &(*link)->next;
        }
        Block* block = *link;
        if (--block->live == 0 && block != &inPlace_) {
            *link = block->next;
            capacity_ -= block->capacity;
            giveBack(block);
            return;
        }
        // The link to the next free slot is written before the slot is marked unused, and read after it is marked used.
        *static_cast<void**>(slot) = block->free;
        block->free = slot;
        markUnused(slot, sizeof(Entry));
    }

    static void giveBack(Block* block) {
        markUsed(block->slots, block->capacity * sizeof(Entry));
        ::operator delete(block);
    }

    /// What `entry->~Entry()` does, without the call that ending a value takes for the numbers, flags and dates that
    /// most members are, which hold nothing that needs ending: that call would be much of freeing a table.
    static void destroy(Entry* entry) {
        const Type type = entry->value.type();
        if (type == Type::Text || type == Type::Bytes || type == Type::Object || type == Type::Array) {
            std::destroy_at(&entry->value);
        }
        std::destroy_at(&entry->key);
    }

    template <class KeyText, class Member>
    Entry* newEntry(KeyText&& key, Member&& value) {
        void* slot = takeSlot();
        try {
            return new (slot) Entry{std::string(std::forward<KeyText>(key)), std::forward<Member>(value)};
        } catch (...) {
            giveSlot(slot);
            throw;
        }
    }

    void dropEntry(Entry* entry) {
        entry->~Entry();
        giveSlot(entry);
    }

    Rare& rare() const {
        if (!rare_) {
            rare_ = std::make_unique<Rare>();
        }
        return *rare_;
    }

    /// Where `index` is among the sorted indices, or would be.
    std::size_t positionOf(std::uint32_t index) const {
        if (index >= length()) {
            return indices_.size();
        }
        if (index < indices_.size() && indices_[index] == index) {
            return index;
        }
        // A table's ids mostly run on without a gap to its last one, as rows are added behind the others.
        const std::size_t fromBack = indices_.back() - index;
        if (fromBack < indices_.size() && indices_[indices_.size() - 1 - fromBack] == index) {
            return indices_.size() - 1 - fromBack;
        }
        const std::uint32_t* sorted = indices_.data();
        return static_cast<std::size_t>(std::lower_bound(sorted, sorted + indices_.size(), index) - sorted);
    }

    /// Merges the late indices into the sorted ones: linear in their sum, so that a walk in order costs what it would.
    void sortIn() const {
        if (!rare_ || rare_->late.empty()) {
            return;
        }
        Indexed merged;
        Indices indices;
        merged.reserve(indexed_.size() + rare_->late.size());
        indices.reserve(indexed_.size() + rare_->late.size());
        std::size_t next = 0;
        for (const auto& [index, entry] : rare_->late) {
            for (; next < indices_.size() && indices_[next] < index; ++next) {
                indices.push_back(indices_[next]);
                merged.push_back(indexed_[next]);
            }
            indices.push_back(index);
            merged.push_back(entry);
        }
        for (; next < indices_.size(); ++next) {
            indices.push_back(indices_[next]);
            merged.push_back(indexed_[next]);
        }
        rare_->late.clear();
        indexed_ = std::move(merged);
        indices_ = std::move(indices);
    }

    void hashNamesWhenMany() {
        if (named_.size() > MAX_SCANNED_NAMES) {
            auto& byName = rare().byName;
            byName.reserve(named_.size());
            for (Entry* entry : named_) {
                byName.emplace(entry->key, entry);
            }
        }
    }

    // Sorting the late indices in changes where the entries are listed, never what they hold, so reading may do it.
    mutable Indexed indexed_;
    mutable Indices indices_; ///< The keys of `indexed_`, ascending.
    Named named_;
    mutable std::unique_ptr<Rare> rare_;
    Block inPlace_;        ///< The slots right behind this.
    Block* blocks_;        ///< The newest first, down to `inPlace_`.
    std::size_t capacity_; ///< Of all blocks.
#ifdef ROLLGRAVE_MARK_UNUSED
    std::size_t allocated_ = 0; ///< The bytes of the allocation that holds this, to mark them used before freeing it.
#endif
};

void Value::MembersDeleter::operator()(Members* members) const {
    Members::destroy(members);
}

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) : data_(std::in_place_type<std::nullptr_t>) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Bytes bytes) : data_(std::move(bytes)) {}
Value::Value(Date date) : data_(date) {}
Value::Value(Value&& other) noexcept : data_(std::move(other.data_)) {
    // What was moved from is undefined, as a value made anew is.
    other.data_.emplace<std::monostate>();
}
Value::~Value() = default;

Value::Value(const Value& other)
    : data_([&other]() -> Data {
          // Each kind made in place, rather than made empty and then replaced.
          const Data& data = other.data_;
          switch (other.type()) {
          case Type::Undefined: break;
          case Type::Null: return Data(std::in_place_type<std::nullptr_t>);
          case Type::Bool: return Data(std::in_place_type<bool>, std::get<bool>(data));
          case Type::Int: return Data(std::in_place_type<std::int64_t>, std::get<std::int64_t>(data));
          case Type::Double: return Data(std::in_place_type<double>, std::get<double>(data));
          case Type::Text: return Data(std::in_place_type<std::string>, std::get<std::string>(data));
          case Type::Bytes: return Data(std::in_place_type<Bytes>, std::get<Bytes>(data));
          case Type::Date: return Data(std::in_place_type<Date>, std::get<Date>(data));
          case Type::Object: return Data(std::in_place_index<OBJECT_SLOT>, Members::copy(*std::get<OBJECT_SLOT>(data)));
          case Type::Array: return Data(std::in_place_index<ARRAY_SLOT>, Members::copy(*std::get<ARRAY_SLOT>(data)));
          }
          return Data();
      }()) {}

Value& Value::operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

Value Value::object(std::initializer_list<std::pair<Key, Value>> members) {
    Value result;
    result.becomeContainer(Type::Object);
    for (const auto& [key, member] : members) {
        result.set(key, member);
    }
    return result;
}

Value Value::array(std::initializer_list<Value> elements) {
    Value result;
    result.becomeContainer(Type::Array);
    for (const Value& element : elements) {
        result.push(element);
    }
    return result;
}

bool Value::truthy() const {
    if (isText()) {
        return !std::get<std::string>(data_).empty();
    }
    if (isBool() || isNumber()) {
        const double number = toNumber();
        return number != 0 && !std::isnan(number);
    }
    return !isNone();
}

double Value::toNumber() const {
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Int: return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Double: return std::get<double>(data_);
    case Type::Date: return std::get<Date>(data_).unixMilliseconds;
    case Type::Text:
    case Type::Array: return parseNumber(toText());
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

int Value::toInt() const {
    // A whole number that a double holds exactly wraps as its double would, without one.
    constexpr std::int64_t EXACT = std::int64_t{1} << 53;
    if (const auto* number = std::get_if<std::int64_t>(&data_); number && *number >= -EXACT && *number <= EXACT) {
        return static_cast<int>(*number);
    }
    return wrapToInt(toNumber());
}

std::int64_t Value::toInt64() const {
    return type() == Type::Int ? std::get<std::int64_t>(data_) : saturateToInt64(toNumber());
}

std::string Value::toText() const {
    switch (type()) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Bool: return truthy() ? "true" : "false";
    case Type::Int: return std::to_string(toInt64());
    case Type::Double:
    case Type::Date: return formatNumber(toNumber());
    case Type::Text: return std::get<std::string>(data_);
    case Type::Bytes: return std::string(asText(bytes()));
    case Type::Object: return "[object Object]";
    case Type::Array: break;
    }
    std::string joined;
    const char* separator = "";
    for (const auto& [key, element] : *this) {
        if (Key(key).index()) {
            joined += std::exchange(separator, ",");
            joined += element.textOr();
        }
    }
    return joined;
}

std::optional<std::string> Value::toOptionalText() const {
    return isNone() ? std::nullopt : std::optional(toText());
}

std::string Value::textOr(std::string_view fallback) const {
    return isNone() ? std::string(fallback) : toText();
}

const Bytes& Value::bytes() const {
    static const Bytes NO_BYTES;
    return isBytes() ? std::get<Bytes>(data_) : NO_BYTES;
}

std::string_view Value::textView() const {
    return isText() ? std::string_view(std::get<std::string>(data_)) : std::string_view();
}

const Value& Value::get(Key key) const {
    static const Value UNDEFINED;
    const Entry* entry = isContainer() ? members()->find(key) : nullptr;
    return entry ? entry->value : UNDEFINED;
}

bool Value::has(Key key) const {
    return isContainer() && members()->find(key);
}

Value* Value::find(Key key) {
    Entry* entry = isContainer() ? members()->find(key) : nullptr;
    return entry ? &entry->value : nullptr;
}

Value& Value::edit(Key key) {
    Value* member = find(key);
    return member ? *member : becomeContainer(Type::Object).add(key).value;
}

Value* Value::insert(Key key) {
    Members& members = becomeContainer(Type::Object);
    return members.find(key) ? nullptr : &members.add(key).value;
}

Value& Value::set(Key key, Value value) {
    if (Value* member = find(key)) {
        *member = std::move(value);
    } else {
        becomeContainer(Type::Object).add(key, std::move(value));
    }
    return *this;
}

void Value::push(Value value) {
    becomeContainer(Type::Array);
    set(length(), std::move(value));
}

bool Value::erase(Key key) {
    const Entry* entry = isContainer() ? members()->find(key) : nullptr;
    if (entry) {
        members()->remove(*entry);
    }
    return entry != nullptr;
}

void Value::merge(const Value& other) {
    for (const auto& [key, member] : other) {
        set(key, member);
    }
}

void Value::shrinkWhenEmpty() {
    if (isContainer() && !members()->hasRoom()) {
        return;
    }
    if (isObject() && size() == 0) {
        data_.emplace<OBJECT_SLOT>(Members::makeBare());
    } else if (isArray() && size() == 0) {
        data_.emplace<ARRAY_SLOT>(Members::makeBare());
    }
}

std::size_t Value::size() const {
    return isContainer() ? members()->size() : 0;
}

std::size_t Value::length() const {
    return isContainer() ? members()->length() : 0;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> result;
    for (const Entry& entry : *this) {
        result.push_back(entry.key);
    }
    return result;
}

Value::Iterator Value::begin() const {
    return isContainer() ? members()->begin() : Iterator();
}

Value::Iterator Value::end() const {
    return isContainer() ? members()->end() : Iterator();
}

bool Value::operator==(const Value& other) const {
    if (type() != other.type()) {
        return isNumber() && other.isNumber() && toNumber() == other.toNumber();
    }
    switch (type()) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return std::get<bool>(data_) == std::get<bool>(other.data_);
    case Type::Int: return std::get<std::int64_t>(data_) == std::get<std::int64_t>(other.data_);
    case Type::Text: return keytext::same(std::get<std::string>(data_), std::get<std::string>(other.data_));
    case Type::Double:
    case Type::Bytes:
    case Type::Date: return data_ == other.data_;
    case Type::Object:
    case Type::Array: break;
    }
    return size() == other.size() && std::ranges::all_of(*this, [&](const Entry& entry) {
               const Entry* same = other.members()->find(entry.key);
               return same && same->value == entry.value;
           });
}

bool Value::looselyEquals(const Value& other) const {
    if (isNone() || other.isNone()) {
        return isNone() && other.isNone();
    }
    if (isNumber() || isBool() || other.isNumber() || other.isBool()) {
        return toNumber() == other.toNumber();
    }
    return *this == other;
}

Value::Members* Value::members() const {
    return isObject() ? std::get<OBJECT_SLOT>(data_).get() : std::get<ARRAY_SLOT>(data_).get();
}

Value::Members& Value::becomeContainer(Type type) {
    if (isContainer()) {
        return *members();
    }
    return type == Type::Object ? *data_.emplace<OBJECT_SLOT>(Members::make(type))
                                : *data_.emplace<ARRAY_SLOT>(Members::make(type));
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << (value.isUndefined() ? value.toText() : toJson(value));
}

void Value::copyInPlace(const Value& source) {
    const std::size_t kind = source.data_.index();
    if (data_.index() != kind) {
        *this = source;
        return;
    }
    switch (static_cast<Type>(kind)) {
    case Type::Undefined:
    case Type::Null: return;
    // Numbers with a point are copied as they are, whatever they equal: -0 equals 0, and NaN nothing.
    case Type::Bool: *std::get_if<bool>(&data_) = *std::get_if<bool>(&source.data_); return;
    case Type::Int: *std::get_if<std::int64_t>(&data_) = *std::get_if<std::int64_t>(&source.data_); return;
    case Type::Double: *std::get_if<double>(&data_) = *std::get_if<double>(&source.data_); return;
    case Type::Date: *std::get_if<Date>(&data_) = *std::get_if<Date>(&source.data_); return;
    case Type::Text: {
        std::string& text = *std::get_if<std::string>(&data_);
        const std::string& other = *std::get_if<std::string>(&source.data_);
        // Assigned only when it differs, into the room that it has.
        if (!keytext::same(text, other)) {
            text = other;
        }
        return;
    }
    case Type::Bytes: {
        Bytes& bytes = *std::get_if<Bytes>(&data_);
        const Bytes& other = *std::get_if<Bytes>(&source.data_);
        if (bytes != other) {
            bytes = other;
        }
        return;
    }
    case Type::Object:
    case Type::Array: break;
    }
    Members& mine = *members();
    const Members& theirs = *source.members();
    if (mine.size() != theirs.size()) {
        *this = source;
        return;
    }
    constexpr auto INT_SLOT = static_cast<std::size_t>(Type::Int);
    Iterator into = mine.begin();
    for (const Entry& entry : theirs) {
        if (!keytext::same(into->key, entry.key)) {
            *this = source;
            return;
        }
        // The entries are this container's own, walked as constants: a member copied into leaves them as they are.
        Value& member = const_cast<Value&>(into->value);
        const Value& other = entry.value;
        // Most members are counts and times, copied without a call.
        if (member.data_.index() == INT_SLOT && other.data_.index() == INT_SLOT) {
            *std::get_if<std::int64_t>(&member.data_) = *std::get_if<std::int64_t>(&other.data_);
        } else {
            member.copyInPlace(other);
        }
        ++into;
    }
}

void Value::Builder::startContainer(Value& target, Type type, std::size_t names, std::size_t indices) {
    // Room for none is what `shrinkWhenEmpty` leaves of a container that stays empty.
    Members* members = names + indices == 0 ? Members::makeBare() : Members::makeWithRoom(names, indices);
    MembersPointer made(members);
    if (target.isUndefined()) {
        // Undefined holds nothing to end, so that a value may be made over it.
        if (type == Type::Object) {
            new (&target.data_) Data(std::in_place_index<OBJECT_SLOT>, std::move(made));
        } else {
            new (&target.data_) Data(std::in_place_index<ARRAY_SLOT>, std::move(made));
        }
    } else if (type == Type::Object) {
        target.data_.emplace<OBJECT_SLOT>(std::move(made));
    } else {
        target.data_.emplace<ARRAY_SLOT>(std::move(made));
    }
}

Value* Value::Builder::insert(Value& container, const Key& key) {
    Members& members = *container.members();
    // An index past all others, as the elements of a list and the rows of a table come, is not there yet.
    const std::optional<std::uint32_t> index = key.index();
    if (!(index && *index >= members.length()) && members.find(key)) {
        return nullptr;
    }
    return &members.add(key).value;
}

} // namespace rollgrave::inline engine
