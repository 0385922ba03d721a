/*
 * Stacks the offer panels over the two bars and fades them as one through the layer's own alpha
 * and visibility.
 */
#include "gui/hud/HudContainer.h"

#include "core/settings/Settings.h"
#include "engine/animation/tween/Tween.h"
#include "gui/hud/HudMainBottom.h"
#include "gui/hud/HudMainTop.h"
#include "gui/hud/OffersPanelScroll.h"
#include "model/user/offers/UserOfferType.h"

namespace rollgrave::gui {
namespace {

constexpr double HUD_FADE_SECONDS = 0.3;

} // namespace

void HudContainer::init() {
    setName("hud");
    addChild(create<HudMainTop>());
    addChild(create<HudMainBottom>());
    if (core::Settings::get().NEED_RIGHT_OFFER_PANEL) {
        addChild(create<OffersPanelScroll>(model::UserOfferType::RIGHT));
    }
    addChild(create<OffersPanelScroll>(model::UserOfferType::LEFT));
}

void HudContainer::show() {
    if (held_) {
        return;
    }
    // A fade-out still running would otherwise make the layer invisible at its end, after it was
    // shown again.
    killTweensOf(this);
    setVisible(true);
    tween(this, HUD_FADE_SECONDS).alpha(1);
}

void HudContainer::hide() {
    killTweensOf(this);
    tween(this, HUD_FADE_SECONDS).alpha(0).onComplete([this] { setVisible(false); });
}

void HudContainer::holdBack(bool held) {
    held_ = held;
    if (held) {
        killTweensOf(this);
        // Alpha drops as well as visibility, so the first `show` after the release fades in from
        // nothing.
        setAlpha(0);
        setVisible(false);
    }
}

} // namespace rollgrave::gui
