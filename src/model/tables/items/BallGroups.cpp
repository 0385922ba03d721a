/*
 * Builds the ball groups, then links them with the balls of the item table in both directions,
 * matching a ball's value with a group's id.
 */
#include "model/tables/items/BallGroups.h"

#include "model/ports/Presenter.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

BallGroup::BallGroup(const Value& row, ItemCount unlockPrice)
    : id_(row["id"].toInt()), radius_(row["size"].toInt()), unlockPrice_(unlockPrice) {}

ClipPtr BallGroup::getBallClip(const Item* ball) {
    return presenter().draw({Art::Kind::Symbol, ball->getModelId()});
}

BallGroups::BallGroups(const Value& table, Items& items) {
    for (const auto& [key, row] : table) {
        if (const auto price = items.makeCount(row["it"], row["cnt"])) {
            rows_.emplace_back(row, *price);
        }
    }
    // Linking waits until all rows are in: balls keep the address of their group, and a growing
    // `rows_` would move the groups.
    for (BallGroup& group : rows_) {
        for (Item& item : items.rows_) {
            if (item.getType() == ItemType::BALLS && item.getValue() == group.getId()) {
                item.setBallGroup(&group);
                group.balls_.push_back(&item);
            }
        }
    }
}

} // namespace rollgrave::model
