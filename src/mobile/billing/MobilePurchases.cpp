/*
 * Takes purchases from the store's events to the player's account, one at a time. Records come in
 * through onProductInfo and onPurchased, pass enqueue, which drops unbought and already known
 * ones, and wait in queue_ until processQueue finds the catalogue complete and the game entered.
 * verify and credit then each wait for a server's answer; a good one leads on to complete and
 * finish, a refusal straight to finish. inFlight_ is held from processQueue to finish, which
 * starts the next record. onPreloaderStarted has to run first, since it sets store_, and a null
 * store_ turns most of the work off.
 */
#include "mobile/billing/MobilePurchases.h"

#include "core/analytics/ServerLogs.h"
#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "extensions/published/StoreExtension.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/analytics/MobileAnalytics.h"
#include "mobile/billing/MobileInAppProducts.h"
#include "mobile/system/MobileSystemUtils.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

using extensions::StoreExtension;
using MobileSystemSettingsKeys::PURCHASE_EXTRA;

/// Between silencing the game and opening the store, in seconds.
constexpr double STORE_SOUND_DELAY = 0.2;

std::string developerPayload() {
    return toJson(Value::object({{"uid", core::Game::getUser().getUid()}}));
}

// Sends nothing for a record without an order text, which is the case on iOS.
void reportOrder(void (*send)(const Value&), const PurchaseRecord& record) {
    if (const std::optional<std::string> order = record.orderText()) {
        send(Value::object({{"val", *order}}));
    }
}

void logUnreadableRecord(const std::exception& error) {
    core::logE("ERROR Parse PurchaseSuccessfull Data", error);
}

bool isApproval(const Value& data) {
    // An answer that cannot be read leaves this value empty, and the test below then judges it
    // like any other.
    Value answer;
    try {
        answer = model::AMF::read(data);
    } catch (const std::exception&) {
        core::logW("Error from server when check payment");
    }
    // Both conditions must hold: rs 1 without an error approves, while rs 0, or rs 1 beside an
    // error, refuses.
    const bool approved = answer["error"].isNone() && answer["rs"].toInt() != 0;
    if (!approved) {
        core::logW("Server check payment error rs = " + answer["rs"].toText());
    }
    return approved;
}

// The counterpart of openStore, called on success and failure alike, or the busy overlay would
// stay up. Hiding goes through runWhenActive just as showing does, as the app may still be behind
// the store's screen.
void leaveStore() {
    Mobile::endSystemScreen();
    runtime().runWhenActive([] { GameScreens::get().hideBusyOverlay(); });
}

} // namespace

void MobilePurchases::onPreloaderStarted() {
    store_ = core::BUILD_LOCAL() ? nullptr : Mobile::getAne<StoreExtension>(MobileAnesType::IN_APP_PURCHASE);
    if (!store_) {
        return;
    }
    // Ties a store event to a member function that takes the event's data as text.
    const auto hear = [this](std::string_view type, void (MobilePurchases::*handler)(const std::string&)) {
        scope_.listen(*store_, type, [this, handler](Event& event) { (this->*handler)(event.data().textOr()); });
    };
    hear(StoreExtension::PRODUCT_INFO_RECEIVED, &MobilePurchases::onProductInfo);
    hear(StoreExtension::PURCHASE_SUCCESSFULL, &MobilePurchases::onPurchased);
    hear(StoreExtension::PURCHASE_ERROR, &MobilePurchases::onPurchaseError);
    scope_.listen(*store_, StoreExtension::PRODUCT_INFO_ERROR, [this](Event& event) {
        core::logW("product info error " + event.data().textOr());
        failProductRequest();
        processQueue();
    });
    scope_.listen(*store_, StoreExtension::RESTORE_INFO_RECEIVED, [] { core::log("restore info received"); });
    // Comes after the listeners, so that nothing the store reports during its start is missed.
    store_->init(Mobile::getParams().get(MobileParamsType::GOOGLE_PLAY_PUBLIC_KEY).textOr(), true);
}

// Records that arrived before the game was entered are still in queue_, because processQueue
// turned them away; this is their next chance.
void MobilePurchases::onGameStart() {
    if (store_) {
        processQueue();
    }
}

void MobilePurchases::getProductInfo(const std::vector<std::string>& productIds, DetailsCallback onSuccess,
                                     Callback onError) {
    if (!store_) {
        model::notify(onError);
        return;
    }
    // Ends a request that is still waiting before its callbacks are overwritten, otherwise its
    // caller would never hear back.
    failProductRequest();
    productRequest_ = {std::move(onSuccess), std::move(onError)};
    store_->getProductsInfo(productIds, {});
}

void MobilePurchases::failProductRequest() {
    // The request is emptied before the callback runs, so a callback that asks for products again
    // does not have its new request wiped.
    model::notify(std::exchange(productRequest_, {}).onError);
}

void MobilePurchases::onProductInfo(const std::string& payload) {
    core::log("product info received");
    const DetailsCallback onSuccess = std::exchange(productRequest_, {}).onSuccess;
    if (!onSuccess) {
        return;
    }
    // The sign is replaced in the raw text, before parsing, so a price of "99 ₽" reaches the
    // callback as "99 RUB". Text that is no JSON becomes an empty value, and the waiting callback
    // still runs.
    const Value answer = tryParseJson(replaceAll(payload, "₽", "RUB")).value_or(Value());
    // Every one, in the store's order: a store may hold several of one product.
    for (const auto& [index, data] : answer["purchases"]) {
        if (!data.empty()) {
            enqueue(PurchaseRecord(data));
        }
    }
    if (const Value& price = answer["details"][MobileInAppProducts::BANK_ITEM_ID_PREFIX() + "price"]; price.truthy()) {
        model::Queries::setPriceMobile(price);
    }
    // Runs before processQueue because the callback may complete the catalogue, without which the
    // purchases queued above cannot start.
    onSuccess(answer["details"]);
    processQueue();
}

// The callback is kept by product id and only in the branches that go on to buy. A refused attempt
// therefore leaves the callback of an earlier purchase of the same product in place. A local build
// skips the store and feeds a test record into onPurchased, so it takes the same way as a real
// one.
void MobilePurchases::makePurchase(const MobileInAppProductPtr& product, Callback onCredited, Value reference) {
    refData_ = std::move(reference);
    core::log("makePurchase ");
    if (!product) {
        core::logE("Purchased Product is Null");
    } else if (core::BUILD_LOCAL()) {
        successCallbacks_[product->productId()] = std::move(onCredited);
        onPurchased(toJson(PurchaseRecord::ofTest(product->productId(), developerPayload()).source()));
    } else if (store_ && !product->isAvalible()) {
        core::logE("makePurchase Error: Prev purchase not completed");
        GameScreens::get().showWarning(core::tr("attention"), core::tr("purchase_not_completed"));
    } else if (store_) {
        successCallbacks_[product->productId()] = std::move(onCredited);
        openStore(product->productId());
    }
}

void MobilePurchases::openStore(const std::string& productId) {
    runtime().runWhenActive([] { GameScreens::get().showBusyOverlay(); });
    if (core::BUILD_IOS()) {
        // Saved before the store opens, because an iOS record has no order id and verify logs this
        // setting in its place.
        Mobile::getSystemUtils().saveSettings(PURCHASE_EXTRA, developerPayload());
    }
    Mobile::expectSystemScreen(Mobile::SelfExit::Disarmed);
    // The product id is captured by value: the caller's string may be gone by the time the delay
    // is over.
    scope_.delayedCall(STORE_SOUND_DELAY, [this, productId] {
        // Again, because the player may have been away and back since.
        Mobile::expectSystemScreen(Mobile::SelfExit::Disarmed);
        store_->makePurchase(productId, developerPayload());
    });
}

void MobilePurchases::onPurchased(const std::string& payload) {
    core::log("on purchase successfull");
    // Done before parsing, so that the overlay goes away for an unreadable payload too.
    leaveStore();
    try {
        enqueue(PurchaseRecord(parseJson(payload)));
    } catch (const FormatError& error) {
        logUnreadableRecord(error);
    }
    processQueue();
}

void MobilePurchases::onPurchaseError(const std::string& reason) {
    core::logW("purchase error: " + reason);
    // lastOrderId_ is what verify saw last, not necessarily the purchase that failed. Reason
    // "cancelled" after order A1 is sent as "cancelled; last orderId = A1".
    core::ServerLogs::paymentErrorFromAne(Value::object({{"val", reason + "; last orderId = " + lastOrderId_}}));
    leaveStore();
}

void MobilePurchases::enqueue(PurchaseRecord record) {
    // The store reports it again once it is bought.
    if (!record.isBought()) {
        core::logW("purchase not bought yet");
        return;
    }
    // insert reports false for an identity already present, so a purchase that comes through both
    // onPurchased and onProductInfo is queued once.
    if (known_.insert(record.identity()).second) {
        queue_.push_back(std::move(record));
    }
}

void MobilePurchases::processQueue() {
    // checkInited also starts the catalogue request if none has run, so this call can bring about
    // the event that later resumes the queue.
    if (inFlight_ || !Mobile::getInAppProducts().checkInited() || !isGameEntered()) {
        return;
    }
    // One at a time, so that the purchases are credited in the order in which they were made.
    while (!inFlight_ && !queue_.empty()) {
        const PurchaseRecord record = std::move(queue_.front());
        queue_.erase(queue_.begin());
        inFlight_ = true;
        try {
            verify(record);
        } catch (const FormatError& error) {
            // No query is under way for a record that threw, so nothing would call finish. Without
            // this reset the queue would stand still; with it the loop goes on to the next record.
            inFlight_ = false;
            logUnreadableRecord(error);
        }
    }
}

// A refused record is not queued again here. Forgetting its identity lets enqueue accept it when
// the store reports it anew. inFlight_ must be cleared before processQueue, which returns at once
// while it is set.
void MobilePurchases::finish(const PurchaseRecord& record, bool credited) {
    if (!credited) {
        forget(record);
    }
    inFlight_ = false;
    processQueue();
}

void MobilePurchases::verify(const PurchaseRecord& record) {
    core::log("purchase info ");
    // orderId throws for signed data that is no JSON. That happens before anything is sent, and
    // processQueue catches it.
    if (const std::optional<std::string> orderId = record.orderId()) {
        lastOrderId_ = *orderId;
    } else {
        // plain: what an iOS build has
        core::log("extra = " + Mobile::getSystemUtils().getSettings(PURCHASE_EXTRA).value_or("null"));
    }
    reportOrder(core::ServerLogs::paymentBefore, record);
    core::log("paymentBefore");
    // The record is copied into the callbacks, as the one in processQueue is gone when the answer
    // arrives.
    const auto onAnswer = [this, record](const Value& data) {
        isApproval(data) ? credit(record) : finish(record, false);
    };
    model::Queries::checkPayment(record.sign(), record.data(), refData_, scope_.guard(onAnswer),
                                 scope_.guard([this, record] { finish(record, false); }));
}

void MobilePurchases::credit(const PurchaseRecord& record) {
    const auto onAnswer = [this, record](const Value& data) {
        const Value error = model::AMF::read(data)["error"];
        if (error.isNone()) {
            reportOrder(core::ServerLogs::paymentGotGoodAnswerFromServer, record);
            complete(record);
            finish(record, true);
        } else {
            reportOrder(core::ServerLogs::paymentGotBadAnswerFromServer, record);
            core::logW("Purchase server sended error: " + error.toText());
            finish(record, false);
        }
    };
    const MobileInAppProductPtr product = Mobile::getInAppProducts().getProduct(record.productId());
    // The catalogue may lack the product, for instance one no longer sold; the purchase is then
    // credited with null product data.
    const Value productData = product ? Value(toJson(product->source())) : nullptr;
    model::Queries::paymentMobile(record.sign(), record.data(), refData_, productData, scope_.guard(onAnswer),
                                  scope_.guard([this, record] { finish(record, false); }));
}

// Runs only after the server has credited the goods, since removing the purchase from the store's
// queue gives up the chance of having it offered again.
void MobilePurchases::complete(const PurchaseRecord& record) {
    core::log("Purchase server sended OK");
    core::log("tryPurchaseProcessing ");
    if (store_) {
        store_->removePurchaseFromQueue(record.productId(), record.receipt());
    } else {
        // Test purchases made in the same second look alike.
        forget(record);
    }
    // The entry is emptied before the callback runs, so it runs once, and a callback that buys the
    // same product again can store a new one. A purchase left from an earlier run finds no
    // callback here.
    model::notify(std::exchange(successCallbacks_[record.productId()], nullptr));

    const Value params = Value::object({{"lvl", core::Game::getUser().getLevel()}, {"ref", refData_["bk_ref"]}});
    Mobile::getAnalytics().onOrder(record.source(), params);
    if (const MobileInAppProductPtr product = Mobile::getInAppProducts().getProduct(record.productId())) {
        Mobile::getAnalytics().onBuySuccess(*product);
    }
}

} // namespace rollgrave::mobile
