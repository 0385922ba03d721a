/*
 * Decides whether a shop position can be sold and which picture stands for it.
 */
#include "model/user/shop/ShopItem.h"

#include "model/ports/Presenter.h"

#include <algorithm>

namespace rollgrave::model {

bool ShopItem::isSellable() const {
    // A price of 0 passes; a single negative one anywhere in the list rules the position out.
    return getItem() && getBuyCount() > 0 &&
           std::ranges::none_of(prices_, [](const ItemCount& price) { return price.getCount() < 0; });
}

ClipPtr ShopItem::getIcon(double scale) const {
    if (getItem()->getModelId() == ItemModel::TICKET) {
        return presenter().draw({Art::Kind::CentredPicture, "img/shop/" + modelId_ + ".png", scale});
    }
    return getItem()->getIcon(scale);
}

} // namespace rollgrave::model
