/*
 * Strips secrets from text in three passes: values assigned to secret names, then e-mail
 * addresses, then values remembered during the run. The first pass walks the text name by name,
 * asks assignedValue where the value lies and isSecretName whether to hide it, and copies the rest
 * unchanged. The name tests ignore case and underscores and can be called on their own. Remembered
 * values belong to the run, and rememberSecret affects only texts redacted after it.
 */
#include "core/log/Redactor.h"

#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

namespace rollgrave::core {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t SHORTEST_REMEMBERED = 6;

// Names are compared in lower case and without underscores.
constexpr std::array CREDENTIAL_NAMES{"ssk"sv, "fstssk"sv, "sig"sv, "resig"sv, "sid"sv, "session"sv};
constexpr std::array CREDENTIAL_ENDINGS{"key"sv,      "token"sv,     "secret"sv,       "password"sv,
                                        "sessinfo"sv, "sessionid"sv, "signedrequest"sv};
// Not credentials, but nothing for a log to show either: what the player wrote to us, and the store's proofs.
constexpr std::array PRIVATE_NAMES{"sign"sv};
constexpr std::array PRIVATE_ENDINGS{"email"sv, "signature"sv, "signeddata"sv};
// Exempt from the credential ending "key", which would otherwise catch all three.
constexpr std::array HARMLESS_NAMES{"key"sv, "textkey"sv, "titlekey"sv};

struct RememberedSecrets {
    std::set<std::string> values;
};

struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isAddressCharacter(char c) {
    // Bytes above 127 belong to multi-byte UTF-8 characters, so an address with such letters is
    // taken whole.
    const bool beyondAscii = static_cast<unsigned char>(c) > 127;
    return isNameCharacter(c) || beyondAscii || ".-+"sv.find(c) != std::string_view::npos;
}

// When nothing is found the search gives npos; clamping it to the size keeps the result usable as
// a position.
std::size_t skipAny(std::string_view text, std::size_t at, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, at), text.size());
}

std::size_t skipUntil(std::string_view text, std::size_t at, std::string_view characters) {
    return std::min(text.find_first_of(characters, at), text.size());
}

TextSpan quotedValue(std::string_view text, std::size_t begin, std::string_view quote) {
    std::size_t end = begin;
    // The quote is tested before the backslash, because the quote itself may be \" in JSON held
    // inside a string. Otherwise a backslash skips the character after it, and one at the very end
    // steps past the text, hence the min below.
    while (end < text.size() && !text.substr(end).starts_with(quote)) {
        end += text[end] == '\\' ? 2 : 1;
    }
    return {begin, std::min(end, text.size())};
}

/// Where the value lies that is assigned to the name ending at `nameEnd`; none when the name is a mere word.
std::optional<TextSpan> assignedValue(std::string_view text, std::size_t nameEnd) {
    // Steps over what may close a name, so sid=, "sid": and [sid] -> all reach their sign.
    const std::size_t sign = skipAny(text, nameEnd, "\\\"'] ");
    const std::string_view rest = text.substr(sign);
    if (rest.starts_with("->")) {
        const std::size_t begin = skipAny(text, sign + 2, " ");
        // A dumped value has no closing mark and may hold spaces or commas, so it runs to the end
        // of the line.
        return TextSpan{begin, skipUntil(text, begin, "\n")};
    }
    const std::size_t signLength = rest.starts_with("%3D") ? 3 : rest.starts_with('=') || rest.starts_with(':') ? 1 : 0;
    if (signLength == 0) {
        return std::nullopt;
    }
    const std::size_t begin = skipAny(text, sign + signLength, " ");
    for (const std::string_view quote : {"\""sv, "\\\""sv, "'"sv}) {
        if (text.substr(begin).starts_with(quote)) {
            return quotedValue(text, begin + quote.size(), quote);
        }
    }
    return TextSpan{begin, skipUntil(text, begin, "&,;})\" \t\n")};
}

std::string withoutSecretFields(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isNameCharacter(text[at])) {
            result += text[at++];
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isNameCharacter(text[end])) {
            ++end;
        }
        std::string_view name = text.substr(at, end - at);
        // In %26sid%3Dabc the name characters run together as 26sid, and dropping two leaves sid.
        if (at > 0 && text[at - 1] == '%' && name.size() > 2) {
            name.remove_prefix(2); // The digits of an escaped "&" or "?".
        }
        const std::optional<TextSpan> value = assignedValue(text, end);
        if (value && value->end > value->begin && isSecretName(name)) {
            // Keeps the name, the sign and the opening quote: "sid":"abc" becomes "sid":"***".
            result.append(text.substr(at, value->begin - at)).append(REDACTED);
            at = value->end;
        } else {
            // Only the name is copied and scanning resumes right after it, so in data=sid=abc the
            // inner sid is still found.
            result.append(text.substr(at, end - at));
            at = end;
        }
    }
    return result;
}

void hideEmailAddresses(std::string& text) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        TextSpan address{at, at + 1};
        while (address.begin > 0 && isAddressCharacter(text[address.begin - 1])) {
            --address.begin;
        }
        while (address.end < text.size() && isAddressCharacter(text[address.end])) {
            ++address.end;
        }
        if (address.begin < at && text.find('.', at) < address.end - 1) {
            text.replace(address.begin, address.end - address.begin, REDACTED);
            // Resumes at the replacement, which holds no @, since the old position may now lie
            // beyond the next address.
            at = address.begin;
        }
    }
}

std::string plainName(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        if (c != '_') {
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return plain;
}

template <std::size_t NAMES, std::size_t ENDINGS>
bool isNamed(const std::string& plain, const std::array<std::string_view, NAMES>& names,
             const std::array<std::string_view, ENDINGS>& endings) {
    return std::ranges::count(names, plain) > 0 ||
           std::ranges::any_of(endings, [&](std::string_view ending) { return plain.ends_with(ending); });
}

} // namespace

bool isCredentialName(std::string_view name) {
    // Every credential's name ends in a letter, underscores aside: the ids that number a table's rows, which a large
    // answer holds by the thousand, are no such name.
    const auto last = std::ranges::find_if(name.rbegin(), name.rend(), [](char c) { return c != '_'; });
    if (last == name.rend() || std::isalpha(static_cast<unsigned char>(*last)) == 0) {
        return false;
    }
    const std::string plain = plainName(name);
    return std::ranges::count(HARMLESS_NAMES, plain) == 0 && isNamed(plain, CREDENTIAL_NAMES, CREDENTIAL_ENDINGS);
}

bool isSecretName(std::string_view name) {
    return isCredentialName(name) || isNamed(plainName(name), PRIVATE_NAMES, PRIVATE_ENDINGS);
}

void rememberSecret(std::string_view value) {
    if (value.size() >= SHORTEST_REMEMBERED) {
        runState<RememberedSecrets>().values.emplace(value);
    }
}

// Must not log anything itself: writeLogLine calls it for each value, and the two would recurse
// without end.
std::string redact(std::string_view text) {
    std::string result = withoutSecretFields(text);
    hideEmailAddresses(result);
    for (const std::string& secret : runState<RememberedSecrets>().values) {
        result = replaceAll(result, secret, REDACTED);
    }
    return result;
}

} // namespace rollgrave::core
