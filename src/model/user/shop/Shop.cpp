#include "model/user/shop/Shop.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "model/FindShared.h"
#include "model/tables/StaticData.h"

namespace rollgrave::model {

namespace {

auto sells(int itemId) {
    return [itemId](const ShopItem& position) { return position.getItem()->getId() == itemId; };
}

} // namespace

ShopItemPtr Shop::positionOf(const Value& row, const Items& items) {
    if (!row["item"].truthy()) {
        return nullptr;
    }
    const auto goods = items.makeCount(row["item"], row["cnt"]);
    ItemList prices;
    for (const auto& [key, entry] : row["it_in"]) {
        if (const auto price = items.makeCount(entry["id"], entry["cnt"])) {
            prices.push_back(*price);
        }
    }
    // A position whose prices are not all known must not become cheaper.
    auto position = goods && !prices.empty() && prices.size() == row["it_in"].size()
                        ? std::make_shared<ShopItem>(row["id"].toInt(), row["#id"].textOr(), *goods, std::move(prices))
                        : nullptr;
    if (!position || !position->isSellable()) {
        // plain: a row that the design may hold and the shop leaves out
        core::log("unusable shop position " + row["id"].toText());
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
    for (const auto& [key, row] : rows) {
        if (auto position = positionOf(row, core::Game::getStaticData().getItems())) {
            byId_.try_emplace(position->getId(), position);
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
    return found == byId_.end() ? nullptr : found->second;
}

} // namespace rollgrave::model
