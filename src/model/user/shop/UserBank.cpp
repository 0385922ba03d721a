/*
 * Keeps two sets of bank positions: a catalogue that the static methods fill once and search, and
 * the positions offered to the player, which an update replaces as a whole. Offered positions are
 * indexed by id for the purchases, while the searches by item or subscription go through them in
 * order.
 */
#include "model/user/shop/UserBank.h"

#include "core/Game.h"
#include "engine/base/KeyText.h"
#include "model/FindShared.h"
#include "model/ports/Store.h"
#include "model/tables/StaticData.h"

#include <algorithm>
#include <optional>

namespace rollgrave::model {

namespace {

struct BankCatalogue {
    std::vector<BankItem> positions;

    // `field` is a member pointer that the search applies to each position. The first match wins,
    // and the result points into the vector itself, so a caller can write to the entry.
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
    // A filled catalogue is left alone, which keeps pointers from earlier lookups valid and the
    // labels stored through them in place. A call without positions leaves it empty, so a later
    // one can still fill it.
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

std::size_t UserBank::IdHash::operator()(std::string_view id) const {
    return keytext::hash(id);
}

void UserBank::update(const Value& bank) {
    if (bank.isNone()) {
        return;
    }
    built_.reset();
    if (bank.empty()) {
        return;
    }
    // Filled before any position is indexed, so that no id moves once it is a key.
    const auto held = std::make_shared<std::vector<UserBankItem>>();
    held->reserve(bank.size());
    const StaticData& design = core::Game::getStaticData();
    for (const auto& [key, row] : bank) {
        // No row is left out here, not even one without an item, which is why the searches by item
        // test for null.
        held->emplace_back(row, design.getItems(), design.getDrops());
    }
    built_ = Built::index(held);
}

const std::vector<UserBankItemPtr>& UserBank::getAll() const {
    static const std::vector<UserBankItemPtr> NONE;
    return built_ ? built_->positions : NONE;
}

UserBankItemPtr UserBank::getById(std::string_view id) const {
    return built_ ? built_->findNear(id, lastFound_) : nullptr;
}

UserBankItemPtr UserBank::getByItem(const Item* item) const {
    // A null item must match nothing; compared alone, it would equal the null of a position that
    // has no item.
    return findShared(getAll(), [item](const UserBankItem& position) { return item && position.getBuyItem() == item; });
}

std::vector<UserBankItemPtr> UserBank::getAllByItemId(int itemId, bool forBank) const {
    auto matches = filterShared(getAll(), [=](const UserBankItem& position) {
        const Item* item = position.getBuyItem();
        return item && item->getId() == itemId && (!forBank || position.showInBank());
    });
    // Positions with equal values keep their row order. The sort value is the one that showInBank
    // tests, so without `forBank` the hidden positions, at 0 or below, come first.
    std::ranges::stable_sort(matches, {}, &UserBankItem::getSort);
    return matches;
}

UserBankItemPtr UserBank::getSubscription() const {
    return findShared(getAll(), [](const UserBankItem& position) { return position.isSubscription(); });
}

std::array<UserBankItemPtr, 3> UserBank::getPacks() const {
    // Each pack has a fixed place in the array, and one that is not on offer leaves a null there.
    return {getById("100"), getById("101"), getById("102")};
}

} // namespace rollgrave::model
