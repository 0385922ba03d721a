/*
 * Reads the abilities and hands out random ones. An ability resolves its row once, into either a
 * boost from the item table or a field object with its hit count. The table keeps only rows where
 * one of the two was found, and the random picks point into those rows.
 */
#include "model/tables/economy/Abilities.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "core/util/MathExt.h"
#include "model/Fields.h"
#include "model/ports/Presenter.h"

#include <fmt/format.h>

namespace rollgrave::model {

Ability::Ability(const Value& row, const Items& items)
    : id_(row["id"].toInt()), type_(row["type"].toInt()), count_(row["count"].toInt()) {
    if (type_ == BOOST) {
        boost_ = items.getById(row["boost"].toInt());
    } else if (!row["obj_id"].isNone()) {
        // The text holds the type id and then the hit count: "5:3" looks up type 5 and sets the
        // count to 3.
        const auto fields = split(row["obj_id"].toText(), ":");
        gameObject_ = gameObjectTypeById(intAt(fields, 0));
        gameObjectCount_ = intAt(fields, 1);
    }
}

std::string Ability::getName() const {
    return core::tr(fmt::format("ability_{}", id_));
}

ClipPtr Ability::getIcon(gameplay::GameContainer* field) const {
    if (boost_) {
        return boost_->getIcon();
    }
    return field && gameObject_ ? presenter().drawFieldObject(*field, *gameObject_, gameObjectCount_)
                                : presenter().draw({});
}

Abilities::Abilities(const Value& table, const Value& levels, const Items& items) : levels_(keysAsIds(levels)) {
    for (const auto& [key, row] : table) {
        const Ability ability(row, items);
        if (ability.getBoost() || ability.getGameObject()) {
            rows_.push_back(ability);
        } else {
            core::logE(fmt::format("ability {} names no boost and no object", ability.getId()));
        }
    }
}

std::vector<const Ability*> Abilities::getRandom(int count) const {
    std::vector<const Ability*> picks;
    // Without the empty check, a table with no rows would draw an index between 0 and -1. `ssize`
    // is signed, so a negative count gives no picks.
    while (!rows_.empty() && std::ssize(picks) < count) {
        picks.push_back(&rows_[core::MathExt::getRandom(0, static_cast<int>(rows_.size()) - 1)]);
    }
    return picks;
}

} // namespace rollgrave::model
