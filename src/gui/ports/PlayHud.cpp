#include "gui/ports/PlayHud.h"

#include "gui/hud/HudContainer.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"
#include "mobile/Mobile.h"
#include "mobile/system/Custom.h"

namespace rollgrave::gui {
namespace {

class NoPanels final : public gameplay::LevelPanels {
    void onMoveStart() override {}
    void onMoveFinish() override {}
    toolkit::Clip* getBoostIcon(const model::Item*) override { return nullptr; }
    void dispose() override {}
};

} // namespace

std::unique_ptr<gameplay::LevelPanels> PlayHud::createPanels(gameplay::GameContainer&) {
    return std::make_unique<NoPanels>();
}

Container& PlayHud::getHudContainer() {
    return *core::Game::getMainContainer().getHudContainer();
}

double PlayHud::getTopBannerHeight() const {
    return Layout::bannerHeight();
}

void PlayHud::vibrate(int milliseconds) {
    if (mobile::Custom* device = mobile::Mobile::getCustom()) {
        device->vibrate(milliseconds);
    }
}

} // namespace rollgrave::gui
