#include "gui/windows/offers/OfferLTWinWindow.h"

#include "core/text/Localization.h"
#include "gui/windows/shared/SalesSlot.h"
#include "model/Callbacks.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double PRIZE_CHEST_SCALE = 1.25;
constexpr Point CHEST_MOUTH{0, -300};
/// From a cell's place to the point by which it gets there.
constexpr Point FLIGHT_BEND{100, -200};
constexpr double FLIGHT_START_SCALE = 0.5;
constexpr double FLIGHT_SECONDS = 1;
constexpr double SECONDS_BETWEEN_FLIGHTS = 0.3;

} // namespace

std::shared_ptr<OfferLTWinWindow> OfferLTWinWindow::of(model::ItemList reward, Callback onClose) {
    return shown(create<OfferLTWinWindow>(std::move(reward), std::move(onClose)), {.sound = false});
}

void OfferLTWinWindow::fill() {
    content().setText("title", core::tr("win_title"));
    content().setText("btn_ok.text", core::tr("continue"));
    content().clip("btn_ok").onClick(hider());
    chest_ = &addFigure(content().clip("anim"), "chest_lt_1", PRIZE_CHEST_SCALE);
    cells_ = placeItemRow(content().part("items"), reward_);
}

void OfferLTWinWindow::onRealStartShow() {
    double delay = 0;
    for (const toolkit::ClipPtr& cell : cells_) {
        const Point place = cell->position();
        cell->setAlpha(0);
        cell->setScale(FLIGHT_START_SCALE);
        cell->setPosition(toolkit::SpriteUtils::translateCoords(*chest_, *cell->parent(), CHEST_MOUTH));
        tween(cell, FLIGHT_SECONDS)
            .through({place + FLIGHT_BEND, place})
            .scale(1)
            .delay(delay)
            .onStart([flying = cell.get()] { flying->setAlpha(1); });
        delay += SECONDS_BETWEEN_FLIGHTS;
    }
}

void OfferLTWinWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    model::notify(onClose_);
}

} // namespace rollgrave::gui
