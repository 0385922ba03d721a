/*
 * Reads the bosses with their spawn lists and makes the random choices of a fight: how many
 * objects, which one and with how many hits. Each spawn list is filed under a percent of lost
 * lives, and the current lives decide which list a draw uses.
 */
#include "model/tables/levels/Bosses.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "core/util/MathExt.h"
#include "model/Fields.h"
#include "model/tables/WeightedPick.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

/// Reads texts of the form "kind:percent:least hits:most hits".
std::vector<BossGeneratedObjectType> parseSpawns(const Value& texts) {
    // "2:30:1:3" becomes kind 2 with probability 0.3 and 1 to 3 hits. A text without a percent
    // gets probability 0, and one of unknown kind is logged and left out.
    std::vector<BossGeneratedObjectType> spawns;
    for (const auto& [key, text] : texts) {
        const auto fields = split(text.textOr(), ":");
        if (const auto kind = gameObjectTypeById(intAt(fields, 0))) {
            const double percent = fields.size() > 1 ? numberOf(fields[1]) : 0;
            spawns.emplace_back(*kind, percent / 100, intAt(fields, 2), intAt(fields, 3));
        } else {
            core::logE("ERROR : boss generate unknown object " + fields.front());
        }
    }
    return spawns;
}

} // namespace

int BossGeneratedObjectType::getRandomLifes() const {
    return core::MathExt::getRandom(minLifes_, maxLifes_);
}

Boss::Boss(const Value& row)
    : id_(row["id"].toInt()), lifes_(row["lifes"].toInt()), param_(row["param"].toInt()),
      minSpawns_(row["zcnt_min"].toInt()), maxSpawns_(row["zcnt_max"].toInt()), bossLevel_(row["boss_level"].toInt()),
      type_(row["type"].toInt()), animName_(row["anim"].textOr()) {
    for (const auto& [percent, texts] : row["zmb"]) {
        // The map keeps the bands in ascending order of percent, which the search in
        // getRandomGeneratedGameObject needs.
        bands_[numberOf(percent)] = parseSpawns(texts);
    }
}

std::string Boss::getName() const {
    return core::tr(fmt::format("boss_{}", id_));
}

int Boss::getRandomZombiesCount() const {
    return core::MathExt::getRandom(minSpawns_, maxSpawns_);
}

const BossGeneratedObjectType* Boss::getRandomGeneratedGameObject(int currentLives) const {
    if (bands_.empty()) {
        return nullptr;
    }
    // A boss with 100 lives and 70 left has lost 30 percent, so of the bands 25, 50 and 100 it
    // draws from 50; a loss of exactly 25 still uses 25. Past the highest band, that last one goes
    // on applying.
    const double lostPercent = lifes_ > 0 ? (static_cast<double>(lifes_) - currentLives) * 100 / lifes_ : 100;
    const auto band = bands_.lower_bound(lostPercent);
    // Bound by reference, because the result points to an element of the list and must stay valid
    // after the call.
    const auto& spawns = band == bands_.end() ? bands_.rbegin()->second : band->second;
    return pickWeighted(spawns, &BossGeneratedObjectType::getProbability);
}

Bosses::Bosses(const Value& table) {
    for (const auto& [key, row] : table) {
        rows_.emplace_back(row);
    }
}

const Boss* Bosses::getByLevel(int levelId) const {
    return find([levelId](const Boss& boss) { return boss.getBossLevel() == levelId; });
}

std::vector<const Boss*> Bosses::getInRange(int first, int last) const {
    return filter([=](const Boss& boss) { return boss.getBossLevel() >= first && boss.getBossLevel() <= last; });
}

} // namespace rollgrave::model
