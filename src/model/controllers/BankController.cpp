/*
 * Opens the bank windows and takes a purchase along one of three routes: the portal's payment on
 * non-mobile builds, a direct server query for bank testers, or the phone's store. onBuy first
 * saves where the player decided to buy, then picks the route. The show methods keep the function
 * that hides the window they opened, and a completed store or portal payment calls it before the
 * caller's onComplete. Portal payments run one at a time, guarded by portalPaymentOpen_.
 */
#include "model/controllers/BankController.h"

#include "core/Game.h"
#include "core/Viral.h"
#include "core/log/Log.h"
#include "core/log/ObjectLog.h"
#include "core/ports/ScreensPort.h"
#include "core/settings/BuildSettings.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "model/ports/Store.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/actions/PaymentActions.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

/// Where in the game the player decided to buy.
Value purchaseReference() {
    Value reference = Value::object();
    // This key is left out when no window is known, while the other keys are set in any case.
    if (const std::string window = core::Game::getLastWin(); !window.empty()) {
        reference.set("bk_ref", window);
    }
    const int levelId = core::ScreensPort::get().currentLevelId();
    // Level 0 means that no level is current, and is sent as empty text.
    reference.set("bk_lvl", levelId != 0 ? Value(levelId) : Value(""));
    reference.set("bk_loc", "").set("bk_act", "").set("bk_usr_lvl", core::Game::getUser().getLevel());
    return reference;
}

/// The amount in the unit that the portal charges in.
int portalAmount(const UserBankItem& position) {
    // The network decides both the price and its unit.
    const std::string network = social::Social::network();
    if (network == "fb") {
        return position.getFullMoney();
    }
    // For these two the price goes in hundredths. Rounding matters because 4.35 * 100 comes out
    // just below 435 in floating point, and cutting it would charge 434.
    return network == "dg" || network == "yh" ? roundToInt(position.getSnMoney() * 100)
                                              : wrapToInt(position.getSnMoney());
}

// Payment and subscription commands take the same constructor arguments, so only the type differs
// between the two orders.
template <typename Command>
social::SocialActionPtr portalOrder(const UserBankItem& position) {
    return std::make_shared<Command>(position.getName(), position.getDescription(), position.getId(),
                                     portalAmount(position), "1");
}

} // namespace

void BankController::showBank(bool queue) {
    // Replaces the function kept from an earlier window, so a payment hides the window opened
    // last.
    hideLastWindow_ = Windows::get().showBank(queue);
}

void BankController::showSubscription(bool queue) {
    hideLastWindow_ = Windows::get().showSubscription(queue);
}

void BankController::noAdWindow() {
    Windows::get().showNoAd();
}

void BankController::onBuy(const UserBankItem& position, Callback onComplete, Callback onFail) {
    UserData& user = core::Game::getUser();
    const Value reference = purchaseReference();
    core::log("save ref for bank");
    core::ObjectLog::of(reference);
    // Saved before the routes part, so the reference is stored whichever one is taken.
    user.getSettings().saveData(reference);

    if (!core::BUILD_MOBILE()) {
        buyFromPortal(position, std::move(onComplete), std::move(onFail));
    } else if (user.isBankTester()) {
        // A tester's purchase skips the store and goes straight to the server, with empty text and
        // empty objects beside the position's id.
        Queries::paymentMobile("", position.getId(), Value::object(), Value::object(),
                               AMF::readThen(std::move(onComplete)));
    } else {
        buyFromStore(position, reference, std::move(onComplete), onFail);
    }
}

std::string BankController::getItemsToRef(const std::vector<const Item*>& items) {
    std::vector<std::string> modelIds;
    // Calls getModelId on each pointer, so the list must hold no nulls. Ids "12" and "40" give
    // "12_40".
    std::ranges::transform(items, std::back_inserter(modelIds), &Item::getModelId);
    return join(modelIds, "_");
}

void BankController::buyFromStore(const UserBankItem& position, const Value& reference, Callback onComplete,
                                  const Callback& onFail) {
    Store& store = Store::get();
    const std::string productId = position.getProductId();
    // An id that the store does not list is refused before any purchase starts, and onFail runs
    // within this call.
    if (!store.getProduct(productId)) {
        core::logE("ERROR : no MobileInAppProduct " + productId);
        notify(onFail);
        return;
    }
    // Captures this, so the controller has to live until the store calls back.
    const auto onCredited = [this, onComplete = std::move(onComplete)] {
        notify(hideLastWindow_);
        notify(onComplete);
    };
    store.makePurchase(productId, onCredited, reference);
}

void BankController::buyFromPortal(const UserBankItem& position, Callback onComplete, Callback onFail) {
    // The exchange marks a payment as open and returns the old state, so a second click during a
    // payment starts nothing.
    if (std::exchange(portalPaymentOpen_, true)) {
        return;
    }
    core::Viral::normalDisplayState();
    core::log(fmt::format("try to exchange from {} voices to money{}; id = {}", position.getSnMoney(),
                          position.getFullMoney(), position.getId()));

    const auto onPaid = [this, onComplete = std::move(onComplete)](const social::SocialResult& answer) {
        // Cleared before the callbacks run, so onComplete may itself start another purchase.
        portalPaymentOpen_ = false;
        core::log("get bank data " + answer.value().toText());
        if (answer.truthy()) {
            notify(hideLastWindow_);
            Queries::online(true);
            notify(onComplete);
        }
    };
    const auto onCancelled = [this, onFail = std::move(onFail)](const social::SocialError& error) {
        core::logW(error.toString(), "cancel payment");
        // A refusal or cancellation has to clear the flag too, or further portal purchases would
        // be ignored.
        portalPaymentOpen_ = false;
        notify(onFail);
    };
    // Both commands answer through the same two handlers, so a subscription ends exactly as a
    // single payment does.
    social::Social::request(position.isSubscription() ? portalOrder<social::Subscription>(position)
                                                      : portalOrder<social::Payment>(position),
                            onPaid, onCancelled);
}

} // namespace rollgrave::model
