/*
 * Forwards events and purchases to the Facebook extension after turning their parameters into
 * texts. Both methods do nothing when the extension pointer is null.
 */
#include "mobile/analytics/FacebookAnalytics.h"

#include "core/log/Log.h"
#include "extensions/networks/Facebook.h"
#include "mobile/Player.h"

namespace rollgrave::mobile {
namespace {

// None stays none and is not turned into an empty object; {"level": 5} becomes {"level": "5"}.
Value withTextValues(const Value& params) {
    Value texts = params.isNone() ? params : Value::object();
    for (const auto& [name, value] : params) {
        texts.set(name, value.toText());
    }
    return texts;
}

} // namespace

// The null pointer is what silences local builds, so the methods need no build check of their own.
FacebookAnalytics::FacebookAnalytics(extensions::Facebook* extension)
    : extension_(core::BUILD_LOCAL() ? nullptr : extension) {}

void FacebookAnalytics::logEvent(std::string_view eventName, double valueToSum, const Value& params) const {
    if (extension_ && !isTester()) {
        // plain: an event sent
        core::log(fmt::format("[FacebookAnalytics] {}", eventName));
        extension_->logEvent(eventName, valueToSum, withTextValues(params));
    }
}

void FacebookAnalytics::logPurchase(double price, std::string_view currency, const Value& params) const {
    // Asks only for the extension; the tester check of logEvent is not made here.
    if (extension_) {
        // plain: an event sent
        core::log("[FacebookAnalytics] logPurchase");
        extension_->logPurchase(price, currency, withTextValues(params));
    }
}

} // namespace rollgrave::mobile
