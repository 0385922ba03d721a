#pragma once

#include "engine/base/Value.h"

/// JSON text to and from `Value`, keeping the order of names.
namespace rollgrave::inline engine {

/// Throws `FormatError`, whose message names the place but never quotes the text.
Value parseJson(std::string_view text);
std::optional<Value> tryParseJson(std::string_view text);

/// Undefined members of an object are left out; holes, NaN and the infinities are null; names in an array are dropped.
std::string toJson(const Value& value);

} // namespace rollgrave::inline engine
