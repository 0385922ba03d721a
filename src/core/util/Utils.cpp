/*
 * Collects stateless helpers: promises that wait for time, frames or a scroller, ways to copy and
 * walk dynamic values, and parsers for paths, prices and versions. The parsers build on each
 * other: `getNumberFromString` takes the first result of `getNumbersFromString`, and both version
 * functions read their parts through `versionPart`.
 */
#include "core/util/Utils.h"

#include "core/util/NextFrame.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/display/controls/ScrollContainer.h"

#include <fmt/format.h>

namespace rollgrave::core::Utils {
namespace {

constexpr std::string_view DIGITS = "0123456789";

// Unsigned, so that the sums built from it wrap on overflow, where signed ones would be undefined.
std::uint32_t versionPart(std::string_view part) {
    return static_cast<std::uint32_t>(wrapToInt(parseNumber(part)));
}

std::string_view lastPathPart(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // path.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

Promise wait(double time, bool frames) {
    const Deferred elapsed;
    if (frames) {
        // For zero or fewer frames the resolver runs inside this call, so the promise is already
        // fulfilled when it is returned.
        NextFrame::call(wrapToInt(time), elapsed.resolver());
    } else {
        runtime().gameClock().delayedCall(time, elapsed.resolver());
    }
    return elapsed.promise();
}

Promise waitForScrollCreate(ScrollContainer* scroller) {
    if (!scroller) {
        return Promise::resolved();
    }
    const Deferred created;
    scroller->scope().listenOnce(*scroller, ScrollContainer::CREATION_COMPLETE, created.resolver());
    return created.promise();
}

std::vector<Value> values(const Value& object) {
    std::vector<Value> members;
    std::ranges::transform(object, std::back_inserter(members), &Value::Entry::value);
    return members;
}

Value copyArrayOfObjects(const Value& value) {
    return parseJson(toJson(value));
}

void applyForAll(std::span<Value> objects, const Value& properties) {
    for (Value& object : objects) {
        object.merge(properties);
    }
}

Value getPropConseq(const Value& object, std::initializer_list<std::string_view> keys) {
    const Value* reached = &object;
    for (const auto* key = keys.begin(); key != keys.end() && !key->empty(); ++key) {
        reached = &reached->get(*key);
    }
    // An end value that is not truthy comes back as null, not as itself. With no keys the object
    // itself is the end value.
    return reached->truthy() ? *reached : Value(nullptr);
}

std::string replace(std::string_view source, std::string_view find, std::string_view replacement) {
    return replaceAll(source, find, replacement);
}

std::string getFileName(std::string_view path) {
    const std::string_view name = lastPathPart(path);
    // "a/b.tar.gz" gives "b.tar". A name without a dot stays whole, since `substr` takes `npos` as
    // the full length.
    return std::string(name.substr(0, name.rfind('.')));
}

std::optional<std::string> getExtensionFromUrl(std::string_view url) {
    // The query goes first, so that its dots and slashes are not taken for those of the path:
    // "a/pic.png?v=1.2" gives "png".
    const std::string_view name = lastPathPart(url.substr(0, url.find('?')));
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == name.npos ? "" : name.substr(dot + 1);
    // Takes `unsigned char` because `std::isalnum` is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
    if (extension.empty() || !std::ranges::all_of(extension, isPlain)) {
        return std::nullopt;
    }
    return std::string(extension);
}

std::string base64UrlEncode(std::string_view text) {
    return replaceAll(replaceAll(encodeBase64(asBytes(text)), "+", "-"), "/", "_");
}

std::vector<std::string> getNumbersFromString(std::string_view text) {
    const std::string dotted = replaceAll(text, ",", ".");
    std::vector<std::string> numbers;
    std::size_t start = dotted.find_first_of(DIGITS);
    while (start != dotted.npos) {
        std::size_t end = dotted.find_first_not_of(DIGITS, start);
        // A point belongs to the number only when a digit follows directly, and a number takes one
        // point at most: "3." gives "3", while "1.2.3" gives "1.2" and "3". Signs are dropped.
        if (end != dotted.npos && dotted[end] == '.' && dotted.find_first_of(DIGITS, end) == end + 1) {
            end = dotted.find_first_not_of(DIGITS, end + 1);
        }
        numbers.push_back(dotted.substr(start, end - start));
        start = dotted.find_first_of(DIGITS, end);
    }
    return numbers;
}

double getNumberFromString(std::string_view text, bool removeSpace) {
    // Stores group the digits of a price with the last three.
    constexpr std::u32string_view SPACES = U" \t\n\v\f\r\u00A0\u2009\u202F";
    std::u32string letters = decodeUtf8(text);
    // Works on whole code points, since the last three spaces take several bytes each in UTF-8.
    // With `removeSpace`, "1 299,99" gives 1299.99; without it, the number ends at the blank and
    // the result is 1.
    std::erase_if(letters, [&](char32_t letter) { return removeSpace && SPACES.find(letter) != SPACES.npos; });
    const std::vector<std::string> numbers = getNumbersFromString(encodeUtf8(letters));
    return numbers.empty() ? std::numeric_limits<double>::quiet_NaN() : parseNumber(numbers.front());
}

std::string getSubstrBetween(std::string_view text, std::string_view first, std::string_view last) {
    const std::size_t start = text.rfind(first);
    if (text.empty() || start == text.npos) {
        return "text is null";
    }
    const std::string_view rest = text.substr(start + first.size());
    // Without a `last` after it, everything up to the end is returned. "a[b][c]" between "[" and
    // "]" gives "c".
    return std::string(rest.substr(0, rest.find(last)));
}

int versionToInt(std::string_view version) {
    const std::vector<std::string> parts = split(version, ".");
    if (parts.size() < 3) {
        return 0;
    }
    // Parts after the third are ignored. The numbers order like the versions only while the second
    // part stays below 100 and the third below 1000.
    return static_cast<int>(versionPart(parts[0]) * 100000 + versionPart(parts[1]) * 1000 + versionPart(parts[2]));
}

std::uint32_t getIntVersion(std::string_view version) {
    std::uint32_t number = 0;
    for (const std::string& part : split(version, ".")) {
        // The number of parts shifts the result: "1.2" gives 1002, so compare only versions with
        // equally many. Four parts starting with 5 already exceed 32 bits and wrap.
        number = number * 1000 + versionPart(part);
    }
    return number;
}

double getMBFromB(double bytes) {
    const double megabytes = bytes / 1024 / 1024;
    // Two decimals below 10, one below 100, none above: 5000000 bytes give 4.77, 50000000 give
    // 47.7 and 500000000 give 477.
    const double precision = megabytes < 10 ? 100 : megabytes < 100 ? 10 : 1;
    return roundHalfUp(megabytes * precision) / precision;
}

std::runtime_error prependTextToError(const std::exception& error, std::string_view text) {
    return std::runtime_error(fmt::format("{} {}", text, error.what()));
}

} // namespace rollgrave::core::Utils
