#pragma once

#include "engine/base/Value.h"

namespace rollgrave::social {

/// One request to the Windows Store's helper program, or one reply.
class WNDSPacket {
public:
    enum Code {
        UNSET = -1,
        SUCCEEDED,
        PAYMENT_ALREADYPURCHASED,
        PAYMENT_NOTPURCHASED,
        PAYMENT_NETWORKERROR,
        PAYMENT_SERVERERROR,
        PAYMENT_CATCHERROR,
        PAYMENT_SIGNERROR,
    };

    /// Drops the members that are unset (none or -1), at any depth, and supplies "tm" and "otherParams" if missing.
    explicit WNDSPacket(const Value& members);
    /// From a frame's data. Logs the members that a packet does not know; none for what is no JSON object in Base64.
    static std::optional<WNDSPacket> decode(std::string_view base64);
    std::string encode() const;

    const Value& members() const { return members_; }
    std::int64_t id() const { return numberOf("id"); }
    std::int64_t code() const { return numberOf("code"); }
    std::string error() const { return members_["error"].textOr(); }
    std::string_view getCodeDescription() const;
    bool isSuccess() const { return code() == SUCCEEDED; }
    bool isAlreadyPurchased() const { return code() == PAYMENT_ALREADYPURCHASED; }

    std::optional<std::string> getSku() const { return parameter("sku").toOptionalText(); }
    std::optional<std::string> getPid() const { return parameter("pid").toOptionalText(); }
    std::optional<std::string> getCurrency() const { return parameter("currency").toOptionalText(); }
    std::optional<std::string> getOrderId() const { return parameter("order_id").toOptionalText(); }
    const Value& getNeedSkus() const { return parameter("needSkus"); }
    bool isConsumed() const { return parameter("consumed").truthy(); }
    void consume() { members_.edit("otherParams").set("consumed", true); }

    /// The signature covers the top-level texts and whole numbers, and so nothing inside "otherParams".
    bool isSignedWith(std::string_view secret) const;
    void onSignatureError();

private:
    std::int64_t numberOf(std::string_view name) const;
    const Value& parameter(std::string_view name) const { return members_["otherParams"][name]; }

    Value members_;
};

} // namespace rollgrave::social
