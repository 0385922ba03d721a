/*
 * Turns name-value lists into signatures, query texts and form bodies, and decodes entities.
 * Signing and escape work on UTF-16 code units, while encodeForm percent-encodes the text as it
 * stands; the two are not interchangeable, since the same non-ASCII value comes out differently.
 */
#include "social/Utils.h"

#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::social::Utils {

namespace {

constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;

/// The UTF-16 code units of a text, one in each element.
std::u32string codeUnitsOf(std::string_view text) {
    std::u32string units;
    for (const char32_t codePoint : decodeUtf8(text)) {
        if (codePoint < FIRST_SUPPLEMENTARY) {
            units += codePoint;
        } else {
            // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, because the
            // low ten bits of 0x10000 are zero.
            units += static_cast<char32_t>(0xD800 + ((codePoint - FIRST_SUPPLEMENTARY) >> 10));
            units += static_cast<char32_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

/// UTF-8, except that each half of a surrogate pair is encoded by itself. Such texts sort as their code units do.
std::string encodeUnitByUnit(std::string_view text) {
    std::string bytes;
    for (const char32_t unit : codeUnitsOf(text)) {
        if (unit < 0x800) {
            bytes += encodeUtf8({&unit, 1});
        } else {
            // No unit exceeds 0xFFFF, so three bytes are enough: 0xD83D becomes ED A0 BD.
            bytes += static_cast<char>(0xE0 | unit >> 12);
            bytes += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return bytes;
}

} // namespace

std::string generateSignature(const Value& arguments, std::string_view secret) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : arguments) {
        pairs.push_back(encodeUnitByUnit(name + "=" + value.toText()));
    }
    // Sorting pairs instead of names matters: "a1=2" comes before "a=1" because "1" sorts below
    // "=", while sortedQueryText puts a before a1.
    std::ranges::sort(pairs);
    return md5Hex(join(pairs, "") + encodeUnitByUnit(secret));
}

std::string sortedQueryText(const Value& arguments) {
    std::vector<std::string> pairs = arguments.keys();
    std::ranges::sort(pairs, {}, encodeUnitByUnit);
    for (std::string& name : pairs) {
        name += "=" + escape(arguments[name].toText());
    }
    return join(pairs, "&");
}

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char32_t unit : codeUnitsOf(text)) {
        if (unit < 0x100) {
            // One byte for the unit, not its UTF-8 form: U+00E9 gives %E9, while U+20AC takes the
            // other branch and gives %u20AC.
            escaped += percentEncode(std::string(1, static_cast<char>(unit)), "@*_+-./");
        } else {
            escaped += fmt::format("%u{:04X}", static_cast<unsigned>(unit));
        }
    }
    return escaped;
}

std::string encodeForm(const Value& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(percentEncode(name) + "=" + percentEncode(value.toText()));
    }
    return join(pairs, "&");
}

std::string unescape(std::string_view text) {
    if (!contains(text, "&")) {
        return std::string(text);
    }
    try {
        // A bare "<" would open a tag, so it is escaped first: "a < b &amp; c" gives "a < b & c".
        return parseXml("<text>" + replaceAll(text, "<", "&lt;") + "</text>").text;
    } catch (const FormatError&) {
        return std::string(text);
    }
}

} // namespace rollgrave::social::Utils
