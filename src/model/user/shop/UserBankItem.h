#pragma once

#include "model/tables/items/Item.h"

namespace rollgrave::model {

class Drops;
class Items;

/// A bank position: goods for real money.
class UserBankItem {
public:
    explicit UserBankItem(const Value& row);
    /// With its goods and reward found among those of `items` and `drops`.
    UserBankItem(const Value& row, const Items& items, const Drops& drops);

    const std::string& getId() const { return id_; }
    /// The id under which the store sells the position.
    std::string getProductId() const;
    int getTier() const { return tier_; }
    int getCount() const { return count_; }
    int getBonus() const { return bonus_; }
    int getFullMoney() const { return count_ + bonus_; }
    /// The price in the network's money, now and before the sale.
    double getSnMoney() const { return networkPrice_; }
    double getWasCount() const { return oldPrice_; }
    int getSalePrc() const { return salePercent_; }
    int getSort() const { return show_; }
    bool showInBank() const { return show_ > 0; }
    const std::string& getIconName() const { return iconName_; }
    const Item* getBuyItem() const { return item_; }
    const Drop* getBuyDrop() const { return drop_; }

    bool isSubscription() const { return days_ > 0; }
    int getDays() const { return days_; }
    /// 0 until the subscription has started.
    int getDaysLeft() const { return daysPassed_ == 0 ? 0 : days_ - daysPassed_; }

    bool isHit() const { return best_ == 1; }
    bool isBest() const { return best_ == 2; }
    /// Whether the bonus doubles the goods.
    bool isXN() const { return count_ > 0 && bonus_ == count_; }
    /// The factor by which the bonus multiplies the goods, rounded.
    int getXN() const;

    std::string getName() const;
    /// For a portal's payment dialogue; the name, unless the language has a text of its own.
    std::string getDescription() const;
    /// The price as the player reads it, now and before the sale.
    std::string getLabel() const;
    std::string getWasLabel() const;
    /// Stores a label in the entry of UserBank::getAllPositions with the same id.
    void setLabel(const std::string& label) const;
    ClipPtr getIcon(double scale = 1) const;

    /// Whether prices are in the network's own money, shown with its icon.
    static bool needIcon();
    static ClipPtr getNetworkMoneyIcon(double scale = 1);

private:
    std::string id_;
    int tier_;
    int count_;
    int bonus_;
    double networkPrice_;
    double oldPrice_;
    int salePercent_;
    int show_;
    int days_;
    int daysPassed_;
    int best_;
    std::string iconName_;
    const Item* item_;
    const Drop* drop_;
};

/// Shared, so that an open window keeps its position when an answer replaces the bank.
using UserBankItemPtr = std::shared_ptr<const UserBankItem>;

} // namespace rollgrave::model
