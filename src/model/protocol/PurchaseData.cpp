#include "model/protocol/PurchaseData.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rollgrave::model::PurchaseData {
namespace {

/// The store signs the data of an Android purchase; an iOS record may hold such data in its receipt, which is read
/// into `room`.
const Value& signedPart(const Value& data, std::optional<Value>& room,
                        LongWholeNumbers numbers = LongWholeNumbers::Digits) {
    if (const Value& receipt = data["receipt"]; receipt.isObject()) {
        if ((room = tryParseJson(receipt["signedData"].textOr(), numbers))) {
            return *room;
        }
    }
    return data;
}

/// The value as JSON with the members of every object in the order of their names, so that two texts of the same
/// data give the same.
std::string canonicalJson(const Value& value) {
    if (!value.isContainer()) {
        return toJson(value);
    }
    std::vector<const Value::Entry*> entries;
    for (const Value::Entry& entry : value) {
        entries.push_back(&entry);
    }
    if (value.isObject()) {
        std::ranges::sort(entries, {}, &Value::Entry::key);
    }
    std::string text = value.isObject() ? "{" : "[";
    for (const Value::Entry* entry : entries) {
        text += toJson(Value(entry->key)) + ":" + canonicalJson(entry->value) + ",";
    }
    return text + (value.isObject() ? "}" : "]");
}

/// A name that the store gives, as text or as a number.
std::optional<std::string> nameIn(const Value& field) {
    if ((field.isText() && !field.toText().empty()) || field.isNumber()) {
        return field.toText();
    }
    return std::nullopt;
}

/// What identifies the purchase, with the numbers of what the store signed read so.
std::string identityIn(const Value& data, LongWholeNumbers numbers) {
    std::optional<Value> room;
    const Value& part = signedPart(data, room, numbers);
    if (const std::optional<std::string> order = nameIn(part["orderId"])) {
        return "order " + *order;
    }
    if (const std::optional<std::string> token = nameIn(part["purchaseToken"])) {
        return "token " + *token;
    }
    if (const Value& receipt = data["receipt"]; receipt.isText() && !receipt.toText().empty()) {
        return "receipt " + receipt.toText();
    }
    return "signed " + canonicalJson(part);
}

} // namespace

std::optional<Value> parse(std::string_view text) {
    // A bank tester's purchase is the id of its position: a short whole number, read here as the parser reads it.
    constexpr std::size_t SHORT_NUMBER = 18;
    const bool shortNumber = !text.empty() && text.size() <= SHORT_NUMBER && (text[0] != '0' || text.size() == 1) &&
                             std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
    if (shortNumber) {
        std::int64_t number = 0;
        for (const char digit : text) {
            number = number * 10 + (digit - '0');
        }
        return Value(number);
    }
    return tryParseJson(text, LongWholeNumbers::Digits);
}

std::optional<std::string> identity(std::string_view text) {
    const std::optional<Value> data = tryParseJson(text, LongWholeNumbers::Written);
    return data ? std::optional(identityIn(*data, LongWholeNumbers::Written)) : std::nullopt;
}

bool isBought(const Value& data) {
    std::optional<Value> room;
    const Value& state = signedPart(data, room)["purchaseState"];
    return state.isNone() || ((state.isNumber() || state.isText()) && state.toText() == "0");
}

} // namespace rollgrave::model::PurchaseData
