#pragma once

#include <optional>
#include <string_view>

/// How the amounts of each currency are marked.
namespace rollgrave::core::Currencies {

struct Sign {
    std::string_view symbol; ///< May hold decimal character references: "&#36;" is "$".
    bool pre = false;        ///< Whether it stands before the amount.
};

/// The sign of an upper-case ISO 4217 code.
std::optional<Sign> info(std::string_view code);

} // namespace rollgrave::core::Currencies
