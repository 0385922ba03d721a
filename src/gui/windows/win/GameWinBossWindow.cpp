#include "gui/windows/win/GameWinBossWindow.h"

#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "gui/windows/shared/Interstitials.h"
#include "gui/windows/shared/SalesSlot.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double BOSS_CHEST_SCALE = 1.25;
constexpr double BOSS_CHEST_Y = 200;
/// In the chest's coordinates.
constexpr Point CHEST_MOUTH{0, -300};
/// From an item's place in the row to a point that it passes.
constexpr Point THROW_ARC{100, -200};
constexpr double THROW_START_SCALE = 0.5;
constexpr double THROW_INTERVAL = 0.3;
constexpr double THROW_SECONDS = 1;

} // namespace

std::shared_ptr<GameWinBossWindow> GameWinBossWindow::of(gameplay::GameStatsPtr stats, Callback onClose) {
    scheduleInterstitial(model::UserAdType::WIN_LEVEL, stats);
    return shown(create<GameWinBossWindow>(std::move(stats), std::move(onClose)));
}

void GameWinBossWindow::fill() {
    fillFrame(core::tr("win_title"), "continue");
    content().setText("money", timesText(stats()->getWinMoneyCount()));
    addSkulls();
    addFigure(content().clip("anim"), "moon");
    toolkit::ClipAnim& chest = addFigure(content().clip("anim"), "chest_boss", BOSS_CHEST_SCALE);
    chest.setY(BOSS_CHEST_Y);
    throwRewardFrom(chest);
}

void GameWinBossWindow::throwRewardFrom(const DisplayObject& chest) const {
    const model::UserArea* area = stats()->getArea();
    double delay = 0;
    for (const toolkit::ClipPtr& cell :
         placeItemRow(content().part("items"), itemsOf(area ? area->getArea()->getDrop() : nullptr))) {
        const Point place = cell->position();
        cell->setPosition(toolkit::SpriteUtils::translateCoords(chest, *cell->parent(), CHEST_MOUTH));
        cell->setAlpha(0);
        cell->setScale(THROW_START_SCALE);
        cell->scope().delayedCall(delay, [&thrown = *cell, place] {
            thrown.setAlpha(1);
            tween(thrown, THROW_SECONDS).through({place + THROW_ARC, place}).scale(1);
        });
        delay += THROW_INTERVAL;
    }
}

} // namespace rollgrave::gui
