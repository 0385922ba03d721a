/*
 * Builds the panels that a level's stats call for and swaps them as turns start and finish. The
 * boosts and the move panel are children of the field and give way to each other, while the keys,
 * bonus and stars panels go into the HUD layer and have to be taken out of it by `dispose`.
 * `holdBack` and `bringIn` work as a pair on the HUD, the boosts and the plaques.
 */
#include "gui/panels/FieldPanels.h"

#include "core/Game.h"
#include "engine/animation/tween/Tween.h"
#include "gameplay/field/GameContainer.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/panels/BonusLevelPanel.h"
#include "gui/panels/BoostsPanel.h"
#include "gui/panels/KeysLevelPanel.h"
#include "gui/panels/MovePanel.h"
#include "gui/panels/SidePlaques.h"
#include "gui/panels/StarsPanel.h"
#include "gui/screens/MainContainer.h"
#include "model/tables/StaticData.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {

FieldPanels::FieldPanels(gameplay::GameContainer& field, HudContainer& hudLayer)
    : hud_(hudLayer), boosts_(field.addChild(create<BoostsPanel>(field.getBoostsController()))),
      move_(field.addChild(create<MovePanel>(field))) {
    const gameplay::GameStatsPtr& stats = field.shareStats();
    if (core::Game::getStaticData().getKeyLevels().isEnabledOnLevel(stats->getLevel().getId())) {
        keys_ = hudLayer.addChild(create<KeysLevelPanel>(stats));
    }
    // A boss level that is no bonus level gets neither panel, so `left` below is null there.
    if (stats->isBonusLevel()) {
        bonus_ = hudLayer.addChild(create<BonusLevelPanel>(stats));
    } else if (!stats->getBoss()) {
        stars_ = hudLayer.addChild(create<StarsPanel>(stats));
    }
    // Over the back, under everything else on the field.
    const LevelPanel* left = stars_ ? static_cast<const LevelPanel*>(stars_.get()) : bonus_.get();
    // Made last, since it takes plain pointers to the panels made above, which the members here
    // keep alive.
    plaques_ = field.addChildAt(
        create<SidePlaques>(field, hudLayer, std::vector<const LevelPanel*>{boosts_.get(), move_.get()}, left), 1);
}

void FieldPanels::onMoveStart() {
    boosts_->hide();
    move_->show();
}

void FieldPanels::onMoveFinish() {
    move_->hide();
    boosts_->show();
    if (bonus_) {
        bonus_->onMoveFinish();
    }
}

void FieldPanels::holdBack() {
    hud_.holdBack(true);
    for (LevelPanel* panel : {static_cast<LevelPanel*>(boosts_.get()), static_cast<LevelPanel*>(plaques_.get())}) {
        // A fade still running from `bringIn` would raise the alpha again after it is set to 0.
        killTweensOf(panel);
        panel->setAlpha(0);
    }
}

void FieldPanels::bringIn(double seconds) {
    releaseHud();
    tween(boosts_, seconds).alpha(1);
    tween(plaques_, seconds).alpha(1);
}

void FieldPanels::releaseHud() const {
    // `dispose` also comes here after `bringIn` has let the HUD go, and then nothing is left to
    // do.
    if (!hud_.isHeldBack()) {
        return;
    }
    hud_.holdBack(false);
    if (const WindowContainer* windows = core::Game::getMainContainer().getWindowContainer()) {
        windows->updateHud();
    }
}

toolkit::Clip* FieldPanels::getBoostIcon(const model::Item* boost) {
    return boosts_->getIcon(boost);
}

void FieldPanels::dispose() {
    releaseHud();
    toolkit::SpriteUtils::removeFromParent(keys_);
    toolkit::SpriteUtils::removeFromParent(bonus_);
    toolkit::SpriteUtils::removeFromParent(stars_);
}

} // namespace rollgrave::gui
