#include "gui/panels/LevelPanel.h"

#include "core/Game.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/FieldGeometry.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"

namespace rollgrave::gui {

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
    content_->setScale(Layout::uprightCanvasScale());
    const Rect field = playing->areaOnStage();
    const Rect drawn = content_->getBounds(this);
    setPosition(field.x / 2 - drawn.center().x, field.y + top - drawn.y);
}

void LevelPanel::hangFromTop(double top) {
    content_->setScale(Layout::canvasScale());
    setY(top + Layout::bannerHeight());
}

} // namespace rollgrave::gui
