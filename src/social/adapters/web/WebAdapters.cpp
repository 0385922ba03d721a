/*
 * Maps the keys of the web networks to the adapters that serve them. One constant table pairs each
 * key with a function that makes the adapter, and the public functions only read it, to test a
 * key, to list the keys or to create an adapter. Supporting another portal therefore takes one
 * more row, with an adapter that can be constructed from the dispatcher and the start parameters.
 */
#include "social/adapters/web/WebAdapters.h"

#include "social/Networks.h"
#include "social/adapters/web/bridged/FSAdapter.h"
#include "social/adapters/web/bridged/HVAdapter.h"
#include "social/adapters/web/bridged/NKAdapter.h"
#include "social/adapters/web/bridged/NNAdapter.h"
#include "social/adapters/web/bridged/PGAdapter.h"
#include "social/adapters/web/bridged/WPAdapter.h"
#include "social/adapters/web/bridged/YBAdapter.h"
#include "social/adapters/web/http/DGAdapter.h"
#include "social/adapters/web/http/KGAdapter.h"
#include "social/adapters/web/http/WDAdapter.h"
#include "social/adapters/web/networks/FBAdapter.h"
#include "social/adapters/web/networks/MMAdapter.h"
#include "social/adapters/web/networks/VKAdapter.h"
#include "social/adapters/web/ok/OKAdapter.h"
#include "social/adapters/web/parameters/DGSAdapter.h"
#include "social/adapters/web/parameters/GMRAdapter.h"
#include "social/adapters/web/parameters/RBAdapter.h"
#include "social/adapters/web/parameters/SLAdapter.h"
#include "social/adapters/web/parameters/SiteAdapter.h"
#include "social/adapters/web/sdk/BFAdapter.h"
#include "social/adapters/web/sdk/YHAdapter.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

// A constructor has no address, so this wraps it in a function whose type is the same for all
// adapters, and the table can point to it. An adapter that takes its parameters by value, such as
// FSAdapter, receives a copy here.
template <class Adapter>
std::shared_ptr<AbstractAdapter> make(EventDispatcher& root, const Value& startParameters) {
    return std::make_shared<Adapter>(root, startParameters);
}

struct WebNetwork {
    std::string_view key;
    std::shared_ptr<AbstractAdapter> (*makeAdapter)(EventDispatcher&, const Value&);
};

// Two keys may share an adapter class, as the two Facebook ones do, but a key should stand here
// once: makeWebAdapter() takes the first match, while webNetworkKeys() would list both. The order
// of the rows matters only as the order of that list.
constexpr WebNetwork WEB_NETWORKS[] = {
    {Networks::BIGFISH, make<BFAdapter>},        {Networks::DRAUGAS, make<DGSAdapter>},
    {Networks::DRAUGIEM, make<DGAdapter>},       {Networks::FACEBOOK, make<FBAdapter>},
    {Networks::FACEBOOK_2, make<FBAdapter>},     {Networks::FOTOSTRANA, make<FSAdapter>},
    {Networks::GAMES_MAIL_RU, make<GMRAdapter>}, {Networks::HYVES, make<HVAdapter>},
    {Networks::KONGREGATE, make<KGAdapter>},     {Networks::MOJMIR, make<MMAdapter>},
    {Networks::NICONICO, make<NNAdapter>},       {Networks::NK, make<NKAdapter>},
    {Networks::ODNOKLASSNIKI, make<OKAdapter>},  {Networks::PLINGA, make<PGAdapter>},
    {Networks::RAMBLER, make<RBAdapter>},        {Networks::SITE, make<SiteAdapter>},
    {Networks::SPIELAFFE, make<SLAdapter>},      {Networks::VKONTAKTE, make<VKAdapter>},
    {Networks::WASD, make<WDAdapter>},           {Networks::WYSEPLAY, make<WPAdapter>},
    {Networks::YABAGE, make<YBAdapter>},         {Networks::YAHOO, make<YHAdapter>},
};

} // namespace

bool isWebNetwork(std::string_view key) {
    // The comparison is exact, so a key in another letter case is not found.
    return std::ranges::count(WEB_NETWORKS, key, &WebNetwork::key) > 0;
}

// The views refer to the constant key texts behind the table and so remain valid after the call.
std::vector<std::string_view> webNetworkKeys() {
    std::vector<std::string_view> keys;
    std::ranges::transform(WEB_NETWORKS, std::back_inserter(keys), &WebNetwork::key);
    return keys;
}

std::shared_ptr<AbstractAdapter> makeWebAdapter(std::string_view key, EventDispatcher& root,
                                                const Value& startParameters) {
    const auto* network = std::ranges::find(WEB_NETWORKS, key, &WebNetwork::key);
    // The end of the table is tested before the row is used, so an unknown key gives null. What an
    // adapter's constructor throws passes through to the caller.
    return network == std::end(WEB_NETWORKS) ? nullptr : network->makeAdapter(root, startParameters);
}

} // namespace rollgrave::social
