#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::model {

/// What a store says of one purchase, read from the purchase's data as the servers get it: the signed data of an
/// Android purchase, or the whole record of an iOS one, whose receipt may carry signed data of its own.
namespace PurchaseData {

/// The purchase's data from the store's text, in which a numeric id keeps every digit it has. None for what is no JSON.
std::optional<Value> parse(std::string_view text);

/// The same for every report of one purchase, however the store spaces or orders its text, and different for any
/// two purchases: the order's id as the store wrote it, whatever its form, else the purchase's token, else its
/// receipt, else all that the store signed. None for what is no JSON.
std::optional<std::string> identity(std::string_view text);

/// Whether the store reports the purchase as bought. One whose state says nothing is bought; one that is pending,
/// cancelled or in a state of no known meaning is not.
bool isBought(const Value& data);

} // namespace PurchaseData

} // namespace rollgrave::model
