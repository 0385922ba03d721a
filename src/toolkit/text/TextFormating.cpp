/*
 * Builds display strings for counts, prices and markup, and reshapes words for display. Counts
 * pick a translation key by their last two digits; prices are exchanged first, then shortened by
 * size, and get their currency symbol last. Functions that move or capitalise single letters
 * decode UTF-8 into code points first, so that a multi-byte letter is not torn apart.
 */
#include "toolkit/text/TextFormating.h"

#include "core/text/Currencies.h"
#include "core/text/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

#include <charconv>
#include <fmt/format.h>

namespace rollgrave::toolkit::TextFormating {
namespace {

// 1 and 21 give "_one", 2 to 4 and 22 give "_four", and 0, 5 and 11 to 14 give "_many". The
// remainder is taken before `abs`, so even the lowest 64-bit value is handled.
std::string_view pluralSuffix(std::int64_t count) {
    const auto lastTwo = std::abs(count % 100);
    const auto last = lastTwo % 10;
    if (lastTwo / 10 == 1 || last == 0 || last > 4) {
        return "_many";
    }
    return last == 1 ? "_one" : "_four";
}

std::string amountText(double amount, bool needFract) {
    const std::string exact = fmt::format("{:.2f}", amount);
    const std::string whole = exact.substr(0, exact.find('.'));
    // The decimals are cut and not rounded here: 4.99 gives "4".
    if (!needFract) {
        return whole;
    }
    // 12.50 and 199.99 stay as they are, while 149.50 is rounded to 150 and 1299.99 to 1300.
    const bool keepsDecimals = whole.size() < 3 || (whole.size() == 3 && exact.ends_with("99"));
    return keepsDecimals ? exact : formatNumber(roundHalfUp(amount));
}

} // namespace

std::string countText(std::string_view key, std::int64_t count, bool showCount) {
    const std::string word = core::tr(fmt::format("{}{}", key, pluralSuffix(count)));
    return showCount ? fmt::format("{} {}", count, word) : word;
}

std::string getSplitedNumber(std::uint64_t value) {
    // The recursion writes the higher groups first: 1234567 becomes "1,234" and then ",567".
    // Padding to three digits keeps 1005 from reading "1,5".
    return value < 1000 ? std::to_string(value) : fmt::format("{},{:03}", getSplitedNumber(value / 1000), value % 1000);
}

std::string getCurrencyText(double value, std::string_view currency, double exchange, bool needFract,
                            bool needCurrencySymbol) {
    const std::string amount =
        value == 0 && needFract ? "" : amountText(getCurrencyExchanged(value, exchange), needFract);
    if (!needCurrencySymbol) {
        return amount;
    }
    // The lookup uses the upper-case code, so "usd" and "USD" give the same result; a code without
    // an entry is printed after the amount.
    const std::string code = toUpper(currency);
    const auto sign = core::Currencies::info(code);
    if (!sign) {
        return fmt::format("{} {}", amount, code);
    }
    const std::string symbol = asciiToUnicode(sign->symbol);
    return sign->pre ? symbol + amount : amount + symbol;
}

std::string colorText(std::string_view text, std::string_view color) {
    return color.empty() ? std::string(text) : fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string fontSizeText(std::string_view text, int size) {
    return fmt::format("<font size='{}'>{}</font>", size, text);
}

std::string getStringWithStyle(std::string_view value, std::uint32_t color) {
    return fmt::format("{{style color=#{:x}}}{}{{/style}}", color, value);
}

std::string asciiToUnicode(std::string_view text) {
    constexpr std::uint32_t LAST_CODE_POINT = 0x10FFFF;
    const std::vector<std::string> pieces = split(text, "&#");
    std::string result = pieces.front();
    for (const std::string& piece : pieces | std::views::drop(1)) {
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), code);
        // For "&#36;5" the piece is "36;5", which gives "$" and then "5". Digits that end the
        // piece leave `end` on the string's terminating zero, so reading it is valid. A piece that
        // fails the test gets its "&#" back.
        const bool isReference = error == std::errc() && *end == ';' && code <= LAST_CODE_POINT;
        result += isReference ? encodeUtf8(std::u32string(1, code)) + (end + 1) : "&#" + piece;
    }
    return result;
}

std::string replaceAll(std::string text, std::string_view find, std::string_view replacement) {
    if (find.empty() || find == replacement) {
        return text;
    }
    if (replacement.size() > find.size()) {
        return engine::replaceAll(text, find, replacement);
    }
    // Starting over after each replacement also catches matches that a replacement creates: four
    // spaces, with two replaced by one, shrink to a single space. With equal lengths the loop
    // still ends, because each step moves the text the same way in alphabetical order.
    while (contains(text, find)) {
        text = replaceFirst(text, find, replacement);
    }
    return text;
}

std::string replaceSpacesToNewLines(std::string_view text) {
    return replaceFirst(text, " ", "\n");
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of nothing but spaces must leave early, since `substr` throws for a start of `npos`.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::string getFirstUpperCaseString(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    return letters.empty() ? "" : toUpper(encodeUtf8(letters.substr(0, 1))) + encodeUtf8(letters.substr(1));
}

std::string getInverseString(std::string_view text) {
    // Lower case comes first so that the old capital does not end up inside: "Abc" becomes "Cba".
    std::u32string letters = decodeUtf8(toLower(text));
    std::ranges::reverse(letters);
    return getFirstUpperCaseString(encodeUtf8(letters));
}

std::string getShakeString(std::string_view text) {
    std::vector<std::string> words = split(toLower(text), " ");
    for (std::string& word : words) {
        std::u32string letters = decodeUtf8(word);
        shuffle(letters);
        word = encodeUtf8(letters);
    }
    return getFirstUpperCaseString(join(words, " "));
}

} // namespace rollgrave::toolkit::TextFormating
