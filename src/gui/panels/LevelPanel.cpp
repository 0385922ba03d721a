#include "gui/panels/LevelPanel.h"

#include "core/Game.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/FieldGeometry.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"

namespace rollgrave::gui {
namespace {

/// Stage px kept free on either side of a panel beside a turned field, for what pops out of it.
constexpr double SIDE_MARGIN = 56;
/// Canvas px from the top bar's top to the foot of its buttons, the ball in the balls button's window included.
constexpr double TOP_BAR_BUTTONS = 210;

} // namespace

void LevelPanel::init() {
    Clip::init();
    addChild(content_);
    fill();
    layOut();
    scope().listen(core::Game::getStage(), Stage::RESIZE, [this] { layOut(); });
}

void LevelPanel::standRightOfField(const Rect& field, double foot) {
    const double width = core::Game::width();
    const double height = core::Game::height();
    const double fieldScale = field.width / gameplay::FIELD_WIDTH;
    const double scale = gameplay::bandedScale(std::min(width, height), std::max(width, height)) / fieldScale;
    setScale(scale);
    const double middle = (field.right() + width) / 2;
    setPosition((middle - field.x) / fieldScale, gameplay::FIELD_HEIGHT - foot * scale);
}

void LevelPanel::standLeftOfField(double top) {
    const gameplay::GameContainer* playing = core::Game::getMainContainer().getGameContainer();
    if (!playing) {
        return;
    }
    const Rect field = playing->areaOnStage();
    content_->setScale(Layout::uprightCanvasScale());
    const double room = roomLeftOfField();
    if (const double wide = content_->getBounds(this).width; wide > room && room > 0) {
        content_->setScale(Layout::uprightCanvasScale() * room / wide);
    }
    const Rect drawn = content_->getBounds(this);
    // A turned field may reach above the screen, and the top bar's buttons stand in the room beside it.
    const double under = std::max(field.y, Layout::bannerHeight() + TOP_BAR_BUTTONS * Layout::barScale());
    setPosition(field.x / 2 - drawn.center().x, under + top - drawn.y);
}

double LevelPanel::roomLeftOfField() {
    const gameplay::GameContainer* playing = core::Game::getMainContainer().getGameContainer();
    return playing ? playing->areaOnStage().x - 2 * SIDE_MARGIN : 0;
}

void LevelPanel::hangFromTop(double top) {
    content_->setScale(Layout::canvasScale());
    setY(top + Layout::bannerHeight());
}

} // namespace rollgrave::gui
