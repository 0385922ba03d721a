/*
 * Switches an island between its hollow parts and their whole twins, asking MapSky on every frame
 * whether the island shows opaque.
 */
#include "gui/map/IslandHollows.h"

#include "gui/map/MapSky.h"

#include <array>
#include <utility>

namespace rollgrave::gui {
namespace {

/// Each hollow part of an island with its whole twin.
constexpr std::array<std::pair<const char*, const char*>, 2> HOLLOW_PARTS{
    {{"rock", "rock_whole"}, {"aura", "aura_whole"}}};

void showHollows(const toolkit::ClipAnim& island) {
    const bool opaque = MapSky::showsOpaque(island);
    for (const auto& [hollow, whole] : HOLLOW_PARTS) {
        const DisplayObjectPtr holed = island.getBoneContent(hollow);
        const DisplayObjectPtr filled = island.getBoneContent(whole);
        // Where either twin is missing the other is left as it is, since hiding it would leave
        // nothing in its place.
        if (holed && filled) {
            holed->setVisible(opaque);
            filled->setVisible(!opaque);
        }
    }
}

} // namespace

void keepHollowOnlyWhileOpaque(toolkit::ClipAnim& island) {
    showHollows(island);
    island.everyFrame([&island](double) { showHollows(island); });
}

} // namespace rollgrave::gui
