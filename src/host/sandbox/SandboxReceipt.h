#pragma once

#include "engine/base/Value.h"

namespace rollgrave::host {

/// The sandbox store's proof of a purchase, and the only one that the sandbox game server accepts.
/// Its signature is a checksum that anybody can make: it tells sandbox receipts from others, and protects nothing.
struct SandboxReceipt {
    /// `purchaseTime` is in Unix milliseconds.
    static SandboxReceipt issue(std::string_view orderId, std::string_view productId, std::int64_t purchaseTime,
                                std::string_view developerPayload = {});
    /// The receipt of the sandbox store for this text, as a store that writes its data anew would give it.
    static SandboxReceipt signing(std::string signedData);

    bool isGenuine() const;
    /// {"signedData", "signature"}: the "receipt" of a purchase record.
    Value toValue() const;
    static SandboxReceipt fromValue(const Value& receipt);

    std::string signedData; ///< JSON with "orderId", "productId", "purchaseTime" and "developerPayload".
    std::string signature;
};

} // namespace rollgrave::host
