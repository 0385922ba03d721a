/*
 * Builds the names of an area's art from the row's id, looks them up among the shipped art and
 * reports the first one lacking: area 3 needs area_3 and, if enabled, area_back_3 and
 * area_entrance_3 too.
 */
#include "app/ports/AreaArt.h"

#include "app/ports/ShippedArt.h"
#include "toolkit/symbols/SpriteCreator.h"

#include <fmt/format.h>

namespace rollgrave::app {

std::string missingAreaArt(const Value& area) {
    const ShippedArt& art = ShippedArt::get();
    const auto lacksArmature = [&art](const std::string& name) {
        return !art.armature(toolkit::SpriteCreator::getChanged(name));
    };
    const int id = area["id"].toInt();
    if (const std::string island = fmt::format("area_{}", id); lacksArmature(island)) {
        return fmt::format("the map has no island {} for this area", island);
    }
    // An area that cannot be played needs only its island.
    if (area["enabled"].toInt() <= 0) {
        return {};
    }
    // The back is looked up as a symbol, the island and the entrance as armatures.
    if (const std::string back = fmt::format("area_back_{}", id);
        !art.symbol(toolkit::SpriteCreator::getChanged(back))) {
        return fmt::format("its levels have no back {}", back);
    }
    if (const std::string entrance = fmt::format("area_entrance_{}", id); lacksArmature(entrance)) {
        return fmt::format("its levels have no entrance {}", entrance);
    }
    return {};
}

} // namespace rollgrave::app
