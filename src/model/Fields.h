#pragma once

#include "engine/base/Text.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::model {

// Reading the loosely typed fields of design rows and server answers.

/// The piece at that position as an integer; 0 when it is missing or no number.
int intAt(const std::vector<std::string>& fields, std::size_t index);

/// A key or other text as an integer; 0 when it is no number.
int parseId(std::string_view text);

/// The keys of a table as integers.
std::set<int> keysAsIds(const Value& table);

/// The field of a numbered family, such as "st_3".
const Value& numbered(const Value& row, std::string_view prefix, int number);

/// The field as a number; 0 when it is missing or no number.
double numberOf(const Value& field);

// An answer names only what changed: these leave the target alone when the field is missing.
void takeField(const Value& field, int& target);
void takeField(const Value& field, std::int64_t& target);
void takeField(const Value& field, std::string& target);
/// A flag is set by any integer above 0.
void takeField(const Value& field, bool& target);

/// Cuts a count down to the range that counts are kept in: 0 to the largest 32-bit integer.
int clampCount(std::int64_t count);

/// Seconds from now to a server time; 0 once it has passed.
int secondsUntil(std::int64_t serverTime);

} // namespace rollgrave::model
