/*
 * Builds the areas from their rows and finds the one that a level belongs to. Areas keep pointers
 * to drops and bosses, so both tables must be complete beforehand and outlive them.
 */
#include "model/tables/levels/Areas.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "model/ports/Presenter.h"

#include <fmt/format.h>

namespace rollgrave::model {

// The range for bosses_ comes from fromLevel_ and toLevel_, which must stay declared before it to
// be set in time.
Area::Area(const Value& row, const Drops& drops, const Bosses& bosses)
    : id_(row["id"].toInt()), fromLevel_(row["slevel"].toInt()), toLevel_(row["elevel"].toInt()),
      enabled_(row["enabled"].toInt() > 0), drop_(drops.resolve(row["drop"])),
      bosses_(bosses.getInRange(fromLevel_, toLevel_)) {
    if (const Value& bossId = row["boss"]; bossId.truthy()) {
        boss_ = bosses.getById(bossId.toInt());
        if (!boss_) {
            core::logE("boss not found " + bossId.toText());
        }
    }
}

std::string Area::getName() const {
    return core::tr(fmt::format("area_{}", id_));
}

ClipPtr Area::getPreview(double scale) const {
    return presenter().draw({Art::Kind::Picture, fmt::format("img/areas/area_{}.jpg", id_), scale});
}

Areas::Areas(const Value& table, const Drops& drops, const Bosses& bosses) {
    for (const auto& [key, row] : table) {
        rows_.emplace_back(row, drops, bosses);
    }
    std::ranges::stable_sort(rows_, {}, &Area::getFromLevel);
}

// Compares only the last level and relies on the sorting: with areas 1-10 and 11-20, level 11
// fails the first and matches the second.
const Area* Areas::getByLevel(int level) const {
    return find([level](const Area& area) { return area.getToLevel() >= level; });
}

} // namespace rollgrave::model
