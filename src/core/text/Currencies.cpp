/*
 * Finds a currency's symbol and its side of the amount by searching two constant tables; the table
 * that holds the code decides the side.
 */
#include "core/text/Currencies.h"

#include <algorithm>
#include <array>

namespace rollgrave::core::Currencies {
namespace {

struct SymbolRow {
    std::string_view code;
    std::string_view symbol;
};

// The symbols have to be decoded before they are shown as plain text: "K&#269;" is "Kč". The order
// of rows does not matter, as the search goes through them one by one.
constexpr auto BEFORE_AMOUNT = std::to_array<SymbolRow>({
    {"ARS", "&#36;"},    {"AUD", "A&#36;"},  {"BHD", "BD"},      {"BOB", "Bs"},      {"BRL", "R&#36;"},
    {"CAD", "C&#36;"},   {"CLP", "&#36;"},   {"CNY", "&#165;"},  {"COP", "&#36;"},   {"CRC", "&#8353;"},
    {"CZK", "K&#269;"},  {"DOP", "RD&#36;"}, {"EGP", "E&#163;"}, {"EUR", "&#8364;"}, {"GBP", "&#163;"},
    {"GTQ", "Q"},        {"HKD", "&#36;"},   {"HNL", "L"},       {"IDR", "Rp"},      {"ILS", "&#8362;"},
    {"INR", "&#8377;"},  {"JPY", "&#165;"},  {"KRW", "&#8361;"}, {"LVL", "Ls"},      {"MOP", "MOP&#36;"},
    {"MXN", "Mex&#36;"}, {"MYR", "RM"},      {"NIO", "C&#36;"},  {"NZD", "NZ&#36;"}, {"PYG", "&#8370;"},
    {"SGD", "S&#36;"},   {"THB", "&#3647;"}, {"TRY", "&#8378;"}, {"TWD", "NT&#36;"}, {"UAH", "&#8372;"},
    {"USD", "&#36;"},    {"UYU", "&#36;U"},  {"VEF", "Bs.F."},   {"ZAR", "R"},
});

constexpr auto AFTER_AMOUNT = std::to_array<SymbolRow>({
    {"AED", "AED"}, {"BGN", "lev"},       {"CHF", "Fr."},     {"DKK", "kr"}, {"HRK", "kn"},
    {"HUF", "Ft"},  {"ISK", "kr"},        {"JOD", "JD"},      {"LTL", "Lt"}, {"NOK", "kr"},
    {"PEN", "S/."}, {"PHP", "PhP"},       {"PLN", "z&#322;"}, {"QAR", "QR"}, {"RON", "LEU"},
    {"RSD", "RSD"}, {"RUB", "py&#1073;"}, {"SAR", "SR"},      {"SEK", "kr"}, {"VND", "&#8363;"},
});

} // namespace

// The match is exact, so "usd" gives nothing. "PLN" is not in the first table, is found in the
// second and comes back with `pre` false. A code in both tables would take its row from the first.
// The symbol views a literal, so it stays valid for the whole run.
std::optional<Sign> info(std::string_view code) {
    if (const auto* row = std::ranges::find(BEFORE_AMOUNT, code, &SymbolRow::code); row != BEFORE_AMOUNT.end()) {
        return Sign{row->symbol, true};
    }
    if (const auto* row = std::ranges::find(AFTER_AMOUNT, code, &SymbolRow::code); row != AFTER_AMOUNT.end()) {
        return Sign{row->symbol, false};
    }
    return std::nullopt;
}

} // namespace rollgrave::core::Currencies
