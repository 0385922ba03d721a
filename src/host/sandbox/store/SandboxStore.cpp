#include "host/sandbox/store/SandboxStore.h"

#include "core/Game.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "host/sandbox/SandboxReceipt.h"
#include "host/sandbox/store/PurchaseSheet.h"
#include "model/ports/Store.h"
#include "model/user/UserData.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::host {
namespace {

constexpr std::int64_t MICROS_PER_CENT = 10'000;

/// Null for a product that is no bank position.
const model::BankItem* positionOf(const std::string& productId) {
    const std::string prefix = model::Store::get().bankPrefix();
    return productId.starts_with(prefix) ? model::UserBank::getPositionById(productId.substr(prefix.size())) : nullptr;
}

/// Tier n costs a cent less than n dollars.
int priceInCents(const model::BankItem& position) {
    return std::max(1, position.tier) * 100 - 1;
}

std::string priceText(const model::BankItem& position) {
    const int cents = priceInCents(position);
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

Value describeProduct(const std::string& productId, const model::BankItem& position) {
    return Value::object({{"productId", productId},
                          {"type", "inapp"},
                          {"title", productId},
                          {"description", "A sandbox product"},
                          {"price", priceText(position)},
                          {"price_amount_micros", priceInCents(position) * MICROS_PER_CENT},
                          {"price_currency_code", "USD"},
                          {"price_currency_symbol", "$"}});
}

} // namespace

void SandboxStore::getProductsInfo(const std::vector<std::string>& productIds,
                                   const std::vector<std::string>& /*subscriptionIds*/) {
    Value details = Value::object();
    for (const std::string& id : productIds) {
        if (const model::BankItem* position = positionOf(id)) {
            details.set(id, describeProduct(id, *position));
        }
    }
    const Value purchases = core::Utils::toArray(core::Utils::readAmf(FILE_NAME)["purchases"]);
    report(PRODUCT_INFO_RECEIVED, toJson(Value::object({{"details", details}, {"purchases", purchases}})));
}

void SandboxStore::makePurchase(const std::string& productId, const std::string& developerPayload) {
    const model::BankItem* position = positionOf(productId);
    if (!position || sheetOpen_ || isOwned(productId)) {
        report(PURCHASE_ERROR, !position    ? "Unknown product"
                               : sheetOpen_ ? "Another purchase is in progress"
                                            : "The item is already owned");
        return;
    }
    const auto onDecided = [=, this](bool confirmed) {
        sheetOpen_ = false;
        confirmed ? sell(productId, developerPayload) : report(PURCHASE_ERROR, "Cancelled by the user");
    };
    const model::UserBankItemPtr offered = core::Game::getUser().getBank().getById(position->id);
    create<PurchaseSheet>(offered ? offered->getName() : productId, priceText(*position), scope_.guard(onDecided))
        ->open();
    sheetOpen_ = true;
}

void SandboxStore::sell(const std::string& productId, const std::string& developerPayload) {
    Value ledger = core::Utils::readAmf(FILE_NAME);
    const std::int64_t number = ledger["orders"].toInt64() + 1;
    const std::int64_t now = runtime().host().unixMilliseconds();
    const SandboxReceipt receipt =
        SandboxReceipt::issue(fmt::format("SANDBOX.{}-{}", now, number), productId, now, developerPayload);
    const Value record =
        Value::object({{"productId", productId}, {"receipt", receipt.toValue()}, {"extra", developerPayload}});

    ledger.set("orders", number).edit("purchases").push(record);
    if (core::Utils::writeAmf(FILE_NAME, ledger)) {
        report(PURCHASE_SUCCESSFULL, toJson(record));
    } else {
        report(PURCHASE_ERROR, "The purchase could not be recorded");
    }
}

void SandboxStore::removePurchaseFromQueue(const std::string& /*productId*/, const std::string& receipt) {
    const Value consumed = tryParseJson(receipt).value_or(Value());
    Value ledger = core::Utils::readAmf(FILE_NAME);
    std::vector<Value> purchases = core::Utils::values(ledger["purchases"]);
    if (std::erase_if(purchases, [&](const Value& record) { return record["receipt"] == consumed; }) > 0) {
        core::Utils::writeAmf(FILE_NAME, ledger.set("purchases", Value::arrayOf(purchases)));
    }
}

bool SandboxStore::isOwned(const std::string& productId) {
    return std::ranges::any_of(core::Utils::values(core::Utils::readAmf(FILE_NAME)["purchases"]),
                               [&](const Value& record) { return record["productId"].textOr() == productId; });
}

void SandboxStore::report(std::string_view type, std::string payload) {
    scope_.post([this, type, payload = std::move(payload)] { dispatchEventWith(type, payload); });
}

} // namespace rollgrave::host
