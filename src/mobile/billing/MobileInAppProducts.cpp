/*
 * Builds the catalogue of store products from the game's bank positions, each product id being the
 * prefix plus the position's id. Local mobile builds fill it with test data at once; other builds
 * ask the store, part after part. finishRequest ends such a run, on success or failure, and
 * dispatches the event that whenInited waits for. Lookups by id see only what has been added so
 * far.
 */
#include "mobile/billing/MobileInAppProducts.h"

#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "engine/base/Text.h"
#include "mobile/Mobile.h"
#include "mobile/billing/MobilePurchases.h"
#include "model/user/shop/UserBank.h"

#include <algorithm>
#include <optional>

namespace rollgrave::mobile {
namespace {

/// The most products that Android's store describes in one request.
constexpr std::size_t ANDROID_CHUNK_SIZE = 20;

} // namespace

std::string MobileInAppProducts::BANK_ITEM_ID_PREFIX() {
    return Mobile::getParams().get(MobileParamsType::BANK_ITEM_ID_PREFIX).textOr();
}

// Counts for ids listed from now on; products already added keep their ids, and listings_ still
// knows the former prefix.
void MobileInAppProducts::setBankItemIdPrefix(const std::string& prefix) {
    Mobile::getParams().set(MobileParamsType::BANK_ITEM_ID_PREFIX, prefix);
}

void MobileInAppProducts::init() {
    // This branch completes within the call and dispatches no event; whenInited sees the flag and
    // runs its callback directly.
    if (core::BUILD_MOBILE() && core::BUILD_LOCAL()) {
        generateLocalProducts();
        // Calls during a running request start no second one; their callers wait for the same
        // event.
        inited_ = true;
    } else if (!inFlight_) {
        std::vector<std::string> ids = listProductIds();
        // plain: a step
        core::log("Request Products: " + join(ids, ", "));
        request(std::make_shared<const std::vector<std::string>>(std::move(ids)));
    }
}

bool MobileInAppProducts::checkInited() {
    if (!inited_) {
        init();
    }
    // Read after init(), since a local build is ready by then.
    return inited_;
}

void MobileInAppProducts::whenInited(Callback callback) {
    if (checkInited()) {
        callback();
    } else {
        // Listens once, so a later run of requests does not call back again.
        scope_.listenOnce(Mobile::getInstance(), EVENT_PRODUCTS_INITED, std::move(callback));
    }
}

MobileInAppProductPtr MobileInAppProducts::getProduct(std::string_view productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : found->second;
}

MobileInAppProductPtr MobileInAppProducts::getProductByBankId(const std::string& bankId) const {
    return getProduct(BANK_ITEM_ID_PREFIX() + bankId);
}

std::optional<std::string> MobileInAppProducts::getTier(std::string_view productId) const {
    const std::vector<model::BankItem>& positions = model::UserBank::getAllPositions();
    // Each listing keeps the prefix and the number of positions it was made with, so ids made
    // under an earlier prefix are still found. With prefix "shop.", "shop.gold2" is looked up as
    // "gold2", and tier 3 gives "3".
    for (const Listing& listing : listings_) {
        if (!productId.starts_with(listing.prefix)) {
            continue;
        }
        const std::string_view id = productId.substr(listing.prefix.size());
        // The bound keeps out positions added after the listing; the minimum keeps the iterator in
        // range if there are fewer now.
        const auto listed =
            positions.begin() + static_cast<std::ptrdiff_t>(std::min(listing.positions, positions.size()));
        if (const auto found =
                std::find_if(positions.begin(), listed, [id](const auto& position) { return position.id == id; });
            found != listed) {
            // Tier 0 means no tier and ends the search; other listings are not tried.
            return found->tier == 0 ? std::nullopt : std::optional(std::to_string(found->tier));
        }
    }
    return std::nullopt;
}

void MobileInAppProducts::generateLocalProducts() {
    for (const std::string& id : listProductIds()) {
        add(Value::object({{"price", "0.99"},
                           {"title", "Test Title"},
                           {"description", "Test Description"},
                           {"productId", id},
                           {"price_currency_code", "@1@2"},
                           {"price_currency_symbol", "$"},
                           {"value", "3.99"}}));
    }
}

std::vector<std::string> MobileInAppProducts::listProductIds() {
    const std::vector<model::BankItem>& positions = model::UserBank::getAllPositions();
    const std::string prefix = BANK_ITEM_ID_PREFIX();
    std::vector<std::string> ids;
    ids.reserve(positions.size());
    for (const model::BankItem& position : positions) {
        ids.push_back(prefix + position.id);
    }
    // Recorded at every call, for getTier.
    listings_.push_back({prefix, positions.size()});
    return ids;
}

void MobileInAppProducts::request(std::shared_ptr<const std::vector<std::string>> ids, std::size_t first) {
    inFlight_ = true;
    // On Android 45 ids go out as 0–20, 20–40 and 40–45, the end being exclusive. Exactly 20
    // remaining ids still fit in one request; other platforms ask for all at once.
    const std::size_t end =
        core::BUILD_ANDROID() && ids->size() - first > ANDROID_CHUNK_SIZE ? first + ANDROID_CHUNK_SIZE : ids->size();
    std::vector<std::string> some;
    // Ids are copied only for a true part; an empty `some` means that the whole list is asked for.
    if (first != 0 || end != ids->size()) {
        some.assign(ids->begin() + static_cast<std::ptrdiff_t>(first), ids->begin() + static_cast<std::ptrdiff_t>(end));
    }
    const std::vector<std::string>& asked = some.empty() ? *ids : some;
    // Sharing ownership of `ids` keeps the list alive until the last answer, long after init() has
    // returned.
    const auto onDetails = [this, ids, end](const Value& details) {
        for (const auto& [id, data] : details) {
            add(data);
        }
        // The next part is requested only once this one has been added, so parts never overlap.
        end == ids->size() ? finishRequest() : request(ids, end);
    };
    // A failure in any part ends the run: the remaining parts are not asked for, products already
    // added stay, and waiting callers are released.
    Mobile::getPurchases().getProductInfo(asked, onDetails, [this] { finishRequest(); });
}

void MobileInAppProducts::add(const Value& data) {
    // Records without a "productId" are skipped; a repeated id replaces the earlier product.
    if (const MobileInAppProductPtr product = MobileInAppProduct::ofDataObject(data)) {
        products_[product->productId()] = product;
    }
}

void MobileInAppProducts::finishRequest() {
    // Both flags are set before the event, so a listener that calls checkInited() gets true and
    // starts no new request.
    inFlight_ = false;
    inited_ = true;
    Mobile::getInstance().dispatchEventWith(EVENT_PRODUCTS_INITED);
}

} // namespace rollgrave::mobile
