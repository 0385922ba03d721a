#pragma once

#include "engine/base/Value.h"

/// JSON text to and from `Value`, keeping the order of names.
namespace rollgrave::inline engine {

/// What becomes of a whole number that no 64-bit integer holds.
enum class LongWholeNumbers {
    Rounded, ///< the nearest double
    Digits,  ///< its digits as they stand, as text: for ids, of which every digit counts
    /// its text as it stands, and so that of any number that is no whole number in digits: for ids, whatever their form
    Written,
};

/// Throws `FormatError`, whose message names the place but never quotes the text.
Value parseJson(std::string_view text, LongWholeNumbers longNumbers = LongWholeNumbers::Rounded);
std::optional<Value> tryParseJson(std::string_view text, LongWholeNumbers longNumbers = LongWholeNumbers::Rounded);

/// Undefined members of an object are left out; holes, NaN and the infinities are null; names in an array are dropped.
std::string toJson(const Value& value);

} // namespace rollgrave::inline engine
