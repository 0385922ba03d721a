/*
 * Turns the rows of a shop answer into positions that can be sold, and looks them up by their own
 * id or by the item they sell. An update parses each row, leaves out the unusable ones and then
 * indexes the rest as one set, which takes the place of the former set as a whole. The lookups
 * read that set alone, so they find nothing before the first update or after an empty one.
 */
#include "model/user/shop/Shop.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/FindShared.h"
#include "model/tables/StaticData.h"
#include "model/user/shop/RowFields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace rollgrave::model {

namespace {

/// In the order in which the design's rows hold them.
enum class ShopField { ID, MODEL_ID, ITEM, CNT, IT_IN };
// The values of ShopField are places in this array, so the two must change together: IT_IN is 4
// and reads "it_in".
constexpr std::array<std::string_view, 5> SHOP_FIELDS{"id", "#id", "item", "cnt", "it_in"};
enum class PriceField { ID, CNT };
constexpr std::array<std::string_view, 2> PRICE_FIELDS{"id", "cnt"};

auto sells(int itemId) {
    return [itemId](const ShopItem& position) { return position.getItem()->getId() == itemId; };
}

} // namespace

std::optional<ShopItem> Shop::positionOf(const Value& row, const Items& items) {
    using enum ShopField;
    const RowFields<ShopField, SHOP_FIELDS.size()> field(row, SHOP_FIELDS);
    if (!field[ITEM].truthy()) {
        return std::nullopt;
    }
    const auto goods = items.makeCount(field[ITEM], field[CNT]);
    const Value& priceRows = field[IT_IN];
    ItemList prices;
    prices.reserve(priceRows.size());
    for (const auto& [key, entry] : priceRows) {
        const RowFields<PriceField, PRICE_FIELDS.size()> price(entry, PRICE_FIELDS);
        if (const auto count = items.makeCount(price[PriceField::ID], price[PriceField::CNT])) {
            prices.push_back(*count);
        }
    }
    // A position whose prices are not all known must not become cheaper.
    std::optional<ShopItem> position;
    // Compares what was understood with what the row lists: with three price rows of which one
    // gives no count, 2 stands against 3 and the position is dropped.
    if (goods && !prices.empty() && prices.size() == priceRows.size()) {
        position.emplace(field[ID].toInt(), field[MODEL_ID].textOr(), *goods, std::move(prices));
    }
    if (!position || !position->isSellable()) {
        // plain: a row that the design may hold and the shop leaves out
        core::log("unusable shop position " + field[ID].toText());
        return std::nullopt;
    }
    return position;
}

std::size_t Shop::IdHash::operator()(int id) const {
    // The id passes through 32 unsigned bits, so -1 becomes 4294967295. The product carries the
    // id's low bits upwards, and the shift folds the upper half back into the lower one.
    const std::uint64_t mixed = std::uint64_t{static_cast<std::uint32_t>(id)} * 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

void Shop::update(const Value& rows) {
    if (rows.isNone()) {
        return;
    }
    // Missing rows have already returned and left the old positions standing; from here on even an
    // empty answer clears the shop.
    built_.reset();
    if (rows.empty()) {
        return;
    }
    const auto held = std::make_shared<std::vector<ShopItem>>();
    held->reserve(rows.size());
    const Items& items = core::Game::getStaticData().getItems();
    for (const auto& [key, row] : rows) {
        if (auto position = positionOf(row, items)) {
            held->push_back(std::move(*position));
        }
    }
    built_ = Built::index(held);
}

const std::vector<ShopItemPtr>& Shop::positions() const {
    static const std::vector<ShopItemPtr> NONE;
    return built_ ? built_->positions : NONE;
}

std::vector<ShopItemPtr> Shop::getPricesByItemId(int itemId) const {
    return filterShared(positions(), sells(itemId));
}

ShopItemPtr Shop::getPriceByItemId(int itemId) const {
    return findShared(positions(), sells(itemId));
}

ShopItemPtr Shop::getShopItemById(int id) const {
    return built_ ? built_->find(id) : nullptr;
}

} // namespace rollgrave::model
