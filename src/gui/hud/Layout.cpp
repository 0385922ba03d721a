#include "gui/hud/Layout.h"

#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"

#include <optional>

namespace rollgrave::gui::Layout {
namespace {

/// Canvas units in from the right edge that the pause button and the sound badge beside it reach in a level: the wider
/// of the bar's two corners there.
constexpr double LEVEL_CORNER_REACH = 520;
/// As far, with the badge stood under the pause button.
constexpr double STACKED_CORNER_REACH = 240;
/// Upright canvas units between that corner and the field: its stone's margin, and a gap.
constexpr double LEVEL_CORNER_GAP = 40;

/// Stage px beside a turned field that the bar's corners have; none outside a level.
std::optional<double> cornerRoom() {
    const gameplay::GameContainer* field = core::Game::getMainContainer().getGameContainer();
    if (!turned() || !field) {
        return std::nullopt;
    }
    return field->areaOnStage().x - LEVEL_CORNER_GAP * uprightCanvasScale();
}

} // namespace

bool badgeUnderPause() {
    const std::optional<double> room = cornerRoom();
    return room && *room < LEVEL_CORNER_REACH * uprightCanvasScale();
}

double barScale() {
    if (!turned()) {
        return canvasScale();
    }
    const double upright = uprightCanvasScale();
    const std::optional<double> room = cornerRoom();
    if (!room) {
        return upright;
    }
    const double reach = badgeUnderPause() ? STACKED_CORNER_REACH : LEVEL_CORNER_REACH;
    return std::clamp(*room / reach, canvasScale(), upright);
}

} // namespace rollgrave::gui::Layout
