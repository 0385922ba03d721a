#include "gui/panels/BonusLevelPanel.h"

#include "core/Game.h"
#include "model/tables/StaticData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr int BONUS_SHOTS = 3;
constexpr double BONUS_PANEL_TOP = 30;

} // namespace

void BonusLevelPanel::fill() {
    setTouchable(false);
    content().clip("money_panel.icon").addChild(core::Game::getStaticData().getItems().getTicket()->getIcon(1, true));
    content().part("money_panel.btn_plus").setVisible(false);
    scope().listen(*stats_, gameplay::GameStats::EVENT_CHANGE_SCORE, [this] { showTickets(); });
    scope().listen(*stats_, gameplay::GameStats::EVENT_RESTORE, [this] { onMoveFinish(); });
    showTickets();
    onMoveFinish();
}

void BonusLevelPanel::layOut() {
    hangFromTop(BONUS_PANEL_TOP);
    setX(core::Game::width() / 2.0);
}

void BonusLevelPanel::onMoveFinish() {
    for (int shot = 1; shot <= BONUS_SHOTS; ++shot) {
        content().part(fmt::format("move_{}.icon_ball", shot)).setVisible(stats_->getMovePast() < shot);
    }
}

void BonusLevelPanel::showTickets() {
    content().setText("money_panel.money", stats_->getTicketsRemoved());
}

} // namespace rollgrave::gui
