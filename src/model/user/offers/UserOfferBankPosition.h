#pragma once

#include "model/user/offers/UserOffer.h"
#include "model/user/shop/UserBankItem.h"

namespace rollgrave::model {

/// An offer of one bank position for a limited time.
class UserOfferBankPositionAbstract : public UserOffer {
public:
    void update(const Value& action) override;

    /// Null when the player's bank lacks the position.
    const UserBankItemPtr& getBankItem() const { return bankItem_; }

protected:
    using UserOffer::UserOffer;

private:
    UserBankItemPtr bankItem_;
};

/// The chest of boosts.
class UserOfferGA final : public UserOfferBankPositionAbstract {
public:
    explicit UserOfferGA(int id) : UserOfferBankPositionAbstract(id, UserOfferType::UNIVERSAL) {}

private:
    std::string getIconName() const override { return "ico_offer_chest"; }
};

/// The heap of money.
class UserOfferSK final : public UserOfferBankPositionAbstract {
public:
    explicit UserOfferSK(int id) : UserOfferBankPositionAbstract(id, UserOfferType::UNIVERSAL_2) {}

private:
    std::string getIconName() const override { return "ico_offer_money"; }
};

} // namespace rollgrave::model
