#pragma once

#include "model/user/shop/FirstPlaces.h"
#include "model/user/shop/UserBankItem.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::model {

/// A position of the whole catalogue, whether or not the player is offered it.
struct BankItem {
    std::string id;
    int tier = 0;
    std::string label{};
};

/// The bank positions offered to the player. Lookups give null for none.
class UserBank {
public:
    static void updateBankPrefix(const std::string& prefix);
    /// Fills the catalogue once per run; the store is asked for the products of these positions.
    static void updatePositions(const Value& positions);
    static const std::vector<BankItem>& getAllPositions();
    static BankItem* getPositionById(std::string_view id);
    static BankItem* getPositionByTier(int tier);

    /// Replaces all positions, unless the object is missing.
    void update(const Value& bank);

    const std::vector<UserBankItemPtr>& getAll() const;
    UserBankItemPtr getById(std::string_view id) const;
    UserBankItemPtr getByItem(const Item* item) const;
    /// Sorted by their place in the bank window; `forBank` leaves out those that it hides.
    std::vector<UserBankItemPtr> getAllByItemId(int itemId, bool forBank) const;
    UserBankItemPtr getSubscription() const;
    std::array<UserBankItemPtr, 3> getPacks() const;

private:
    struct IdHash {
        std::size_t operator()(std::string_view id) const;
    };
    /// What an update builds from its rows: the purchases look a position up by its id, which the position holds.
    using Built = PositionsById<UserBankItem, std::string_view, IdHash>;

    std::shared_ptr<const Built> built_;
    /// The place of the position last found by its id.
    mutable std::size_t lastFound_ = 0;
};

} // namespace rollgrave::model
