/*
 * Sets the login rules for the desktop store builds and connects the store commands to the methods
 * that a concrete store supplies. A payment is translated here from the game's position to the
 * store's code before buy() takes over. The store's currency_ is put on the Facebook profile as
 * well as on the guest's.
 */
#include "social/adapters/stores/DesktopStoreAdapter.h"

#include "social/adapter/actions/PaymentActions.h"

namespace rollgrave::social {

DesktopStoreAdapter::DesktopStoreAdapter(EventDispatcher& root, Value startParameters, std::string_view name,
                                         Value linkArguments, std::optional<std::string_view> sdkLogPrefix)
    : FacebookSdkAdapter(root, std::move(startParameters),
                         {.name = name,
                          .manners = NetworkSession::PLAIN_MANNERS,
                          .account = {GuestAccount::Linking::EveryLoad, std::move(linkArguments)},
                          .takesStartIdentity = true,
                          .sdkLogPrefix = sdkLogPrefix,
                          .logsOutOnlyWhenLogged = true},
                         {}) {
    addActionsHandlers({
        handlerOf<Payment>(&DesktopStoreAdapter::payment),
        handlerOf<WNDSProductInfo>(&DesktopStoreAdapter::wndsProductInfo),
        handlerOf<WNDSConsume>(&DesktopStoreAdapter::wndsConsume),
    });
}

Profile DesktopStoreAdapter::profileOf(const Value& record) const {
    Profile profile = FacebookSdkAdapter::profileOf(record);
    // Replaces the currency that Facebook's record brought. currency_ is read when the profile is
    // built, so a later change does not reach profiles made before it.
    profile.setCurrency(currency_);
    return profile;
}

void DesktopStoreAdapter::keepGuestProfile(Profile guest) {
    guest.setCurrency(currency_);
    userProfile_ = std::move(guest);
}

void DesktopStoreAdapter::payment(const SocialActionWrapper& wrapper) {
    const Payment& command = wrapper.action<Payment>();
    // The code travels in the command's extra parameters. Without one buy() is not called, and the
    // command fails with a reason that names the pid.
    if (const std::string storeCode = command.otherParams["wstoreCode"].textOr(); !storeCode.empty()) {
        return buy(wrapper, command.pid, storeCode);
    }
    const std::string reason = "No windows store code for pid " + command.pid;
    core::log(reason);
    wrapper.onError(SocialError("payment failed", reason));
}

} // namespace rollgrave::social
