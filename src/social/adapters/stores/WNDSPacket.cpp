/*
 * Normalises, encodes, decodes and checks the packets exchanged with the helper program. Requests
 * and replies pass through the same constructor, which strips unset members and fills in defaults,
 * so the getters can rely on one shape. A reply is decoded first and then checked with
 * isSignedWith(); onSignatureError() writes a failed check into the packet, which then travels on
 * like any other error reply.
 */
#include "social/adapters/stores/WNDSPacket.h"

#include "core/log/Log.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

// Serves only to log unknown names; decode() keeps such members all the same.
constexpr std::string_view PACKET_MEMBERS[] = {"id", "code", "error", "rnd", "sig", "tm", "otherParams"};

/// By code.
constexpr std::string_view CODE_DESCRIPTIONS[] = {
    "Payment Succeeded",    "Payment Already Purchased", "Payment Not Purchased",   "Payment Network Error",
    "Payment Server Error", "Payment Catch Error",       "Payment Signature Error",
};

Value withoutUnsetMembers(const Value& value) {
    if (!value.isContainer()) {
        return value;
    }
    Value kept = value.isArray() ? Value::array() : Value::object();
    for (const auto& [key, member] : value) {
        // Array elements stay even when unset, as dropping one would shift the others: [5, -1] is
        // kept whole, while {"code": -1} becomes {}.
        if (value.isArray() || !(member.isNone() || member == -1)) {
            kept.set(key, withoutUnsetMembers(member));
        }
    }
    return kept;
}

bool isWholeNumber(const Value& value) {
    return value.isNumber() && value == value.toInt64();
}

// A text counts in its JSON form, quotes included; what is neither text nor whole number, such as
// 2.5 or a container, counts as the word Object.
std::string signedFormOf(const Value& member) {
    return member.isText() ? toJson(member) : isWholeNumber(member) ? std::to_string(member.toInt64()) : "Object";
}

/// Orders texts as their UTF-16 code units do: there, the surrogate pairs come before U+E000.
std::u32string utf16Rank(const std::string& text) {
    std::u32string ranks = decodeUtf8(text);
    for (char32_t& rank : ranks) {
        // Lifts U+E000 to U+FFFF past the last code point, 0x10FFFF: 0xE000 becomes 0x11E000. The
        // order within that range is unchanged.
        rank += rank >= 0xE000 && rank <= 0xFFFF ? 0x110000 : 0;
    }
    return ranks;
}

} // namespace

WNDSPacket::WNDSPacket(const Value& members) : members_(withoutUnsetMembers(members)) {
    if (!members_.has("tm")) {
        members_.set("tm", runtime().host().unixMilliseconds() / 1000);
    }
    // Gives consume() and the parameter getters an object to work on.
    if (!members_.has("otherParams")) {
        members_.set("otherParams", Value::object());
    }
}

std::optional<WNDSPacket> WNDSPacket::decode(std::string_view base64) {
    // Data that is not Base64 becomes an empty text, which the check below rejects as no object.
    const Value object = tryParseJson(asText(decodeBase64(base64).value_or(Bytes())));
    if (!object.isObject()) {
        return std::nullopt;
    }
    for (const std::string& name : object.keys()) {
        if (std::ranges::count(PACKET_MEMBERS, name) == 0) {
            core::logW("[WNDSPacket] property " + name + " not found");
        }
    }
    return WNDSPacket(object);
}

std::string WNDSPacket::encode() const {
    return encodeBase64(asBytes(toJson(members_)));
}

std::int64_t WNDSPacket::numberOf(std::string_view name) const {
    // Read loosely, any text would be the code of success.
    return isWholeNumber(members_[name]) ? members_[name].toInt64() : std::int64_t{UNSET};
}

std::string_view WNDSPacket::getCodeDescription() const {
    // The code comes from outside, so it is checked before it serves as an index: -1 and 7 both
    // give the unknown error.
    return code() >= 0 && code() < std::ssize(CODE_DESCRIPTIONS) ? CODE_DESCRIPTIONS[code()] : "Payment Unknown Error";
}

bool WNDSPacket::isSignedWith(std::string_view secret) const {
    std::vector<std::string> pairs;
    for (const auto& [name, member] : members_) {
        if (name != "sig") {
            pairs.push_back(name + "=" + signedFormOf(member));
        }
    }
    // The order decides the digest. Code 0, id 7, an object in otherParams and tm 5 give
    // "code=0id=7otherParams=Objecttm=5", to which the secret is appended.
    std::ranges::sort(pairs, {}, utf16Rank);
    return equalInConstantTime(members_["sig"].textOr(), md5Hex(join(pairs, "").append(secret)));
}

void WNDSPacket::onSignatureError() {
    members_.set("code", int{PAYMENT_SIGNERROR}).set("error", "sign error");
}

} // namespace rollgrave::social
