/*
 * Makes and checks receipts that pair a JSON text with a hash of it. Issue builds the text and
 * passes it to signing, while isGenuine hashes the text again and compares.
 */
#include "host/sandbox/SandboxReceipt.h"

#include "engine/base/Digest.h"
#include "engine/base/Json.h"

namespace rollgrave::host {

namespace {

// Signing and checking share this prefix; changing it would invalidate receipts already stored.
std::string receiptSignatureOf(const std::string& signedData) {
    return sha256Hex("sandbox store\n" + signedData);
}

} // namespace

SandboxReceipt SandboxReceipt::issue(std::string_view orderId, std::string_view productId, std::int64_t purchaseTime,
                                     std::string_view developerPayload) {
    const std::string data = toJson(Value::object({{"orderId", orderId},
                                                   {"productId", productId},
                                                   {"purchaseTime", purchaseTime},
                                                   {"developerPayload", developerPayload}}));
    return signing(data);
}

SandboxReceipt SandboxReceipt::signing(std::string signedData) {
    // Must be computed before the text is moved away.
    std::string signature = receiptSignatureOf(signedData);
    return {std::move(signedData), std::move(signature)};
}

bool SandboxReceipt::isGenuine() const {
    // The hash covers the exact text, so even reordered keys or other spacing make it fail.
    return equalInConstantTime(signature, receiptSignatureOf(signedData));
}

Value SandboxReceipt::toValue() const {
    return Value::object({{"signedData", signedData}, {"signature", signature}});
}

SandboxReceipt SandboxReceipt::fromValue(const Value& receipt) {
    // Nothing is checked here; isGenuine has to be asked separately.
    return {receipt["signedData"].textOr(), receipt["signature"].textOr()};
}

} // namespace rollgrave::host
