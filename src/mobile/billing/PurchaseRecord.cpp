/*
 * Reads the store's JSON record in the two shapes that the platforms give it. On iOS the whole
 * record is the data to verify, without signature or order id; elsewhere these come from the
 * signed data and signature inside "receipt". ofTest builds the second shape, so that test
 * purchases can go through the same methods.
 */
#include "mobile/billing/PurchaseRecord.h"

#include "core/GameTimer.h"
#include "core/settings/BuildSettings.h"
#include "engine/base/Json.h"
#include "mobile/Mobile.h"
#include "model/protocol/PurchaseData.h"

namespace rollgrave::mobile {

PurchaseRecord PurchaseRecord::ofTest(const std::string& productId, const std::string& developerPayload) {
    // purchaseTime is what tells two test purchases of one product apart. The object is stored as
    // JSON text below because data() reads signedData as text.
    const Value signedData = Value::object({{"packageName", Mobile::getParams().get(MobileParamsType::STORE_APP_ID)},
                                            {"productId", productId},
                                            {"purchaseTime", core::GameTimer::get() * 1000},
                                            {"purchaseState", 0},
                                            {"purchaseToken", ""}});
    return PurchaseRecord(
        Value::object({{"productId", productId},
                       {"appStoreReceiptURL", ""},
                       {"receiptBase64", ""},
                       {"receipt", Value::object({{"signature", ""}, {"signedData", toJson(signedData)}})},
                       {"extra", developerPayload}}));
}

std::string PurchaseRecord::receipt() const {
    const Value& receipt = record_["receipt"];
    // Text is returned as it is, since toJson would put quotes around it.
    return receipt.isText() ? receipt.toText() : toJson(receipt);
}

std::string PurchaseRecord::identity() const {
    // Without an identity of its own a record is known by its whole data, so only an exact repeat
    // counts as the same purchase.
    return model::PurchaseData::identity(data()).value_or(data());
}

bool PurchaseRecord::isBought() const {
    return model::PurchaseData::isBought(model::PurchaseData::parse(data()).value_or(Value()));
}

std::optional<std::string> PurchaseRecord::sign() const {
    return core::BUILD_IOS() ? std::nullopt : record_["receipt"]["signature"].toOptionalText();
}

std::string PurchaseRecord::data() const {
    // The signed text is passed on untouched: a signature covers the exact characters, and parsing
    // and writing it again could change them.
    return core::BUILD_IOS() ? toJson(record_) : record_["receipt"]["signedData"].textOr();
}

std::optional<std::string> PurchaseRecord::orderId() const {
    if (core::BUILD_IOS()) {
        return std::nullopt;
    }
    // Signed data without an order id gives "test", as a record from ofTest does.
    return parseJson(data(), LongWholeNumbers::Written)["orderId"].textOr("test");
}

std::optional<std::string> PurchaseRecord::orderText() const {
    const std::optional<std::string> id = orderId();
    // Order A1 with the extra text x becomes "A1; extra=x".
    return id ? std::optional(*id + "; extra=" + record_["extra"].toText()) : std::nullopt;
}

} // namespace rollgrave::mobile
