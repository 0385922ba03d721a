#include "gui/panels/BonusLevelPanel.h"

#include "core/Game.h"
#include "gui/hud/Layout.h"
#include "model/tables/StaticData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr int BONUS_SHOTS = 3;
constexpr double BONUS_PANEL_TOP = 30;
/// Stage px from a turned field's top edge down to the panel beside it.
constexpr double BONUS_FIELD_CLEARANCE = 40;
/// Content px between the shots and the tickets under them.
constexpr double TICKETS_UNDER_SHOTS = 40;

} // namespace

void BonusLevelPanel::fill() {
    setTouchable(false);
    ticketsInRow_ = content().part("money_panel").position();
    content().clip("money_panel.icon").addChild(core::Game::getStaticData().getItems().getTicket()->getIcon(1, true));
    content().part("money_panel.btn_plus").setVisible(false);
    scope().listen(*stats_, gameplay::GameStats::EVENT_CHANGE_SCORE, [this] { showTickets(); });
    scope().listen(*stats_, gameplay::GameStats::EVENT_RESTORE, [this] { onMoveFinish(); });
    showTickets();
    onMoveFinish();
}

void BonusLevelPanel::layOut() {
    // The tickets stand right of the shots in a row, and under them in the narrower room beside a turned field.
    DisplayObject& tickets = content().part("money_panel");
    tickets.setPosition(ticketsInRow_);
    hangFromTop(BONUS_PANEL_TOP);
    setX(core::Game::width() / 2.0);
    if (Layout::turned()) {
        const Rect shots = content()
                               .part("move_1")
                               .getBounds(&content())
                               .united(content().part(fmt::format("move_{}", BONUS_SHOTS)).getBounds(&content()));
        const Rect drawn = tickets.getBounds(&content());
        tickets.setPosition(tickets.x() + shots.center().x - drawn.center().x,
                            tickets.y() + shots.bottom() + TICKETS_UNDER_SHOTS - drawn.y);
        standLeftOfField(BONUS_FIELD_CLEARANCE);
    }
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
