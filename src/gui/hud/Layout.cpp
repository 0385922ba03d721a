#include "gui/hud/Layout.h"

#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"

namespace rollgrave::gui::Layout {
namespace {

/// Canvas units in from the right edge that the pause button and the sound badge under it reach in a level: the wider
/// of the bar's two corners there.
constexpr double LEVEL_CORNER_REACH = 520;
/// Upright canvas units between that corner and the field: its stone's margin, and a gap.
constexpr double LEVEL_CORNER_GAP = 40;

} // namespace

double barScale() {
    if (!turned()) {
        return canvasScale();
    }
    const double upright = uprightCanvasScale();
    const gameplay::GameContainer* field = core::Game::getMainContainer().getGameContainer();
    if (!field) {
        return upright;
    }
    const double room = field->areaOnStage().x - LEVEL_CORNER_GAP * upright;
    return std::clamp(room / LEVEL_CORNER_REACH, canvasScale(), upright);
}

} // namespace rollgrave::gui::Layout
