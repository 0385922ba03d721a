#include "engine/base/Value.h"

#include "engine/base/Json.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <unordered_map>

namespace rollgrave::inline engine {

namespace {

constexpr std::int64_t MAX_INDEX = 0xFFFFFFFE;
constexpr auto OBJECT_SLOT = static_cast<std::size_t>(Value::Type::Object);
constexpr auto ARRAY_SLOT = static_cast<std::size_t>(Value::Type::Array);

/// A list that grows at either end in amortised constant time, with its elements side by side.
template <class T>
class TwoEndedList {
public:
    std::size_t size() const { return slots_.size() - first_; }
    bool empty() const { return size() == 0; }
    T* data() { return slots_.data() + first_; }
    const T* data() const { return slots_.data() + first_; }
    T& operator[](std::size_t position) { return slots_[first_ + position]; }
    const T& operator[](std::size_t position) const { return slots_[first_ + position]; }
    const T& front() const { return slots_[first_]; }
    const T& back() const { return slots_.back(); }

    void reserve(std::size_t count) { slots_.reserve(first_ + count); }
    void push_back(T element) { slots_.push_back(std::move(element)); }
    void push_front(T element) {
        if (first_ == 0) {
            // As much room in front as the list holds, so that pushing in front doubles it as pushing behind does.
            std::vector<T> grown(size() + 1 + slots_.size());
            std::ranges::move(slots_, grown.end() - static_cast<std::ptrdiff_t>(slots_.size()));
            first_ = grown.size() - slots_.size();
            slots_ = std::move(grown);
        }
        slots_[--first_] = std::move(element);
    }
    void erase(std::size_t position) { slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(first_ + position)); }

private:
    std::vector<T> slots_; ///< Unused below `first_`.
    std::size_t first_ = 0;
};

} // namespace

Key::Key(std::string_view name) : name_(name) {
    if (name.empty() || name[0] < '0' || name[0] > '9' || (name[0] == '0' && name.size() > 1)) {
        return;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size()) {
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
    return number_ ? std::to_string(*number_) : std::string(name_);
}

/// The entries of an object or array, each at a fixed address: the indexed ones by ascending index, then the named
/// ones in the order they were added. Adding costs O(log n) in whatever order the keys come, since a decoder adds
/// members in the order of its input and input is not to be trusted: an index above or below all others is added at
/// that end, and one between them waits in a sorted side table until the entries are next walked in order.
class Value::Members {
public:
    using Entries = std::vector<std::unique_ptr<Entry>>;
    using Indexed = TwoEndedList<std::unique_ptr<Entry>>;

    Members() = default;
    Members(const Members& other) {
        other.sortIn();
        indices_ = other.indices_;
        indexed_ = copied(other.indexed_);
        named_ = copied(other.named_);
        hashNamesWhenMany();
    }

    std::size_t size() const { return indexed_.size() + late_.size() + named_.size(); }
    /// The highest index plus one. Every late index lies below the highest sorted one.
    std::size_t length() const { return indices_.empty() ? 0 : std::size_t{indices_.back()} + 1; }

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
                return indexed_[position].get();
            }
            const auto late = late_.find(*index);
            return late == late_.end() ? nullptr : late->second.get();
        }
        const std::string name = key.text();
        if (!byName_.empty()) {
            const auto found = byName_.find(name);
            return found == byName_.end() ? nullptr : found->second;
        }
        for (const auto& entry : named_) {
            if (entry->key == name) {
                return entry.get();
            }
        }
        return nullptr;
    }

    /// For a key that is not here yet.
    Entry& add(Key key) {
        auto owned = std::make_unique<Entry>(Entry{key.text(), {}});
        Entry& entry = *owned;
        if (const auto index = key.index()) {
            if (*index >= length()) {
                indices_.push_back(*index);
                indexed_.push_back(std::move(owned));
            } else if (*index < indices_.front()) {
                indices_.push_front(*index);
                indexed_.push_front(std::move(owned));
            } else {
                late_.emplace(*index, std::move(owned));
            }
            return entry;
        }
        named_.push_back(std::move(owned));
        if (byName_.empty()) {
            hashNamesWhenMany();
        } else {
            byName_.emplace(entry.key, &entry);
        }
        return entry;
    }

    void remove(const Entry& entry) {
        sortIn();
        if (const auto index = Key(entry.key).index()) {
            const std::size_t position = positionOf(*index);
            indices_.erase(position);
            indexed_.erase(position);
            return;
        }
        byName_.erase(entry.key);
        named_.erase(std::ranges::find(named_, &entry, &std::unique_ptr<Entry>::get));
    }

private:
    static constexpr std::size_t MAX_SCANNED_NAMES = 24;

    template <class List>
    static List copied(const List& entries) {
        List copy;
        copy.reserve(entries.size());
        for (std::size_t position = 0; position < entries.size(); ++position) {
            copy.push_back(std::make_unique<Entry>(*entries[position]));
        }
        return copy;
    }

    /// Where `index` is among the sorted indices, or would be.
    std::size_t positionOf(std::uint32_t index) const {
        if (index >= length()) {
            return indices_.size();
        }
        if (index < indices_.size() && indices_[index] == index) {
            return index;
        }
        const std::uint32_t* sorted = indices_.data();
        return static_cast<std::size_t>(std::lower_bound(sorted, sorted + indices_.size(), index) - sorted);
    }

    /// Merges the late indices into the sorted ones: linear in their sum, so that a walk in order costs what it would.
    void sortIn() const {
        if (late_.empty()) {
            return;
        }
        Indexed merged;
        TwoEndedList<std::uint32_t> indices;
        merged.reserve(indexed_.size() + late_.size());
        indices.reserve(indexed_.size() + late_.size());
        std::size_t next = 0;
        for (auto& [index, entry] : late_) {
            for (; next < indices_.size() && indices_[next] < index; ++next) {
                indices.push_back(indices_[next]);
                merged.push_back(std::move(indexed_[next]));
            }
            indices.push_back(index);
            merged.push_back(std::move(entry));
        }
        for (; next < indices_.size(); ++next) {
            indices.push_back(indices_[next]);
            merged.push_back(std::move(indexed_[next]));
        }
        late_.clear();
        indexed_ = std::move(merged);
        indices_ = std::move(indices);
    }

    void hashNamesWhenMany() {
        if (named_.size() > MAX_SCANNED_NAMES) {
            for (const auto& entry : named_) {
                byName_.emplace(entry->key, entry.get());
            }
        }
    }

    // Sorting the late indices in changes where the entries are listed, never what they hold, so reading may do it.
    mutable Indexed indexed_;
    mutable TwoEndedList<std::uint32_t> indices_; ///< The keys of `indexed_`, ascending.
    mutable std::map<std::uint32_t, std::unique_ptr<Entry>> late_;
    Entries named_;
    std::unordered_map<std::string_view, Entry*> byName_; ///< Every named entry, or empty while they are few.
};

void Value::MembersDeleter::operator()(Members* members) const {
    delete members;
}

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) : data_(std::in_place_type<std::nullptr_t>) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Bytes bytes) : data_(std::move(bytes)) {}
Value::Value(Date date) : data_(date) {}
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
Value::~Value() = default;

Value::Value(const Value& other) {
    std::visit(
        [&]<class T>(const T& content) {
            if constexpr (!std::same_as<T, MembersPointer>) {
                data_.emplace<T>(content);
            } else if (other.isObject()) {
                data_.emplace<OBJECT_SLOT>(new Members(*content));
            } else {
                data_.emplace<ARRAY_SLOT>(new Members(*content));
            }
        },
        other.data_);
}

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

Value& Value::set(Key key, Value value) {
    edit(key) = std::move(value);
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
    if (!isContainer()) {
        return data_ == other.data_;
    }
    return size() == other.size() && std::ranges::all_of(*this, [&](const Entry& entry) {
               return other.has(entry.key) && other.get(entry.key) == entry.value;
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
    return type == Type::Object ? *data_.emplace<OBJECT_SLOT>(new Members) : *data_.emplace<ARRAY_SLOT>(new Members);
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << (value.isUndefined() ? value.toText() : toJson(value));
}

} // namespace rollgrave::inline engine
