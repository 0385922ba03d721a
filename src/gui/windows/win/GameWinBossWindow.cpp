/*
 * Shows the money and skulls of a won boss level and throws the area's drop out of a chest, as a
 * row of items.
 */
#include "gui/windows/win/GameWinBossWindow.h"

#include "core/text/Localization.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Interstitials.h"

namespace rollgrave::gui {
namespace {

constexpr double BOSS_CHEST_SCALE = 1.25;
constexpr double BOSS_CHEST_Y = 200;

} // namespace

std::shared_ptr<GameWinBossWindow> GameWinBossWindow::of(gameplay::GameStatsPtr stats, Callback onClose) {
    // The interstitial takes `stats` here because the next line moves it away; the two can't
    // change places.
    scheduleInterstitial(model::UserAdType::WIN_LEVEL, stats);
    return shown(create<GameWinBossWindow>(std::move(stats), std::move(onClose)));
}

void GameWinBossWindow::fill() {
    fillFrame(core::tr("win_title"), "continue");
    content().setText("money", timesText(stats()->getWinMoneyCount()));
    lightSkulls();
    addFigure(content().clip("anim"), "moon");
    toolkit::ClipAnim& chest = addFigure(content().clip("anim"), "chest_boss", BOSS_CHEST_SCALE);
    chest.setY(BOSS_CHEST_Y);
    const model::UserArea* area = stats()->getArea();
    // Without an area the drop is null, and `itemsOf` turns that into an empty list for the row.
    throwOutOfChest(chest, placeItemRow(content().part("items"), itemsOf(area ? area->getArea()->getDrop() : nullptr)));
}

} // namespace rollgrave::gui
