/*
 * Fills in who is asking and signs the result. Identity goes in first, because the signature is
 * worked out over the arguments present at that moment; one added or changed later would not be
 * covered.
 */
#include "social/transport/ServiceProvider.h"

#include "engine/runtime/Runtime.h"
#include "social/Utils.h"

namespace rollgrave::social {

namespace {

constexpr int LARGEST_NONCE = 99'999'999;

} // namespace

ServiceProvider::ServiceProvider(std::string domain, std::string mainEntryPoint,
                                 std::shared_ptr<const IAdapter> adapter, std::string secret, int idleTimeout,
                                 int badInternetTimeout)
    : AbstractServiceProvider(std::move(domain), std::move(mainEntryPoint), idleTimeout, badInternetTimeout),
      adapter_(std::move(adapter)), secret_(std::move(secret)) {}

void ServiceProvider::addDefaultArguments(Value& getArgs) {
    // The server's own identity wins over the adapter's, and uid and key come from the same pair.
    // With neither, the query is only signed.
    if (!adapter_->serverUid().empty()) {
        getArgs.set("uid", adapter_->serverUid()).set("auth_key", adapter_->serverAuthKey());
    } else if (!adapter_->uid().empty()) {
        getArgs.set("uid", adapter_->uid()).set("auth_key", adapter_->authKey());
    }
    addSignature(getArgs);
}

void ServiceProvider::addSignature(Value& getArgs) {
    // Not from the game's own source: the network's timing must not change how a seeded game goes.
    getArgs.set("rnd", runtime().cosmeticRandom().integer(0, LARGEST_NONCE));
    // A query sent again still carries its last signature, which must not be signed along with the
    // rest.
    getArgs.erase("sig");
    getArgs.set("sig", Utils::generateSignature(getArgs, secret_));
}

} // namespace rollgrave::social
