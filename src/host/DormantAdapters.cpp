#include "host/DormantAdapters.h"

#include "social/Networks.h"
#include "social/adapter/AdapterBuilder.h"
#include "social/adapters/direct/FBMobileAdapter.h"
#include "social/adapters/direct/FBMobileAdapterDouble.h"
#include "social/adapters/direct/FBMobileAdapterDual.h"
#include "social/adapters/direct/MobileAdapter.h"
#include "social/adapters/stores/SteamAdapter.h"
#include "social/adapters/stores/WNDSAdapterDual.h"
#include "social/adapters/web/WebAdapters.h"

#include <utility>

namespace rollgrave::host {
namespace {

using social::AdapterBuilder;
using social::Networks;

template <class Adapter>
void launchWithParameters(EventDispatcher& root, const Value& parameters, AdapterBuilder::AdapterCallback onComplete) {
    AdapterBuilder::instance().launch(std::make_shared<Adapter>(root, parameters), std::move(onComplete));
}

void launchWebAdapter(std::string_view key, EventDispatcher& root, const Value& parameters,
                      AdapterBuilder::AdapterCallback onComplete) {
    AdapterBuilder::instance().launch(social::makeWebAdapter(key, root, parameters), std::move(onComplete));
}

} // namespace

void addDormantAdapters() {
    static bool added = false;
    if (std::exchange(added, true)) {
        return;
    }
    AdapterBuilder::addNetwork(Networks::MOBILE_FB, launchWithParameters<social::FBMobileAdapter>);
    AdapterBuilder::addNetwork(Networks::MOBILE_FB_DUAL, launchWithParameters<social::FBMobileAdapterDual>);
    AdapterBuilder::addNetwork(Networks::AND_FB, launchWithParameters<social::FBMobileAdapterDouble>);
    AdapterBuilder::addNetwork(Networks::IOS_FB, launchWithParameters<social::FBMobileAdapterDouble>);
    AdapterBuilder::addNetwork(Networks::AND_RU, social::MobileAdapter::launch);
    AdapterBuilder::addNetwork(Networks::IOS, social::MobileAdapter::launch);
    AdapterBuilder::addNetwork(Networks::WINDOWS_STORE, launchWithParameters<social::WNDSAdapterDual>);
    AdapterBuilder::addNetwork(Networks::STEAM, launchWithParameters<social::SteamAdapter>);
    for (const std::string_view key : social::webNetworkKeys()) {
        AdapterBuilder::addNetwork(
            key, [key](EventDispatcher& root, const Value& parameters, AdapterBuilder::AdapterCallback onComplete) {
                launchWebAdapter(key, root, parameters, std::move(onComplete));
            });
    }
}

} // namespace rollgrave::host
