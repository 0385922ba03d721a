#include "model/user/shop/Shop.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/FindShared.h"
#include "model/tables/StaticData.h"
#include "model/user/shop/RowFields.h"

#include <array>
#include <string_view>

namespace rollgrave::model {

namespace {

/// In the order in which the design's rows hold them.
enum class ShopField { ID, MODEL_ID, ITEM, CNT, IT_IN };
constexpr std::array<std::string_view, 5> SHOP_FIELDS{"id", "#id", "item", "cnt", "it_in"};

auto sells(int itemId) {
    return [itemId](const ShopItem& position) { return position.getItem()->getId() == itemId; };
}

} // namespace

ShopItemPtr Shop::positionOf(const Value& row, const Items& items) {
    using enum ShopField;
    const RowFields<ShopField, SHOP_FIELDS.size()> field(row, SHOP_FIELDS);
    if (!field[ITEM].truthy()) {
        return nullptr;
    }
    const auto goods = items.makeCount(field[ITEM], field[CNT]);
    const Value& priceRows = field[IT_IN];
    ItemList prices;
    for (const auto& [key, entry] : priceRows) {
        if (const auto price = items.makeCount(entry["id"], entry["cnt"])) {
            prices.push_back(*price);
        }
    }
    // A position whose prices are not all known must not become cheaper.
    auto position =
        goods && !prices.empty() && prices.size() == priceRows.size()
            ? std::make_shared<ShopItem>(field[ID].toInt(), field[MODEL_ID].textOr(), *goods, std::move(prices))
            : nullptr;
    if (!position || !position->isSellable()) {
        // plain: a row that the design may hold and the shop leaves out
        core::log("unusable shop position " + field[ID].toText());
        return nullptr;
    }
    return position;
}

void Shop::update(const Value& rows) {
    if (rows.isNone()) {
        return;
    }
    positions_.clear();
    byId_.clear();
    if (rows.empty()) {
        return;
    }
    positions_.reserve(rows.size());
    byId_.reserve(rows.size());
    const Items& items = core::Game::getStaticData().getItems();
    for (const auto& [key, row] : rows) {
        if (auto position = positionOf(row, items)) {
            byId_.try_emplace(position->getId(), positions_.size());
            positions_.push_back(std::move(position));
        }
    }
}

std::vector<ShopItemPtr> Shop::getPricesByItemId(int itemId) const {
    return filterShared(positions_, sells(itemId));
}

ShopItemPtr Shop::getPriceByItemId(int itemId) const {
    return findShared(positions_, sells(itemId));
}

ShopItemPtr Shop::getShopItemById(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : positions_[found->second];
}

} // namespace rollgrave::model
