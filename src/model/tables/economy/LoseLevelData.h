#pragma once

#include "engine/base/Value.h"

#include <map>
#include <memory>

namespace rollgrave::model {

class ShopItem;
class UserAdType;
class UserBankItem;

/// One offer of the lose window: a shop position, a bank position or an advert. All are null when the row names one
/// that does not exist.
class LoseLevelItem {
public:
    LoseLevelItem(int position, const Value& row);

    int getPos() const { return position_; }
    const std::shared_ptr<const ShopItem>& getShopItem() const { return shopItem_; }
    const std::shared_ptr<const UserBankItem>& getBankItem() const { return bankItem_; }
    const UserAdType* getAdType() const { return adType_; }

private:
    int position_;
    std::shared_ptr<const ShopItem> shopItem_;
    std::shared_ptr<const UserBankItem> bankItem_;
    const UserAdType* adType_ = nullptr;
};

/// The candidates for the two offers shown after a lost level.
class LoseLevelData {
public:
    explicit LoseLevelData(Value table) : table_(std::move(table)) {}

    /// For positions 1 and 2, the first row that suits the player now; a position that none suits is absent.
    std::map<int, LoseLevelItem> getCurrentLooseData() const;

private:
    Value table_;
};

} // namespace rollgrave::model
