#include "extensions/adverts/AdOwn.h"

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace rollgrave::extensions::adOwn {

void AdVostrel::initialize(std::string_view url, const Value& parameters) {
    if (!hasContext()) {
        return;
    }
    // The native side does not decode, so nothing is escaped.
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) {
        pairs.push_back(key + "=" + value.toText());
    }
    call("OwnAds_initialize", {url, join(pairs, "&")});
    dispatchEventWith(AdOwnInitEvent::ON_AD_INITED);
}

// An interstitial's context knows these two operations under the rewarded advert's names as well.

void OwnAd::setData(const Value& data) const {
    call("RewardAd_setData", {toJson(data)});
}

void OwnAd::setReferrerData(const Value& data) const {
    call("RewardAd_setReferrerData", {toJson(data)});
}

} // namespace rollgrave::extensions::adOwn
