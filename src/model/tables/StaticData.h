#pragma once

#include "model/tables/economy/Abilities.h"
#include "model/tables/economy/Adverts.h"
#include "model/tables/economy/DailyChests.h"
#include "model/tables/economy/LoseLevelData.h"
#include "model/tables/economy/Offers.h"
#include "model/tables/economy/StarsEvents.h"
#include "model/tables/economy/TankPrizes.h"
#include "model/tables/items/BallGroups.h"
#include "model/tables/items/Drops.h"
#include "model/tables/items/Items.h"
#include "model/tables/levels/Areas.h"
#include "model/tables/levels/BonusLevels.h"
#include "model/tables/levels/Bosses.h"
#include "model/tables/levels/KeyLevels.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace rollgrave::model {

/// The read-only game design, built once per run from "data.amf". Rows that refer to something missing are logged
/// and left out.
class StaticData {
public:
    /// Parses every table; "next_grp", when present, becomes the level group of the settings.
    explicit StaticData(const Value& data);
    /// The same, with the shop and bank tables given apart, so that they may be taken rather than copied: those of
    /// `data` are not read.
    StaticData(const Value& data, Value shop, Value bank);
    /// Its tables point into one another, and the place in its bank into the bank.
    StaticData(const StaticData&) = delete;
    StaticData& operator=(const StaticData&) = delete;

    const Items& getItems() const { return items_; }
    const Drops& getDrops() const { return drops_; }
    const Adverts& getAdverts() const { return adverts_; }
    const Bosses& getBosses() const { return bosses_; }
    const Areas& getAreas() const { return areas_; }
    const Offers& getOffers() const { return offers_; }
    const LoseLevelData& getLoseLevelData() const { return loseLevelData_; }
    const StarsEvents& getStarsEvents() const { return starsEvents_; }
    const BallGroups& getBallGroups() const { return ballGroups_; }
    const BonusLevels& getBonusLevels() const { return bonusLevels_; }
    const TankPrizes& getTankPrizes() const { return tankPrizes_; }
    const Abilities& getAbilities() const { return abilities_; }
    const KeyLevels& getKeyLevels() const { return keyLevels_; }
    const DailyChests& getDailyChests() const { return dailyChests_; }

    // Tables that their readers take as they stand in the file.
    const Value& getShop() const { return shop_; }
    const Value& getRules() const { return rules_; }
    const Value& getBank() const { return bank_; }
    const Value& getSettings() const { return settings_; }
    const Value& getTutors() const { return tutors_; }

    /// `getBank()[id]`. The rows are mostly asked for in the bank's order, one purchase after another, so the row
    /// after the one last found is tried first, and the bank is searched only when it is another.
    const Value& getBankRow(std::string_view id) const;

    /// Gives the design the bank table `bank` and returns the one it had: for trying a purchase on a design that
    /// differs from this one in its bank alone, without building the design again. The bank given back after such a
    /// purchase is read on from where it was left. Never called on the design that the game plays.
    Value exchangeBank(Value bank);

private:
    // Later tables point into earlier ones.
    Items items_;
    Drops drops_;
    Adverts adverts_;
    Bosses bosses_;
    Areas areas_;
    Offers offers_;
    LoseLevelData loseLevelData_;
    StarsEvents starsEvents_;
    BallGroups ballGroups_;
    BonusLevels bonusLevels_;
    TankPrizes tankPrizes_;
    Abilities abilities_;
    KeyLevels keyLevels_;
    DailyChests dailyChests_;
    Value shop_;
    Value rules_;
    Value bank_;
    /// Where `getBankRow` tries first in `bank_`: none at first.
    struct BankPlace {
        std::optional<Value::Iterator> next;
        /// The bank that was given away by `exchangeBank`, known by where its entries lie, and the place in it.
        std::optional<Value::Iterator> lentBegin;
        std::optional<Value::Iterator> lentEnd;
        std::size_t lentSize = 0;
        std::optional<Value::Iterator> lentNext;
    };
    mutable BankPlace bankPlace_;
    Value settings_;
    Value tutors_;
};

} // namespace rollgrave::model
