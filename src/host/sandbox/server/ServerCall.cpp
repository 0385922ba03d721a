#include "host/sandbox/server/ServerCall.h"

#include "engine/base/Amf3.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"

#include <charconv>

namespace rollgrave::host {

namespace {

/// Takes `prefix` and that many hexadecimal digits off the front of `text`, when they are there.
std::optional<char32_t> takeEscape(std::string_view& text, std::string_view prefix, std::size_t digits) {
    const std::size_t length = prefix.size() + digits;
    if (!text.starts_with(prefix) || text.size() < length) {
        return std::nullopt;
    }
    unsigned unit = 0;
    const char* end = text.data() + length;
    if (std::from_chars(text.data() + prefix.size(), end, unit, 16).ptr != end) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return unit;
}

/// Reverses `social::Utils::escape`.
std::string unescapeArgument(std::string_view text) {
    const auto isSurrogate = [](char32_t unit, char32_t first) { return unit >= first && unit < first + 0x400; };
    std::u32string decoded;
    while (!text.empty()) {
        std::optional<char32_t> unit = takeEscape(text, "%u", 4);
        if (!unit && !(unit = takeEscape(text, "%", 2))) {
            unit = static_cast<unsigned char>(text.front());
            text.remove_prefix(1);
        }
        if (isSurrogate(*unit, 0xDC00) && !decoded.empty() && isSurrogate(decoded.back(), 0xD800)) {
            decoded.back() = 0x10000 + ((decoded.back() - 0xD800) << 10) + (*unit - 0xDC00);
        } else {
            decoded += *unit;
        }
    }
    return encodeUtf8(decoded);
}

Value parsePairs(std::string_view text, std::string (*decode)(std::string_view)) {
    Value fields = Value::object();
    for (const std::string& pair : split(text, "&")) {
        if (const std::size_t sign = pair.find('='); sign != std::string::npos) {
            fields.set(decode(pair.substr(0, sign)), decode(pair.substr(sign + 1)));
        }
    }
    return fields;
}

} // namespace

ServerCall ServerCall::of(const HttpRequest& request) {
    const std::string_view url = request.url;
    const std::string_view path = url.substr(0, url.find('?'));
    const std::string_view query = url.substr(std::min(url.size(), path.size() + 1));
    return {std::string(path.substr(path.rfind('/') + 1)), parsePairs(query, unescapeArgument), request.body};
}

std::string ServerCall::name() const {
    return script == "api.php" ? arguments["action"].textOr() : script;
}

Value ServerCall::form() const {
    return parsePairs(replaceAll(asText(body), "+", " "), percentDecode);
}

Value ServerCall::amfBody() const {
    return tryDecodeAmf3(body).value_or(Value());
}

} // namespace rollgrave::host
