/*
 * Announces a level and holds back whoever waits on the deferred until the ribbon is gone. A bonus
 * level gets its own figure; others get a progress ring with the boss or the area's island. A
 * timer or a touch hides the ribbon, and dispose() then resolves the deferred.
 */
#include "gui/windows/level/RibbonCommon.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/display/Stage.h"
#include "gui/art/BossDisplay.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/map/IslandHollows.h"
#include "gui/windows/shared/Figures.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double RIBBON_RING_SCALE = 1.2;
constexpr Color BOSS_TITLE_COLOR = 0xE33E09;
constexpr Point RIBBON_BOSS_CORNER{-260, 260};
constexpr double RIBBON_BOSS_SCALE = 1.5;
constexpr double RIBBON_BOSS_SECONDS = 1;

} // namespace

bool RibbonCommon::announces(const gameplay::GameStats& stats) {
    return core::Settings::get().RIBBON_TIME != 0 && stats.getLevel().getId() != 1 && !stats.getUserOffer();
}

std::shared_ptr<RibbonCommon> RibbonCommon::of(Deferred deferred, gameplay::GameStatsPtr stats) {
    if (!announces(*stats)) {
        deferred.resolve(true);
        return nullptr;
    }
    return shown(create<RibbonCommon>(std::move(deferred), std::move(stats)), {.inQueue = true});
}

void RibbonCommon::fill() {
    if (stats_->isBonusLevel()) {
        content().setText("text", core::tr("bonus_level"));
        // realHide() finds the figure under this name to play its closing.
        content().setPart("bonus", addFigure(content().clip("figure"), "start_bonus_lvl").shared_from_this());
        return;
    }
    content().setText("text", stats_->getTitle());
    const auto ring = content().clip("figure").addChildAt(create<AreaProgressClip>(*stats_->getArea()), 0);
    ring->setScale(RIBBON_RING_SCALE);
    ring->setLevel(core::Game::getUser().getLevel());
    if (const model::Boss* boss = stats_->getBoss()) {
        addBoss(*boss);
    } else {
        addArea(*stats_->getArea());
    }
}

void RibbonCommon::addBoss(const model::Boss& boss) {
    content().text("text").setColor(BOSS_TITLE_COLOR);
    const toolkit::ClipPtr display = content().clip("figure").addChild(makeBossDisplay(boss.getBossAnimName()));
    display->setPosition(RIBBON_BOSS_CORNER);
    // Starts from nothing and grows to 1.5, a little past it on the way, as BackOut overshoots.
    display->setScale(0);
    const auto grow = [&display = *display] {
        tween(display, RIBBON_BOSS_SECONDS).scale(RIBBON_BOSS_SCALE).ease(Ease::BackOut);
    };
    // Off the stage the growth waits, so that its one second is not spent unseen. The listener
    // belongs to the display's own scope, which suits the bare reference that the lambda holds.
    if (display->stage()) {
        grow();
    } else {
        display->scope().listenOnce(*display, DisplayObject::ADDED_TO_STAGE, grow);
    }
}

void RibbonCommon::addArea(const model::UserArea& area) {
    content().setText("area_name", fmt::format("{}. {}", area.getId(), area.getArea()->getName()));
    toolkit::Clip& figure = content().clip("figure");
    toolkit::ClipAnim& island = addFigure(figure, fmt::format("area_{}", area.getId()), 1, {"dirt_idle"});
    keepHollowOnlyWhileOpaque(island);
    // Index 0 again, so the island slides in beneath the ring that fill() has put there.
    figure.addChildAt(island.shared_from_this(), 0);
    if (const DisplayObjectPtr centre = island.getBoneContent("progress")) {
        // Brings the "progress" bone to the figure's origin, where the ring stands. A bone at (40,
        // -25) in the island puts the island at (-40, 25).
        island.setPosition(-toolkit::SpriteUtils::translateCoords(*centre, island));
    }
}

void RibbonCommon::onShow() {
    // Not zero here, since announces() refuses a ribbon without a time.
    scope().delayedCall(core::Settings::get().RIBBON_TIME, hider());
    scope().own(core::Game::getStage().listenToTouches([this](TouchEvent& event) {
        if (event.getTouch(core::Game::getStage(), TouchPhase::Began)) {
            hide();
        }
    }));
}

void RibbonCommon::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    if (auto* bonus = content().find<toolkit::ClipAnim>("bonus")) {
        // Cleared first, so that a handler meant for the end of the opening does not run at the
        // end of the closing.
        bonus->setOnComplete(nullptr);
        bonus->gotoAndPlay("close", 1);
    }
}

// Resolves just when the window was hidden, not when it is torn down without that. The exchange
// keeps a second dispose from resolving again.
void RibbonCommon::dispose() {
    // The level's objects come once the ribbon has faded out, not as it starts to.
    if (isHiding() && !std::exchange(resolved_, true)) {
        deferred_.resolve(true);
    }
    CommonWindowRotatable::dispose();
}

} // namespace rollgrave::gui
