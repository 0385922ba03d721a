/*
 * Turns store commands into requests to the helper program and its replies into command results.
 * The store commands go through bridge(), which makes the one websocket client on first use, and
 * then through answerFromStore(), where a small function per command decides what counts as
 * success. Sharing and the SDK's start-up go to Facebook instead. getCurrency() uses the same
 * bridge but settles a promise of its own, and also updates the currency that the adapter keeps.
 */
#include "social/adapters/stores/WNDSAdapterDual.h"

#include "core/settings/BuildConfig.h"
#include "social/adapter/actions/PaymentActions.h"

namespace rollgrave::social {

namespace {

/// Completes the command with what `resultOf` makes of the helper's reply, and fails it where that is none.
void answerFromStore(const Promise& request, const SocialActionWrapper& wrapper, std::string operation,
                     std::optional<Value> (*resultOf)(const WNDSPacket&)) {
    // The wrapper and the operation are captured by value, since the reply may come long after
    // this function has returned.
    request.then([wrapper, operation = std::move(operation), resultOf](const Value& members) {
        // None is what the client resolves with when it has no socket to send on.
        if (members.isNone()) {
            return wrapper.onError(SocialError(operation + " failed", "no data"));
        }
        const WNDSPacket reply(members);
        // The optional, not the value inside it, tells success from failure. A reply with code 2
        // yields none here, so the command fails with "Payment Not Purchased" and a text that
        // starts with "2 ".
        if (const std::optional<Value> result = resultOf(reply)) {
            wrapper.onComplete(*result);
        } else {
            wrapper.onError(SocialError(reply.getCodeDescription(), fmt::format("{} {}", reply.code(), reply.error())));
        }
    });
}

std::optional<Value> onlyIf(bool succeeded, const Value& result) {
    return succeeded ? std::optional(result) : std::nullopt;
}

} // namespace

WNDSAdapterDual::WNDSAdapterDual(EventDispatcher& root, const Value& startParameters)
    : DesktopStoreAdapter(root, startParameters, Networks::WINDOWS_STORE,
                          linkArguments(Networks::WINDOWS_STORE, startParameters), "FB: ") {}

void WNDSAdapterDual::initSdk(const Reply& reply) {
    facebook().init(parameter("app_id_fb"), reply.success, reply.failure);
}

void WNDSAdapterDual::viralGraph(const SocialActionWrapper& wrapper) {
    facebook().share(storyUrl(wrapper), [wrapper](const Value&) { wrapper.onComplete(Value::object()); });
}

WNDSWebsocketClient& WNDSAdapterDual::bridge() {
    // The client hands its own address to the socket's callbacks, so it is built in place and
    // stays there. Its constructor connects at once, hence the wait until it is needed.
    if (!websocket_) {
        websocket_.emplace(Value(core::BuildConfig::current().get("windowsStore.port")).toInt());
    }
    return *websocket_;
}

void WNDSAdapterDual::buy(const SocialActionWrapper& wrapper, const std::string& pid, const std::string& storeCode) {
    answerFromStore(bridge().makePayment(pid, storeCode), wrapper, "payment", [](const WNDSPacket& reply) {
        // Code 1, already purchased, completes the command just as code 0 does.
        return onlyIf(reply.isSuccess() || reply.isAlreadyPurchased(), reply.members());
    });
}

void WNDSAdapterDual::wndsProductInfo(const SocialActionWrapper& wrapper) {
    answerFromStore(bridge().getProductInfo(wrapper.action<WNDSProductInfo>().skus), wrapper, "wndsProductInfo",
                    [](const WNDSPacket& reply) { return onlyIf(reply.isSuccess(), reply.getNeedSkus()); });
}

void WNDSAdapterDual::wndsConsume(const SocialActionWrapper& wrapper) {
    const WNDSConsume& command = wrapper.action<WNDSConsume>();
    answerFromStore(bridge().consume(command.sku, command.orderId), wrapper, "wndsConsume",
                    [](const WNDSPacket& reply) { return onlyIf(reply.isSuccess(), true); });
}

Promise WNDSAdapterDual::getCurrency() {
    const Deferred known;
    bridge().getCurrency().then(scope().guard([this, known](const Value& members) {
        const WNDSPacket reply(members);
        // A reply that failed the signature check may still name a currency, so the code is looked
        // at before the name is read.
        const bool isGenuine = reply.code() != WNDSPacket::PAYMENT_SIGNERROR;
        const std::optional<std::string> name = isGenuine ? reply.getCurrency() : std::nullopt;
        if (name) {
            // The store names no rate: its prices are in its own currency already.
            currency_ = Value::object({{"user_currency", name}, {"usd_exchange_inverse", 1}});
            if (userProfile_) {
                userProfile_->setCurrency(currency_);
            }
        }
        // Resolved in either case, so that the caller does not wait on; without a name, currency_
        // stays as it was.
        known.resolve(name);
    }));
    return known.promise();
}

} // namespace rollgrave::social
