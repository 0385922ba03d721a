/*
 * Works out which armatures a boss's type draws and reports the first that cannot be found or
 * lacks its label. Names are the figure's name plus a suffix, and both the choice between two
 * suffixes and the check go through the same finder, so they agree on what exists.
 */
#include "gameplay/bosses/BossArt.h"

#include "toolkit/Lookups.h"

#include <fmt/format.h>
#include <vector>

namespace rollgrave::gameplay {

BossArt::BossArt(const model::Boss& row)
    : BossArt(row, [](std::string_view name) { return toolkit::animData(name); }) {}

std::string BossArt::missing() const {
    struct Piece {
        std::string armature;
        std::string_view label; ///< empty where any will do
    };
    std::vector<Piece> pieces{{figure(), {}}};
    switch (row_.getType()) {
    case model::Boss::TYPE_TWO:
        pieces.push_back({bullet(), {}});
        pieces.push_back({spellEffect(), EFFECT_LABEL});
        break;
    case model::Boss::TYPE_THREE:
        pieces.push_back({spellEffect(), EFFECT_LABEL});
        pieces.push_back({jumpEffect(), EFFECT_LABEL});
        break;
    default: break;
    }
    for (const Piece& piece : pieces) {
        const ArmatureData* data = find_(piece.armature);
        if (!data) {
            return fmt::format("it is drawn with the armature {:?}, which is not there", piece.armature);
        }
        if (!piece.label.empty() && !data->getAnimation(piece.label)) {
            return fmt::format("its armature {:?} has no label {}", piece.armature, piece.label);
        }
    }
    return {};
}

// The fallback is returned without being looked up: for a figure x with neither jump effect,
// x_ef_j comes back, and missing() then reports that name.
std::string BossArt::eitherOf(std::string_view suffix, std::string_view fallbackSuffix) const {
    const std::string preferred = figure() + std::string(suffix);
    return find_(preferred) ? preferred : figure() + std::string(fallbackSuffix);
}

} // namespace rollgrave::gameplay
