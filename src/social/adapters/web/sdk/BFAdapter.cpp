/*
 * Runs a portal whose player, wrapping id and product list come from an SDK and not from the start
 * parameters. start() asks for all three, and sucessCallbackHandler() takes in the answers in
 * whatever order they come, reporting readiness once the set is complete. The same handler
 * receives the outcomes of purchases, which are matched to the waiting wrappers by age alone.
 */
#include "social/adapters/web/sdk/BFAdapter.h"

#include "core/settings/BuildConfig.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"
#include "social/adapters/web/sdk/BigFishSdk.h"

namespace rollgrave::social {

namespace {

constexpr Portal BIG_FISH{.name = "BF"};

/// The uid until the SDK names the player.
constexpr std::string_view UNKNOWN_PLAYER = "1";

void logSdkError(const std::string& method, const Value& data) {
    Log::write("BF error callback : " + method);
    Log::write(method, toJson(data));
}

} // namespace

BFAdapter::BFAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, BIG_FISH, std::move(startParameters)) {
    flashVars_.set("uid", UNKNOWN_PLAYER);
    setAuthKey(core::BuildConfig::current().get("portals.bigFishAuthKey"));
    addActionsHandlers({handlerOf<Payment>(&BFAdapter::payment)});
}

void BFAdapter::start(ReadyCallback onReady) {
    auto* sdk = port<BigFishSdk>();
    if (!hasPage() || !sdk) {
        Log::write(toString() + " cannot start without its page and the SDK");
        onReady(false);
        return;
    }
    // Stored before the SDK is started, because the handler looks at onReady_ on every answer,
    // including one that comes while the requests below are still being made.
    onReady_ = std::move(onReady);
    // The guard ties the handler to this adapter's scope, since the SDK keeps its handlers for the
    // whole run.
    sdk->start(scope().guard(std::bind_front(&BFAdapter::sucessCallbackHandler, this)), logSdkError);
    sdk->getProducts();
    sdk->getWrappingID();
    sdk->getUserInfo();
}

void BFAdapter::sucessCallbackHandler(const std::string& method, const Value& data) {
    Log::write("BF callback : " + method);
    if (method == "getWrappingID") {
        wrappingId_ = data["wrappingID"].textOr();
    } else if (method == "getProducts") {
        products_ = data;
    } else if (method == "getUserInfo") {
        adoptUser(data);
    } else if (method == "purchaseComplete") {
        settleOldestPurchase(true, data);
    } else if (method == "purchaseCancelled" || method == "purchaseWIndowClosed") {
        settleOldestPurchase(false, data);
    }
    // Checked after every event, as any of the three answers may be the last. The exchange empties
    // onReady_ before the call, so later events, such as a purchase outcome, cannot report
    // readiness again.
    if (onReady_ && uid() != UNKNOWN_PLAYER && !wrappingId_.empty() && products_) {
        std::exchange(onReady_, nullptr)(true);
    }
}

void BFAdapter::adoptUser(const Value& user) {
    const std::string token = user["userToken"].textOr();
    // An answer without a token, or with the token already adopted, changes nothing, so a repeated
    // answer does not call "setUID" again.
    if (token.empty() || token == uid()) {
        return;
    }
    sessInfo_ = user["sessInfo"].textOr();
    // Both values are hidden before they are stored or passed to the page, so that nothing logged
    // from here on shows them.
    hideFromLogs(token);
    hideFromLogs(sessInfo_);
    flashVars_.set("uid", token);
    Profile::Fields fields{
        .uid = token, .fname = user["userName"].textOr(), .photo = webAddressIn(flashVars_["photo"])};
    completePagelessPlayer(fields);
    player_ = Profile(std::move(fields));
    callPage("setUID", {token});
}

void BFAdapter::payment(const SocialActionWrapper& wrapper) {
    const std::string& productId = wrapper.action<Payment>().pid;
    auto* sdk = port<BigFishSdk>();
    if (productId.empty() || !sdk) {
        wrapper.onError(SocialError::UnknownError("there is no such product"));
        return;
    }
    // Queued before the SDK is called, so that an outcome arriving during the call finds its
    // wrapper. An order refused above never enters the queue, where it would shift all later
    // outcomes by one.
    purchases_.push_back(wrapper);
    sdk->purchase(productId);
}

void BFAdapter::settleOldestPurchase(bool completed, Value data) {
    // An outcome with no purchase waiting is dropped. Otherwise the front one is taken: after
    // orders A and B, the first outcome settles A and the second B, whatever each outcome is.
    if (purchases_.empty()) {
        return;
    }
    // Copied and removed before the callback runs, because that may start another purchase and so
    // change the deque.
    const SocialActionWrapper purchase = purchases_.front();
    purchases_.pop_front();
    data.set("sessInfo", sessInfo_);
    if (completed) {
        purchase.onComplete(std::move(data));
    } else {
        purchase.onError(SocialError::UnknownError(std::move(data)));
    }
}

} // namespace rollgrave::social
