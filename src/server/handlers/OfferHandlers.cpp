#include "server/handlers/OfferHandlers.h"

#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "model/ports/Store.h"
#include "model/protocol/PurchaseData.h"
#include "model/user/UserData.h"
#include "model/user/offers/UserOfferBankPosition.h"
#include "server/rules/BankRules.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"
#include "server/rules/OfferKeys.h"
#include "server/rules/ProgressRules.h"
#include "server/state/DataName.h"

#include <optional>
#include <utility>

namespace rollgrave::server {
namespace {

/// False when the order was noted before. The game may end between crediting an order and consuming it, and then the
/// store presents it again, at any later start and as often as its consume fails: so every note is kept, and it is
/// stored in the same write as the goods. Notes of earlier versions are digests of the purchase's text, or of that text
/// after "text ", and still count.
bool noteOrder(Transaction& action, const std::string& purchaseData) {
    Value& stored = action.state().getClientData().edit(DataName::PAID_ORDERS);
    const std::string orders = stored.truthy() ? stored.toText() : std::string();
    const std::vector<std::string> notes = split(orders, "|");
    const std::string order = md5Hex(model::PurchaseData::identity(purchaseData).value_or(purchaseData));
    for (const std::string& note : {order, md5Hex(purchaseData), md5Hex("text " + purchaseData)}) {
        if (std::ranges::count(notes, note) > 0) {
            return false;
        }
    }
    stored = orders.empty() ? order : order + "|" + orders;
    return true;
}

/// None for a product that the store does not know.
std::optional<std::string> bankIdOfProduct(const std::string& productId) {
    model::Store& store = model::Store::get();
    if (!store.getProduct(productId)) {
        return std::nullopt;
    }
    const std::string prefix = store.bankPrefix();
    return productId.starts_with(prefix) ? productId.substr(prefix.size()) : productId;
}

void closeOffersSelling(Transaction& action, const model::UserBankItem& position) {
    for (const auto* type : {&model::UserOfferType::UNIVERSAL, &model::UserOfferType::UNIVERSAL_2}) {
        const auto offer = clientUser()->getOffers().getByType<model::UserOfferBankPositionAbstract>(*type);
        if (offer && offer->getBankItem() && offer->getBankItem()->getId() == position.getId()) {
            OfferKeys(action, offer->getId()).set("ttl", OfferKeys::NEVER).set("tm", 1).set("id", 0);
        }
    }
}

void grantPosition(Transaction& action, const model::UserBankItem& position) {
    if (position.isSubscription()) {
        action.state().getUser().set("sub", position.getId()).set("sub_time", action.now()).set("sub_days", 0);
        checkBank(action);
        if (Value* bank = action.state().getUser().find("bank")) {
            action.answer().getUser().set("bank", std::move(*bank));
        }
        action.state().forgetCopiesOfTheDesign();
        return;
    }
    dropForPayment(action, position.getBuyDrop());
    if (const model::Item* item = position.getBuyItem()) {
        giveItem(action, item, position.getCount());
        Value payment = Value::array();
        payment.set(item->getId(), position.getCount());
        action.answer().root().set("payment", std::move(payment));
    }
}

void recordPayment(Transaction& action, const model::UserBankItem& position) {
    Value& answered = action.answer().getUser();
    // Each field is set from what it held, in the player and in the answer. One that holds the figure already, as a
    // whole number, is left as it is, so that the copy of the player that the next action works on has nothing of it
    // to bring up to date: "tpay" after a purchase in the same second, "pay_weight_max" after a lighter position.
    const auto record = [&action, &answered](std::string_view field, auto change) {
        const Value& held = action.user()[field];
        Value figure(change(held));
        if (held.type() != Value::Type::Int || held != figure) {
            action.state().editUserMember(field) = figure;
        }
        answered.set(field, std::move(figure));
    };
    record("tpay", [&action](const Value&) { return action.now(); });
    if (const Value& row = design().getBankRow(position.getId()); row.truthy()) {
        const int weight = row["weight"].toInt();
        record("pay_weight_max", [weight](const Value& most) { return std::max(most.toInt(), weight); });
        record("pay_weight_sum", [weight](const Value& sum) { return sum.toInt64() + weight; });
    }
}

} // namespace

Value Payment::request(Transaction& action) {
    const Bytes& body = action.arguments().postArgs.bytes();
    const std::optional<Value> post = tryDecodeAmf3(body);
    const std::string data = post ? (*post)["data"].textOr() : std::string();
    const std::optional<Value> purchase = model::PurchaseData::parse(data);
    if (!purchase) {
        return addError(DataError::PAYMENT_PARSE, asText(body));
    }
    const bool skipsStore = clientUser() && clientUser()->isBankTester();
    const std::optional<std::string> bankId = skipsStore ? data : bankIdOfProduct(purchase->get("productId").textOr());
    if (!bankId) {
        return addError(DataError::PAYMENT_PRODUCT);
    }
    const model::UserBankItemPtr position = clientUser() ? clientUser()->getBank().getById(*bankId) : nullptr;
    if (!position) {
        return addError(DataError::USER_BANK_ITEM);
    }

    if (!model::PurchaseData::isBought(*purchase)) {
        return addError(DataError::NOT_BOUGHT);
    }
    if (!skipsStore && !noteOrder(action, data)) {
        return action.commit();
    }

    const model::Item* noAds = design().getItems().getNoAdItem();
    const int noAdsBefore = getItemCount(action, noAds);
    closeOffersSelling(action, *position);
    grantPosition(action, *position);
    if (getItemCount(action, noAds) > noAdsBefore) {
        checkAdverts(action);
    }
    recordPayment(action, *position);
    action.answer().root().set("pos_icon", position->getIconName());
    // The refusal is made only when it is given.
    if (std::optional<Value> answer = action.commitDurably()) {
        return std::move(*answer);
    }
    return addError(DataError::NOT_SAVED);
}

Value OfferEnter::request(Transaction& action) {
    const model::Offer* offer = design().getOffers().getById(action.intParam("id"));
    if (!offer) {
        return addError(DataError::INVALID_OFFER);
    }
    const std::int64_t end = action.now() + offer->getData()["duration"].toInt();
    OfferKeys(action, offer->getId()).set("id", 1).set("enter", 1).set("tm", end);
    return commitSuccess(action);
}

Value OfferReward::request(Transaction& action) {
    OfferKeys keys(action, action.intParam("id"));
    if (keys.isCollected()) {
        return addError(DataError::ALREADY_REWARDED);
    }
    if (!keys.get("rwrd").isText()) {
        return addError(DataError::INVALID_OFFER);
    }
    dropItems(action, model::Items::parseItemCount(keys.get("rwrd").toText()));
    keys.set("id", 0).set("rwrd", model::Offer::REWARD_TAKEN);
    return commitSuccess(action);
}

} // namespace rollgrave::server
