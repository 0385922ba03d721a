/*
 * Registers, under each network's key, a recipe that makes the matching adapter and hands it to
 * the shared builder's launch together with the completion callback. Some keys share one template,
 * the web keys share a factory that is told the key, and others bring a launch function of their
 * own. The same registration also answers whether a key is known, by filling a throwaway builder
 * and asking it.
 */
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

// Fits any adapter that is constructed from the dispatcher and the parameters. The instantiated
// function can itself be the recipe, so no wrapper is needed.
template <class Adapter>
void launchWithParameters(EventDispatcher& root, const Value& parameters, AdapterBuilder::AdapterCallback onComplete) {
    AdapterBuilder::instance().launch(std::make_shared<Adapter>(root, parameters), std::move(onComplete));
}

void launchWebAdapter(std::string_view key, EventDispatcher& root, const Value& parameters,
                      AdapterBuilder::AdapterCallback onComplete) {
    AdapterBuilder::instance().launch(social::makeWebAdapter(key, root, parameters), std::move(onComplete));
}

} // namespace

void addDormantAdapters(AdapterBuilder& builder) {
    builder.addRecipe(Networks::MOBILE_FB, launchWithParameters<social::FBMobileAdapter>);
    builder.addRecipe(Networks::MOBILE_FB_DUAL, launchWithParameters<social::FBMobileAdapterDual>);
    builder.addRecipe(Networks::AND_FB, launchWithParameters<social::FBMobileAdapterDouble>);
    builder.addRecipe(Networks::IOS_FB, launchWithParameters<social::FBMobileAdapterDouble>);
    builder.addRecipe(Networks::AND_RU, social::MobileAdapter::launch);
    builder.addRecipe(Networks::IOS, social::MobileAdapter::launch);
    builder.addRecipe(Networks::WINDOWS_STORE, launchWithParameters<social::WNDSAdapterDual>);
    builder.addRecipe(Networks::STEAM, launchWithParameters<social::SteamAdapter>);
    for (const std::string_view key : social::webNetworkKeys()) {
        // The lambda keeps a view, not a copy of the text, so the characters behind the keys must
        // outlive the recipe.
        builder.addRecipe(
            key, [key](EventDispatcher& root, const Value& parameters, AdapterBuilder::AdapterCallback onComplete) {
                launchWebAdapter(key, root, parameters, std::move(onComplete));
            });
    }
}

bool isKnownNetwork(std::string_view key) {
    // A builder of its own keeps the question from changing the shared instance.
    AdapterBuilder builder;
    addDormantAdapters(builder);
    return builder.hasRecipe(key);
}

} // namespace rollgrave::host
