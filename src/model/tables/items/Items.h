#pragma once

#include "model/tables/Table.h"
#include "model/tables/items/ItemCount.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rollgrave::model {

/// The item table, and the "id:count|id:count" text in which lists of items travel.
class Items : public Table<Item> {
public:
    explicit Items(const Value& table);

    const Item* getById(int id) const;
    const Item* getByModelId(std::string_view modelId) const;
    std::vector<const Item*> getByType(std::string_view type) const;
    const Item* getFirstByType(std::string_view type) const;
    /// That many of the item with that id; none, with a log line, for an unknown id.
    std::optional<ItemCount> makeCount(const Value& id, const Value& count) const;

    const Item* getMoneyItem() const { return money_; }
    const Item* getEnergy() const { return energy_; }
    const Item* getTicket() const { return special(ItemModel::TICKET); }
    const Item* getKey() const { return special(ItemModel::KEY); }
    const Item* getNoAdItem() const { return noAds_; }
    const Item* getAim() const { return special("item_aim"); }
    const Item* getBoostDecCounter() const { return special("boost_dec_counter"); }
    const Item* getBoostAddBalls() const { return special("boost_add_balls"); }
    const Item* getBoostRemoveBottomRow() const { return special("boost_remove_bottom_row"); }
    const Item* getBoostAddBombs() const { return special("boost_add_bombs"); }
    const Item* getBoostAddBlocks() const { return special("boost_add_blocks"); }
    const Item* getBoostStartAddBalls() const { return special("boost_start_add_balls"); }
    const Item* getBoostContinue() const { return special("boost_continue"); }
    const Item* getBoostContinueFree() const { return special("boost_continue_free"); }
    const Item* getBoostRevertMove() const { return special("boost_revert_move"); }
    const Item* getBoostGoldenAimForLevel() const { return special("golden_aim_for_level"); }
    /// The boosts of the in-level panel, in its order.
    std::vector<const Item*> getBoostsInGame() const;

    static std::string getItemsForServer(const ItemList& list);
    /// Pieces that name no item are skipped: a list that the player's state keeps may name an item of an earlier
    /// design.
    static ItemList parseItemCount(std::string_view text);
    /// Reads a single "id:count" pair.
    static std::optional<ItemCount> parseOne(const Value& text);
    /// Reads an answer's map of item id to count; keys that name no item are logged and skipped.
    static ItemList getItemsFromServerDrop(const Value& drop);

private:
    friend class BallGroups;

    /// The last row with that model id.
    const Item* special(std::string_view modelId) const;

    /// The last row of each id: under the id as a position, or for an id beyond those, by the id.
    std::vector<const Item*> denseIds_;
    std::unordered_map<int, const Item*> byId_;
    std::map<std::string_view, const Item*> lastByModelId_;
    /// Asked of at each purchase and each reading of the player's counts.
    const Item* money_ = nullptr;
    const Item* energy_ = nullptr;
    const Item* noAds_ = nullptr;
};

} // namespace rollgrave::model
