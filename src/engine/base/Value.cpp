#include "engine/base/Value.h"

#include "engine/base/Json.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <unordered_map>

namespace rollgrave::inline engine {

namespace {

constexpr std::int64_t MAX_INDEX = 0xFFFFFFFE;
constexpr auto OBJECT_SLOT = static_cast<std::size_t>(Value::Type::Object);
constexpr auto ARRAY_SLOT = static_cast<std::size_t>(Value::Type::Array);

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

/// The entries of an object or array in iteration order, each at a fixed address.
class Value::Members {
public:
    using Entries = std::vector<std::unique_ptr<Entry>>;

    Members() = default;
    Members(const Members& other) : indices_(other.indices_) {
        entries_.reserve(other.entries_.size());
        for (const auto& entry : other.entries_) {
            entries_.push_back(std::make_unique<Entry>(*entry));
        }
        hashNamesWhenMany();
    }

    const Entries& entries() const { return entries_; }
    std::size_t length() const { return indices_.empty() ? 0 : std::size_t{indices_.back()} + 1; }

    Entry* find(Key key) const {
        if (const auto index = key.index()) {
            const std::size_t position = positionOf(*index);
            return position < indices_.size() && indices_[position] == *index ? entries_[position].get() : nullptr;
        }
        const std::string name = key.text();
        if (!byName_.empty()) {
            const auto found = byName_.find(name);
            return found == byName_.end() ? nullptr : found->second;
        }
        for (std::size_t position = indices_.size(); position < entries_.size(); ++position) {
            if (entries_[position]->key == name) {
                return entries_[position].get();
            }
        }
        return nullptr;
    }

    Entry& add(Key key) {
        auto owned = std::make_unique<Entry>(Entry{key.text(), {}});
        Entry& entry = *owned;
        if (const auto index = key.index()) {
            const auto position = static_cast<std::ptrdiff_t>(positionOf(*index));
            indices_.insert(indices_.begin() + position, *index);
            entries_.insert(entries_.begin() + position, std::move(owned));
            return entry;
        }
        entries_.push_back(std::move(owned));
        if (byName_.empty()) {
            hashNamesWhenMany();
        } else {
            byName_.emplace(entry.key, &entry);
        }
        return entry;
    }

    void remove(const Entry& entry) {
        const auto found = std::ranges::find(entries_, &entry, &std::unique_ptr<Entry>::get);
        if (const auto position = found - entries_.begin(); position < std::ssize(indices_)) {
            indices_.erase(indices_.begin() + position);
        }
        byName_.erase(entry.key);
        entries_.erase(found);
    }

private:
    static constexpr std::size_t MAX_SCANNED_NAMES = 24;

    std::size_t positionOf(std::uint32_t index) const {
        if (index >= length()) {
            return indices_.size();
        }
        if (index < indices_.size() && indices_[index] == index) {
            return index;
        }
        return static_cast<std::size_t>(std::ranges::lower_bound(indices_, index) - indices_.begin());
    }

    void hashNamesWhenMany() {
        if (entries_.size() - indices_.size() > MAX_SCANNED_NAMES) {
            for (std::size_t position = indices_.size(); position < entries_.size(); ++position) {
                byName_.emplace(entries_[position]->key, entries_[position].get());
            }
        }
    }

    Entries entries_;
    std::vector<std::uint32_t> indices_;                  ///< The keys of the leading, indexed entries.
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
    return isContainer() ? members()->entries().size() : 0;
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
    return Iterator(isContainer() ? members()->entries().data() : nullptr);
}

Value::Iterator Value::end() const {
    return Iterator(isContainer() ? members()->entries().data() + size() : nullptr);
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
