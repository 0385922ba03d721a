#include "model/user/shop/ShopItem.h"

#include "model/ports/Presenter.h"

namespace rollgrave::model {

ClipPtr ShopItem::getIcon(double scale) const {
    if (getItem()->getModelId() == ItemModel::TICKET) {
        return presenter().draw({Art::Kind::CentredPicture, "img/shop/" + modelId_ + ".png", scale});
    }
    return getItem()->getIcon(scale);
}

} // namespace rollgrave::model
