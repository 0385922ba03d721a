/*
 * Reads a bank row into fields once and later derives from them what the player sees: name, price
 * labels and pictures. A price label comes either from the store's product, when there is one, or
 * from the row's own amount. Where needIcon holds, prices count in the network's money, so the
 * amount is a bare number and the store's price is not used.
 */
#include "model/user/shop/UserBankItem.h"

#include "core/Game.h"
#include "core/settings/BuildSettings.h"
#include "core/text/Localization.h"
#include "engine/base/Numbers.h"
#include "model/ports/Store.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "model/user/shop/RowFields.h"
#include "social/Social.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

namespace rollgrave::model {

namespace {

/// In the order in which the design's rows hold them. A row's "weight" is the server's alone, named here only so that
/// the walk of a row finds it at once rather than after trying every other name.
enum class BankField {
    ID,
    TIER,
    SOC_VAL,
    OLD_VALUE,
    SALE,
    WEIGHT,
    ITEM,
    VAL,
    BONUS_VAL,
    SHOW,
    BEST,
    DAYS,
    ICON,
    DROP,
    DAYS_PASS
};
// The values of BankField are places in this array, so a name added to one needs its partner at
// the same place in the other: SOC_VAL is 2 and reads "soc_val".
constexpr std::array<std::string_view, 15> BANK_FIELDS{"id",     "tier", "soc_val", "old_value", "sale",
                                                       "weight", "item", "val",     "bonus_val", "show",
                                                       "best",   "days", "icon",    "drop",      "days_pass"};

std::string networkPriceText(double price) {
    if (UserBankItem::needIcon()) {
        return formatNumber(price);
    }
    const social::Profile& profile = core::Game::getUser().getSocialProfile();
    return presenter().currencyText(price, profile.currencyName().value_or(""), profile.currencyExchange(),
                                    social::Social::network() != "rb");
}

} // namespace

UserBankItem::UserBankItem(const Value& row)
    : UserBankItem(row, core::Game::getStaticData().getItems(), core::Game::getStaticData().getDrops()) {}

UserBankItem::UserBankItem(const Value& row, const Items& items, const Drops& drops) {
    using enum BankField;
    const RowFields<BankField, BANK_FIELDS.size()> field(row, BANK_FIELDS);
    id_ = field[ID].textOr();
    tier_ = field[TIER].toInt();
    count_ = field[VAL].toInt();
    // A negative bonus counts as none, so that getFullMoney cannot fall below the goods
    // themselves.
    bonus_ = std::max(field[BONUS_VAL].toInt(), 0);
    networkPrice_ = numberOf(field[SOC_VAL]);
    oldPrice_ = numberOf(field[OLD_VALUE]);
    salePercent_ = field[SALE].toInt();
    show_ = field[SHOW].toInt();
    days_ = field[DAYS].toInt();
    daysPassed_ = field[DAYS_PASS].toInt();
    best_ = field[BEST].toInt();
    iconName_ = field[ICON].textOr();
    // A row without an item gets null and no lookup; getName and the searches in UserBank allow
    // for that.
    item_ = field[ITEM].truthy() ? items.getById(field[ITEM].toInt()) : nullptr;
    drop_ = drops.resolve(field[DROP]);
}

std::string UserBankItem::getProductId() const {
    return Store::get().bankPrefix() + id_;
}

int UserBankItem::getXN() const {
    // For 100 goods with a bonus of 180 the factor is 2.8, which rounds to 3; without the cast,
    // integer division would make it 2. Without goods there is nothing to divide by, and the
    // factor is 1.
    return count_ > 0 ? roundToInt(static_cast<double>(bonus_) / count_ + 1) : 1;
}

std::string UserBankItem::getName() const {
    // A text written for this very position comes before all names built from its goods. The order
    // of the tests below matters too: the item may be null until the second one has returned.
    if (const std::string key = "bank_" + id_; core::Localization::exists(key)) {
        return core::tr(key);
    }
    if (!item_) {
        return core::tr("bank_item_" + id_);
    }
    if (item_->isBase()) {
        return presenter().countText("money", getFullMoney());
    }
    const bool isNoAds = item_ == core::Game::getStaticData().getItems().getNoAdItem();
    return isNoAds ? item_->getName() : fmt::format("{} x{}", item_->getName(), count_);
}

std::string UserBankItem::getDescription() const {
    return core::tr("bank_desc_" + id_);
}

std::string UserBankItem::getLabel() const {
    // The product is found by prefix and id together, so the result depends on the prefix last set
    // through UserBank::updateBankPrefix.
    const auto product = Store::get().getProduct(getProductId());
    return product && !needIcon() ? product->formattedPrice : networkPriceText(networkPrice_);
}

std::string UserBankItem::getWasLabel() const {
    const auto product = Store::get().getProduct(getProductId());
    // From 100 percent on, the divisor below would be zero or negative, so the row's own old price
    // is shown instead.
    if (!core::BUILD_MOBILE() || !product || salePercent_ >= 100) {
        return networkPriceText(oldPrice_);
    }
    // Undoes the sale in hundredths of the currency: 7.50 at 25 percent off gives 75000 / 75 =
    // 1000, shown as 10.00. A fraction of a hundredth is dropped.
    const double cents = std::floor(product->value * 10000 / (100 - salePercent_));
    return presenter().currencyText(cents / 100, product->currencyCode, 1, true);
}

void UserBankItem::setLabel(const std::string& label) const {
    // The label goes to the shared catalogue entry and not into this position, which is why the
    // method can be const. An id that the catalogue lacks is ignored.
    if (BankItem* position = UserBank::getPositionById(id_)) {
        position->label = label;
    }
}

ClipPtr UserBankItem::getIcon(double scale) const {
    // An armature is preferred, then a symbol of the same name; with neither, empty art is drawn.
    if (presenter().hasArmature(iconName_)) {
        return presenter().draw(
            {.kind = Art::Kind::UncachedArmature, .name = iconName_, .scale = scale, .randomFrame = true});
    }
    return presenter().draw(
        {presenter().hasSymbol(iconName_) ? Art::Kind::ShiningSymbol : Art::Kind::Empty, iconName_, scale});
}

bool UserBankItem::needIcon() {
    constexpr std::array<std::string_view, 4> REAL_MONEY_NETWORKS{"fb", "dg", "yh", "rb"};
    // A mobile build gives false whatever the network; elsewhere only the four listed networks do.
    return !core::BUILD_MOBILE() && std::ranges::count(REAL_MONEY_NETWORKS, social::Social::network()) == 0;
}

ClipPtr UserBankItem::getNetworkMoneyIcon(double scale) {
    const std::string name = "bank_money_" + social::Social::network();
    return presenter().draw({presenter().hasSymbol(name) ? Art::Kind::Symbol : Art::Kind::Empty, name, scale});
}

} // namespace rollgrave::model
