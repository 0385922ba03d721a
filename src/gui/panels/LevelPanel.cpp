#include "gui/panels/LevelPanel.h"

#include "core/Game.h"
#include "engine/display/Stage.h"
#include "gui/hud/Layout.h"

namespace rollgrave::gui {

void LevelPanel::init() {
    Clip::init();
    addChild(content_);
    fill();
    layOut();
    scope().listen(core::Game::getStage(), Stage::RESIZE, [this] { layOut(); });
}

void LevelPanel::hangFromTop(double top) {
    content_->setScale(Layout::canvasScale());
    setY(top + Layout::bannerHeight());
}

} // namespace rollgrave::gui
