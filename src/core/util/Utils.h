#pragma once

#include "core/util/MathExt.h"
#include "engine/runtime/Promise.h"

#include <algorithm>

namespace rollgrave::inline engine {
class ScrollContainer;
} // namespace rollgrave::inline engine

/// The storage files, and small helpers that every layer uses.
namespace rollgrave::core::Utils {

// Files of the storage folder. A failure is logged, never thrown, and a failed write leaves the old file whole.

/// Null when the file is missing or unreadable.
Value readAmf(std::string_view name);
bool writeAmf(std::string_view name, const Value& value);
/// True also when there was no such file.
bool removeAmf(std::string_view name);
bool isFileExists(std::string_view name);
/// False, with `to` untouched, when `from` is missing or unreadable or the write fails.
bool cloneAmf(std::string_view from, std::string_view to);
bool writeFile(std::string_view name, ByteView bytes);
bool writeFileUTF(std::string_view name, std::string_view text);
std::optional<std::string> readStorageFileUTF(std::string_view name);

// Files that ship with the application.

/// Empty when the file is missing or unreadable.
Bytes readFile(std::string_view name);
std::optional<std::string> readFileUTF(std::string_view name);

/// Fulfilled after that many seconds of game time, or that many frames.
Promise wait(double time, bool frames = false);
/// Fulfilled on the first frame that a new scroller spends on the stage; at once without a scroller.
Promise waitForScrollCreate(ScrollContainer* scroller);

// Lists.

template <class List>
void addIfNotExists(List& list, const typename List::value_type& value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

/// Does nothing for an index beyond the list.
template <class List>
void swap(List& list, std::size_t first, std::size_t second) {
    if (std::max(first, second) < list.size()) {
        std::swap(list[first], list[second]);
    }
}

/// Removes the first occurrence; false when there is none.
template <class List>
bool removeFromArray(List& list, const typename List::value_type& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

/// None of an empty list.
template <class List>
auto getRandom(const List& list) {
    return MathExt::getRandomFromArray(list);
}

/// Every order is equally likely.
template <class List>
List& shuffleArray(List& list) {
    std::shuffle(list.begin(), list.end(), runtime().random());
    return list;
}

// Dynamic values.

std::vector<Value> values(const Value& object);
inline Value toArray(const Value& object) {
    return Value::arrayOf(values(object));
}
inline std::vector<std::string> keys(const Value& object) {
    return object.keys();
}
inline std::size_t countKeys(const Value& object) {
    return object.size();
}
inline bool isEmpty(const Value& object) {
    return object.empty();
}
inline bool isArrayEmpty(const Value& list) {
    return isEmpty(list);
}
inline bool isEquealArray(const Value& first, const Value& second) {
    return MathExt::areEqual(first, second);
}
/// A copy of what survives being written as JSON.
Value copyArrayOfObjects(const Value& value);
void applyForAll(std::span<Value> objects, const Value& properties);
/// Follows the keys up to the first empty one. Null as soon as a value on the way is not truthy.
Value getPropConseq(const Value& object, std::initializer_list<std::string_view> keys);

// Texts, numbers and versions.

/// Every occurrence.
std::string replace(std::string_view source, std::string_view find, std::string_view replacement);
/// Without folders and without the last extension.
std::string getFileName(std::string_view path);
std::optional<std::string> getExtensionFromUrl(std::string_view url);
/// Padded.
std::string base64UrlEncode(std::string_view text);
/// The decimal numbers in a text, where a comma counts as a point.
std::vector<std::string> getNumbersFromString(std::string_view text);
/// The first of them; NaN when there is none.
double getNumberFromString(std::string_view text, bool removeSpace = false);
/// What lies between the last `first` and the next `last`; "text is null" when there is no `first`.
std::string getSubstrBetween(std::string_view text, std::string_view first, std::string_view last);
/// "1.2.3" gives 102003; fewer than three parts give 0.
int versionToInt(std::string_view version);
/// "1.2.3" gives 1002003.
std::uint32_t getIntVersion(std::string_view version);
/// Megabytes to about three digits.
double getMBFromB(double bytes);
std::runtime_error prependTextToError(const std::exception& error, std::string_view text);

} // namespace rollgrave::core::Utils
