/*
 * Builds the purchase commands. `Payment` and `Subscription` pass their arguments to a shared
 * base, while the phone bill payment flattens a price point into fields of its own.
 */
#include "social/adapter/actions/PaymentActions.h"

namespace rollgrave::social {

// Name, description and id are adjacent texts, so a swapped pair would still compile; the
// subclasses below must keep this order.
PurchaseAction::PurchaseAction(std::string name, std::string pname, std::string pdesc, std::string pid, int amt,
                               std::string xbank, Value otherParams)
    : SocialAction(std::move(name)), pname(std::move(pname)), pdesc(std::move(pdesc)), pid(std::move(pid)), amt(amt),
      xbank(std::move(xbank)), otherParams(std::move(otherParams)) {}

Payment::Payment(std::string pname, std::string pdesc, std::string pid, int amt, std::string xbank, Value otherParams)
    : PurchaseAction("Payment", std::move(pname), std::move(pdesc), std::move(pid), amt, std::move(xbank),
                     std::move(otherParams)) {}

// Differs from `Payment` only in class and label, but handlers are picked by class, so one
// registered for `Payment` does not accept it.
Subscription::Subscription(std::string pname, std::string pdesc, std::string pid, int amt, std::string xbank,
                           Value otherParams)
    : PurchaseAction("Subscription", std::move(pname), std::move(pdesc), std::move(pid), amt, std::move(xbank),
                     std::move(otherParams)) {}

FBCreditCardPromoOffer::FBCreditCardPromoOffer(std::string pname, std::string pdesc, std::string pid)
    : SocialAction("FBCreditCardPromoOffer"), pname(std::move(pname)), pdesc(std::move(pdesc)), pid(std::move(pid)) {}

// Copies what it needs out of `pricepoint`, so the entry need not outlive the call. `amt` is
// passed separately and not derived from the price point's amounts. A position of 3 is stored as
// "m3".
FBMobilePayment::FBMobilePayment(std::string pname, std::string pdesc, const Value& pricepoint, int amt, int position,
                                 std::string currencyExchange, Value otherParams)
    : SocialAction("FBMobilePayment"), pname(std::move(pname)), pdesc(std::move(pdesc)),
      pricepointId(pricepoint["pricepoint_id"].textOr()), country(pricepoint["country"].textOr()),
      currency(pricepoint["currency"].textOr()), payerAmount(pricepoint["payer_amount"].toNumber()),
      payoutBaseAmount(pricepoint["payout_base_amount"].toNumber()), amt(amt), position("m" + std::to_string(position)),
      currencyExchange(std::move(currencyExchange)), otherParams(std::move(otherParams)) {}

} // namespace rollgrave::social
