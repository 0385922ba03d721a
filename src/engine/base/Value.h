#pragma once

#include "engine/base/Bytes.h"

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <new>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rollgrave::inline engine {

/// Bytes or text that do not hold what their format promises.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Date {
    double unixMilliseconds = 0;
    bool operator==(const Date&) const = default;
};

/// Names a member of an object or array. The number 7 and the text "7" are the same key.
/// Only for parameters: it does not own its text.
class Key {
public:
    // Inline, so that a name given as a literal costs no count of its letters and, unless it starts with a digit, no
    // reading as a number.
    Key(std::string_view name) : name_(name) {
        if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
            readNumber();
        }
    }
    Key(const char* name) : Key(std::string_view(name)) {}
    Key(const std::string& name) : Key(std::string_view(name)) {}
    template <std::integral T>
    Key(T number) : number_(static_cast<std::int64_t>(number)) {}

    /// The key as an array index (0 to 2^32 - 2), when it is one.
    std::optional<std::uint32_t> index() const;
    std::string text() const;
    /// `text()`, without a copy when the key was given as text: in `room` otherwise.
    std::string_view spelling(std::string& room) const;

private:
    void readNumber();

    std::string_view name_;
    std::optional<std::int64_t> number_;
};

/// The dynamic value of everything that crosses a boundary: files, queries, answers, native and page calls.
///
/// It copies deeply. Reading never fails and never inserts: `answer["user"]["level"].toInt()` is 0 when any link is
/// missing. Writing is spelt out: `state.edit("user").set("level", 3)`. A reference to a member stays valid until that
/// member is erased or its parent is replaced.
class Value {
public:
    enum class Type { Undefined, Null, Bool, Int, Double, Text, Bytes, Date, Object, Array };
    struct Entry;
    class Iterator;

    Value() noexcept;
    Value(std::nullptr_t);
    template <std::same_as<bool> T>
    Value(T flag) : data_(std::in_place_type<bool>, flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number)
        : data_(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(number)) {}
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Bytes bytes);
    Value(Date date);
    /// An empty optional is null.
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value(nullptr)) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value object(std::initializer_list<std::pair<Key, Value>> members = {});
    static Value array(std::initializer_list<Value> elements = {});
    template <std::ranges::input_range Range>
    static Value arrayOf(const Range& elements) {
        Value result = array();
        for (const auto& element : elements) {
            result.push(element);
        }
        return result;
    }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    /// Undefined or null.
    bool isNone() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Double; }
    bool isText() const { return type() == Type::Text; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isObject() const { return type() == Type::Object; }
    bool isArray() const { return type() == Type::Array; }
    bool isContainer() const { return isObject() || isArray(); }

    /// False for undefined, null, false, 0, NaN and the empty text.
    bool truthy() const;
    /// Null and blank text are 0; undefined, objects and text that is no number are NaN.
    double toNumber() const;
    /// `toNumber` cut towards zero and wrapped to 32 bits; NaN is 0.
    int toInt() const;
    /// `toNumber` cut towards zero and saturated; NaN is 0.
    std::int64_t toInt64() const;
    /// Undefined and null read "undefined" and "null"; an array is its elements joined by ",".
    std::string toText() const;
    /// `toText`, except for undefined and null.
    std::optional<std::string> toOptionalText() const;
    std::string textOr(std::string_view fallback = {}) const;
    /// Empty unless the value is a byte array.
    const Bytes& bytes() const;
    /// The text as it is held, without a copy: empty unless the value is text.
    std::string_view textView() const;

    /// The member, or undefined.
    const Value& get(Key key) const;
    const Value& operator[](Key key) const { return get(key); }
    bool has(Key key) const;
    /// The member for changing it, or null when there is none.
    Value* find(Key key);
    /// The member for changing it, added as undefined when missing. What is no container becomes an object first.
    Value& edit(Key key);
    /// The member added as undefined, or null when there is one already. What is no container becomes an object first.
    Value* insert(Key key);
    /// Like `edit(key) = value`; gives `*this`.
    Value& set(Key key, Value value);
    /// Appends at `length()`. What is no container becomes an array first.
    void push(Value value);
    /// Leaves a hole in an array. False when there was no such member.
    bool erase(Key key);
    /// Sets every member of `other` here, one level deep.
    void merge(const Value& other);
    /// An empty container gives back the room it keeps for members to come, as one that stays empty needs none.
    void shrinkWhenEmpty();

    /// The number of members.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// The highest index plus one. Of a sparse array this can be huge: iterate rather than count up to it.
    std::size_t length() const;
    std::vector<std::string> keys() const;

    /// `for (const auto& [key, member] : value)`: indices ascending, then names in insertion order.
    Iterator begin() const;
    Iterator end() const;

    /// Deep and strict, except that 1 equals 1.0 and the order of names does not matter.
    bool operator==(const Value& other) const;
    /// Also lets undefined equal null, and compares a number or flag with a text as numbers.
    bool looselyEquals(const Value& other) const;

private:
    class Members;
    struct MembersDeleter {
        void operator()(Members* members) const;
    };
    using MembersPointer = std::unique_ptr<Members, MembersDeleter>;
    using Data = std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string, Bytes, Date,
                              MembersPointer, MembersPointer>;

    Members* members() const;
    Members& becomeContainer(Type type);

    Data data_;

public:
    /// Makes this a deep copy of `source` in the storage that it holds. A container whose members have the keys of the
    /// source's, in the same order, is kept with its entries, and each of them is copied into in turn; the first one
    /// that differs has the container replaced by a copy. Where the two mostly agree this costs one walk of both, and
    /// none of the allocations of a copy.
    void copyInPlace(const Value& source);

    /// For decoders; see below.
    class Builder;
};

/// How a decoder builds a tree as it reads its input, member by member in the order of the bytes: with what changing a
/// tree costs left out where the decoder knows better. Each container is made with the room that the decoder expects it
/// to fill, and each member is made in place, once. The tree is in every respect the one that making each container
/// with `object()` or `array()`, adding each member with `insert` and assigning each scalar would give.
class Value::Builder {
public:
    /// Makes `target` an empty container, with room for that many named and indexed members: as many allocations as
    /// the members that fill that room take of their own, and none for the container's entries and lists. No room at
    /// all is what a container that stays empty needs.
    static void startContainer(Value& target, Type type, std::size_t names, std::size_t indices);
    /// `container.insert(key)` for a container.
    static Value* insert(Value& container, const Key& key);
    /// Like `target = Value(scalar)`, in place when `target` holds nothing that needs ending, as a member just
    /// inserted does.
    template <class Scalar>
    static void assign(Value& target, Scalar&& scalar) {
        if (target.isUndefined()) {
            // Undefined holds nothing to end, so that a value may be made over it; and made again if that fails.
            try {
                new (&target) Value(std::forward<Scalar>(scalar));
            } catch (...) {
                new (&target) Value();
                throw;
            }
        } else {
            target = Value(std::forward<Scalar>(scalar));
        }
    }
};

struct Value::Entry {
    std::string key;
    Value value;
};

/// Walks the indexed entries, then the named ones, which are held apart.
class Value::Iterator {
public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using Position = Entry* const*;

    Iterator() = default;
    /// From `position` to `jumpFrom`, and then on from `jumpTo`. A null `jumpFrom` never jumps.
    Iterator(Position position, Position jumpFrom, Position jumpTo)
        : position_(position), jumpFrom_(jumpFrom), jumpTo_(jumpTo) {}

    const Entry& operator*() const { return **position_; }
    const Entry* operator->() const { return *position_; }
    Iterator& operator++() {
        if (++position_ == jumpFrom_) {
            position_ = jumpTo_;
        }
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

private:
    Position position_ = nullptr;
    Position jumpFrom_ = nullptr;
    Position jumpTo_ = nullptr;
};

/// Prints the value as JSON, for test failures and diagnostics.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace rollgrave::inline engine
