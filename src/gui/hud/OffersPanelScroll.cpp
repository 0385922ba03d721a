#include "gui/hud/OffersPanelScroll.h"

#include "core/GameTimer.h"
#include "engine/display/Stage.h"
#include "gui/hud/FreeMoneyPanel.h"
#include "gui/hud/Layout.h"
#include "gui/hud/OfferIcon.h"
#include "model/controllers/OffersController.h"
#include "model/user/UserData.h"

#include <algorithm>

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;

/// In the top bar's canvas units, down from its top: where the columns of offers start, under the bar.
constexpr double PANEL_TOP = 200;
constexpr double PANEL_TOP_BELOW_FREE_MONEY = 600;
constexpr double PORTRAIT_LIST_HEIGHT = 1300;
/// Turned, the map's bottom buttons reach this far up from the foot of the screen, in canvas units.
constexpr double TURNED_BOTTOM_BUTTONS_REACH = 320;

} // namespace

void OfferIconScroll::init() {
    setName("offer_" + offer_->getType().getType());
    const auto icon = addChild(create<OfferIcon>(offer_));
    icon->setPosition(WIDTH / 2, HEIGHT / 2);
    scope().listen(core::GameTimer::getTimer(), [icon = icon.get()] { icon->onTimer(); });
    setButtonMode(true);
    onClick([this] { Game::getOffersController().onIconClick(offer_); });
}

void OffersPanelScroll::init() {
    list_ = addChild(create<List>(OfferIconScroll::WIDTH, OfferIconScroll::HEIGHT));
    list_->setScrollEnabled(false);
    drawList();

    Game& bus = Game::getInstance();
    scope().listen(bus, GameEvent::TO_AREA, [this] { show(); });
    scope().listen(bus, GameEvent::TO_GAME, [this] { hide(); });
    scope().listen(bus, GameEvent::TO_OFFER_LEVELS, [this] { hide(); });
    scope().listen(bus, core::UserDataEvent::UPDATE_OFFERS, [this] { drawList(); });
    scope().listen(bus, core::UserDataEvent::UPDATE_ADS, [this] { place(); });
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { place(); });
}

void OffersPanelScroll::drawList() {
    const auto offers = Game::getUser().getOffers().getAllActive(type_);
    list_->setItems(static_cast<int>(offers.size()),
                    [&offers](int index) { return create<OfferIconScroll>(offers[static_cast<std::size_t>(index)]); });
    place();
}

void OffersPanelScroll::place() {
    const bool right = type_ == model::UserOfferType::RIGHT;
    const double top = right && FreeMoneyPanel::isOffered() ? PANEL_TOP_BELOW_FREE_MONEY : PANEL_TOP;
    const double scale = Layout::canvasScale();
    const int count = list_->numItems();
    // Turned, the screen is short, and shorter still under a banner: a column ends where its last icon would meet the
    // map's bottom buttons, and the icons that it cannot hold stand in a further column towards the middle.
    int rows = std::max(count, 1);
    if (Layout::turned() && count > 0) {
        const double foot = list_->cellAt(0)->getBounds(list_->cellAt(0).get()).bottom();
        const double room =
            (Game::height() - Layout::bannerHeight() - top * Layout::barScale()) / scale - TURNED_BOTTOM_BUTTONS_REACH;
        rows = std::clamp(static_cast<int>((room - foot) / OfferIconScroll::HEIGHT) + 1, 1, count);
    }
    const int columns = (count + rows - 1) / rows;
    for (int index = 0; index < count; ++index) {
        const int column = index / rows;
        list_->cellAt(index)->setPosition((right ? columns - 1 - column : column) * OfferIconScroll::WIDTH,
                                          index % rows * OfferIconScroll::HEIGHT);
    }
    // Upright, a column of more icons than its room holds is cut at the room's foot, as it always was.
    const double height = OfferIconScroll::HEIGHT * std::min(rows, std::max(count, 1));
    list_->setViewSize(OfferIconScroll::WIDTH * std::max(columns, 1),
                       Layout::turned() ? height : std::min(height, PORTRAIT_LIST_HEIGHT));

    setScale(scale);
    setPosition(right ? Game::width() - OfferIconScroll::WIDTH * std::max(columns, 1) * scale : 0,
                top * Layout::barScale() + Layout::bannerHeight());
}

} // namespace rollgrave::gui
