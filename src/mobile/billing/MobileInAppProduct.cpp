/*
 * Reads a store record on demand and links it to a position of the player's bank. The bank id is
 * worked out once, in the constructor, while the numeric price is computed at each call and the
 * formatted one is cached.
 */
#include "mobile/billing/MobileInAppProduct.h"

#include "core/util/Utils.h"
#include "engine/base/Text.h"
#include "mobile/Player.h"
#include "mobile/billing/MobileInAppProducts.h"

namespace rollgrave::mobile {
namespace {

// An amount of 1,990,000 micros is a price of 1.99.
constexpr double MICROS_PER_UNIT = 1'000'000;

} // namespace

MobileInAppProductPtr MobileInAppProduct::ofDataObject(const Value& data) {
    return data["productId"].isNone() ? nullptr : std::make_shared<MobileInAppProduct>(data);
}

MobileInAppProduct::MobileInAppProduct(Value data) : source_(std::move(data)) {
    const std::string prefix = MobileInAppProducts::BANK_ITEM_ID_PREFIX();
    // Without a prefix the whole product id is the bank id. Otherwise the text after the prefix is
    // taken: "shop.gold2" with prefix "shop." splits into "" and "gold2". An id that lacks the
    // prefix gives one piece and leaves the bank id unset.
    if (prefix.empty()) {
        bankId_ = productId();
    } else if (const std::vector<std::string> pieces = split(productId(), prefix); pieces.size() > 1) {
        bankId_ = pieces[1];
    }
}

double MobileInAppProduct::value() const {
    // Tries micros, then "value", then the number in the price text; 0 and NaN count as not
    // stated. A local test product with value "3.99" and price "0.99" is therefore worth 3.99.
    const Value& micros = source_["price_amount_micros"];
    const double stated = micros.truthy() ? micros.toNumber() / MICROS_PER_UNIT : source_["value"].toNumber();
    return stated != 0 && !std::isnan(stated) ? stated : core::Utils::getNumberFromString(price(), true);
}

const std::string& MobileInAppProduct::getFormattedPrice() const {
    // The first call fixes the text: if no presenter or currency code is there at that moment, the
    // store's own text stays.
    if (!formattedPrice_) {
        const model::Presenter* presenter = port<model::Presenter>();
        const std::string currency = priceCurrencyCode();
        formattedPrice_ =
            presenter && !currency.empty() ? presenter->currencyText(value(), currency, 1, true) : price();
    }
    return *formattedPrice_;
}

model::UserBankItemPtr MobileInAppProduct::userBankItem() const {
    return bankId_ && currentUser() ? currentUser()->getBank().getById(*bankId_) : nullptr;
}

void MobileInAppProduct::setAvalible(bool available) {
    available_ = available;
    // Dispatched even if the flag keeps its value.
    dispatchEvent(MobileInAppProductEvent::ofProductForAvalibleChanged(*this));
}

} // namespace rollgrave::mobile
