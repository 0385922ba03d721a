#include "model/user/shop/UserBank.h"

#include "core/Game.h"
#include "model/FindShared.h"
#include "model/ports/Store.h"
#include "model/tables/StaticData.h"

namespace rollgrave::model {

namespace {

struct BankCatalogue {
    std::vector<BankItem> positions;

    template <typename Wanted, typename Field>
    BankItem* find(const Wanted& wanted, Field field) {
        const auto found = std::ranges::find(positions, wanted, field);
        return found == positions.end() ? nullptr : &*found;
    }
};

} // namespace

void UserBank::updateBankPrefix(const std::string& prefix) {
    Store::get().setBankPrefix(prefix);
}

void UserBank::updatePositions(const Value& positions) {
    auto& catalogue = runState<BankCatalogue>().positions;
    if (catalogue.empty()) {
        catalogue.reserve(positions.size());
        for (const auto& [id, row] : positions) {
            catalogue.push_back({id, row["tier"].toInt()});
        }
    }
}

const std::vector<BankItem>& UserBank::getAllPositions() {
    return runState<BankCatalogue>().positions;
}

BankItem* UserBank::getPositionById(std::string_view id) {
    return runState<BankCatalogue>().find(id, &BankItem::id);
}

BankItem* UserBank::getPositionByTier(int tier) {
    return runState<BankCatalogue>().find(tier, &BankItem::tier);
}

void UserBank::update(const Value& bank) {
    if (bank.isNone()) {
        return;
    }
    positions_.clear();
    byId_.clear();
    if (bank.empty()) {
        return;
    }
    positions_.reserve(bank.size());
    byId_.reserve(bank.size());
    const StaticData& design = core::Game::getStaticData();
    for (const auto& [key, row] : bank) {
        auto position = std::make_shared<UserBankItem>(row, design.getItems(), design.getDrops());
        byId_.try_emplace(position->getId(), positions_.size());
        positions_.push_back(std::move(position));
    }
}

UserBankItemPtr UserBank::getById(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : positions_[found->second];
}

UserBankItemPtr UserBank::getByItem(const Item* item) const {
    return findShared(positions_,
                      [item](const UserBankItem& position) { return item && position.getBuyItem() == item; });
}

std::vector<UserBankItemPtr> UserBank::getAllByItemId(int itemId, bool forBank) const {
    auto matches = filterShared(positions_, [=](const UserBankItem& position) {
        const Item* item = position.getBuyItem();
        return item && item->getId() == itemId && (!forBank || position.showInBank());
    });
    std::ranges::stable_sort(matches, {}, &UserBankItem::getSort);
    return matches;
}

UserBankItemPtr UserBank::getSubscription() const {
    return findShared(positions_, [](const UserBankItem& position) { return position.isSubscription(); });
}

std::array<UserBankItemPtr, 3> UserBank::getPacks() const {
    return {getById("100"), getById("101"), getById("102")};
}

} // namespace rollgrave::model
