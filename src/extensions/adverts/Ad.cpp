/*
 * Opens a context for each advert and turns the native side's reports into advert events. A report
 * goes through `onStatus` to the base class, and comes back to `onOwnStatus` only when the base
 * has no use for it.
 */
#include "extensions/adverts/Ad.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::extensions {

Value parseEventData(const StatusEvent& event) {
    return tryParseJson(event.level.value_or("")).value_or(Value());
}

Ad::Ad(const Network& network, std::string_view kind, const Arguments& arguments)
    : ExtensionWrapper(network.logTag), network_(network), kind_(kind) {
    open(network.extensionId, kind);
    callOwn("new", arguments);
}

Value Ad::callOwn(std::string_view operation, const Arguments& arguments) const {
    // Kind "RewardAd", separator "_" and operation "show" give "RewardAd_show".
    return call(fmt::format("{}{}{}", kind_, network_.separator, operation), arguments);
}

void Ad::onStatus(const StatusEvent& event) {
    if (kind_ == INTERSTITIAL && event.code == STATUS_LOGGING) {
        printToConsole("LOG E: " + event.level.value_or("null"));
    }
    // The base still has to run after the print, since it dispatches the `LogEvent`.
    ExtensionWrapper::onStatus(event);
}

void Ad::onOwnStatus(const StatusEvent& event) {
    if (event.code == network_.errorCode) {
        dispatchEvent(ErrorAdEvent(event.code, *this, parseEventData(event)));
    } else if (std::ranges::count(network_.eventTypes, event.code) > 0) {
        dispatchEvent(AdEvent(event.code, *this));
    }
}

} // namespace rollgrave::extensions
