/*
 * Converts loosely typed fields to plain numbers, texts and flags, with 0 standing in for what is
 * missing or unreadable. The takeField overloads differ: they leave the target as it was when the
 * field is missing. Counts and remaining times are held to the range from 0 to the largest int.
 */
#include "model/Fields.h"

#include "core/GameTimer.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace rollgrave::model {

int intAt(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? parseId(fields[index]) : 0;
}

int parseId(std::string_view text) {
    return wrapToInt(parseNumber(text));
}

std::set<int> keysAsIds(const Value& table) {
    std::set<int> ids;
    for (const auto& [key, value] : table) {
        // Keys that are no number all become 0 and equal ids merge, so the set can be smaller than
        // the table.
        ids.insert(parseId(key));
    }
    return ids;
}

const Value& numbered(const Value& row, std::string_view prefix, int number) {
    return row.get(fmt::format("{}{}", prefix, number));
}

double numberOf(const Value& field) {
    const double number = field.toNumber();
    // NaN would spread through later sums and fail each comparison, so it is replaced here.
    return std::isnan(number) ? 0 : number;
}

void takeField(const Value& field, int& target) {
    if (!field.isNone()) {
        target = field.toInt();
    }
}

void takeField(const Value& field, std::int64_t& target) {
    if (!field.isNone()) {
        target = field.toInt64();
    }
}

void takeField(const Value& field, std::string& target) {
    if (!field.isNone()) {
        target = field.toText();
    }
}

void takeField(const Value& field, bool& target) {
    if (!field.isNone()) {
        target = field.toInt() > 0;
    }
}

int clampCount(std::int64_t count) {
    // Clamps before narrowing: 3000000000 becomes 2147483647 and -5 becomes 0, where a bare cast
    // could change the sign.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

int secondsUntil(std::int64_t serverTime) {
    // At server time 1000, a target of 1060 gives 60, and one of 1000 or less gives 0.
    return serverTime > core::GameTimer::get() ? clampCount(serverTime - core::GameTimer::get()) : 0;
}

} // namespace rollgrave::model
