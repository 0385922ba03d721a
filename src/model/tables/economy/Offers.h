#pragma once

#include "model/Fields.h"
#include "model/tables/Table.h"
#include "model/user/offers/UserOfferType.h"

namespace rollgrave::model {

/// The design of a time-limited offer. What else its row holds depends on its type.
class Offer {
public:
    /// What an offer's key "rwrd" holds once its reward has been taken.
    static constexpr std::string_view REWARD_TAKEN = "y";

    explicit Offer(Value row) : row_(std::move(row)) {}

    int getId() const { return row_["id"].toInt(); }
    /// The code of a UserOfferType.
    std::string getType() const { return row_["type"].textOr(); }
    int getStartLevel() const { return row_["slevel"].toInt(); }
    const Value& getData() const { return row_; }

    // Levels against time.

    int getNeedEnergy() const { return row_["energy_for_level"].toInt(); }
    /// Position n is entry n - 1.
    std::vector<int> getLevelIds() const {
        std::vector<int> ids;
        while (const int id = row_["lid"][ids.size() + 1].toInt()) {
            ids.push_back(id);
        }
        return ids;
    }

private:
    Value row_;
};

/// The table of offers.
class Offers : public Table<Offer> {
public:
    explicit Offers(const Value& table) {
        for (const auto& [key, row] : table) {
            rows_.emplace_back(row);
        }
    }

    const Offer* getByType(const UserOfferType& type) const {
        return find([&type](const Offer& offer) { return offer.getType() == type.getType(); });
    }

    std::vector<const Offer*> getAllByType(const UserOfferType& type) const {
        return filter([&type](const Offer& offer) { return offer.getType() == type.getType(); });
    }
};

} // namespace rollgrave::model
