#pragma once

#include "engine/animation/armature/SkeletonData.h"
#include "model/tables/levels/Bosses.h"

#include <functional>
#include <string>

namespace rollgrave::gameplay {

/// Names the armatures that show a boss: its figure, which the field and the windows that announce the boss draw, and
/// the effects of the moves of its type. The field takes the names from here, and a design is judged by the same
/// names, looked up among the art that the build ships.
class BossArt {
public:
    /// Finds an armature by name, or gives null, as `toolkit::animData` does among the run's skeletal sets.
    using Finder = std::function<const ArmatureData*(std::string_view)>;

    /// What an effect plays, once.
    static constexpr std::string_view EFFECT_LABEL = "cur";

    /// The row must outlive it.
    BossArt(const model::Boss& row, Finder find) : row_(row), find_(std::move(find)) {}
    /// Finds the armatures among the run's skeletal sets.
    explicit BossArt(const model::Boss& row);

    /// The boss itself; any armature shows it, with its default label where it lacks the boss's own.
    const std::string& figure() const { return row_.getBossAnimName(); }
    /// What the second type throws: a bullet of the figure's own name, or else the short name of the earlier sets.
    std::string bullet() const { return eitherOf("_bullet", "_bul"); }
    /// Where a spell of the second and third types lands.
    std::string spellEffect() const { return figure() + "_ef_1"; }
    /// The dust of a landing of the third type.
    std::string jumpEffect() const { return eitherOf("_ef_jum", "_ef_j"); }

    /// Empty when each armature that the boss's type draws is found, and each effect has its label; else what is
    /// lacking.
    std::string missing() const;

private:
    std::string eitherOf(std::string_view suffix, std::string_view fallbackSuffix) const;

    const model::Boss& row_;
    Finder find_;
};

} // namespace rollgrave::gameplay
