#pragma once

#include "model/tables/items/ItemCount.h"

namespace rollgrave::model {

/// A shop position: some of one item for a price in another.
class ShopItem {
public:
    /// The price list is not empty.
    ShopItem(int id, std::string modelId, ItemCount goods, ItemList prices)
        : id_(id), modelId_(std::move(modelId)), goods_(goods), prices_(std::move(prices)) {}

    int getId() const { return id_; }
    const Item* getItem() const { return goods_.getItem(); }
    int getBuyCount() const { return goods_.getCount(); }
    /// The price charged.
    const ItemCount& getPrice() const { return prices_.front(); }
    const ItemList& getPrices() const { return prices_; }
    /// Whether a purchase grants some of its item, and no price pays the player instead.
    bool isSellable() const;
    std::string getName() const { return getItem()->getName(); }
    int getNeedLevel() const { return getItem()->getNeedLevel(); }
    /// Ticket packs have pictures of their own; everything else shows its item.
    ClipPtr getIcon(double scale = 1) const;

private:
    int id_;
    std::string modelId_;
    ItemCount goods_;
    ItemList prices_;
};

/// Shared, so that an open window keeps its position when an answer replaces the shop.
using ShopItemPtr = std::shared_ptr<const ShopItem>;

} // namespace rollgrave::model
