/*
 * Picks the art of rectangular and triangular zombies, preferring a variant for the user's offer
 * or the level's area and falling back on the plain name when no such armature exists.
 */
#include "gameplay/objects/zombies/PlainLockers.h"

#include "gameplay/field/GameContainer.h"
#include "model/user/offers/UserOfferLT.h"
#include "model/user/progress/UserAreas.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

constexpr int SMALL_ZOMBIE_LOOKS = 3;

/// The armature `name` with that suffix when there is one, else `name` itself.
template <class Suffix>
std::string variantOf(const std::string& name, const Suffix& suffix) {
    std::string variant = fmt::format("{}_{}", name, suffix);
    return toolkit::animData(variant) ? variant : name;
}

std::string areaVariantOf(const std::string& name, const GameStats& stats) {
    return stats.getArea() ? variantOf(name, stats.getArea()->getId()) : name;
}

} // namespace

toolkit::ClipPtr GameObjectLockerRect::createContent() {
    // A single cell gets one of several looks from the cosmetic random source, while a larger one
    // is named by its size: 2 by 1 gives go_rect_21.
    const std::string name = getSquare() == 1
                                 ? fmt::format("go_rect_{}", runtime().cosmeticRandom().integer(1, SMALL_ZOMBIE_LOOKS))
                                 : fmt::format("go_rect_{}{}", getWidth(), getHeight());
    const GameStats& stats = field().getStats();
    if (const auto& offer = stats.getUserOffer()) {
        // Each suffix falls back on its own, so the area is still tried on the plain name when the
        // offer's suffix has no armature.
        return standingArt(variantOf(variantOf(name, offer->artSuffix()), offer->getAreaId()));
    }
    return standingArt(areaVariantOf(name, stats));
}

toolkit::ClipPtr GameObjectLockerTriangle::createContent() {
    return standingArt(areaVariantOf(fmt::format("go_triangle_{}", corner_), field().getStats()));
}

} // namespace rollgrave::gameplay
