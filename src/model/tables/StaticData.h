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

    /// Gives the design the bank table `bank` and returns the one it had: for trying a purchase on a design that
    /// differs from this one in its bank alone, without building the design again. Never called on the design that
    /// the game plays.
    Value exchangeBank(Value bank) { return std::exchange(bank_, std::move(bank)); }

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
    Value settings_;
    Value tutors_;
};

} // namespace rollgrave::model
