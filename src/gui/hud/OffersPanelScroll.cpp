#include "gui/hud/OffersPanelScroll.h"

#include "core/GameTimer.h"
#include "engine/display/Stage.h"
#include "gui/hud/FreeMoneyPanel.h"
#include "gui/hud/Layout.h"
#include "gui/hud/OfferIcon.h"
#include "model/controllers/OffersController.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;

constexpr double PANEL_TOP = 200;
constexpr double PANEL_TOP_BELOW_FREE_MONEY = 600;
constexpr double PORTRAIT_LIST_HEIGHT = 1300;
constexpr double LANDSCAPE_LIST_HEIGHT = 700;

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
    const double room =
        Game::orientation() == core::Orientation::LANDSCAPE ? LANDSCAPE_LIST_HEIGHT : PORTRAIT_LIST_HEIGHT;
    list_->setViewSize(OfferIconScroll::WIDTH, std::min(OfferIconScroll::HEIGHT * list_->numItems(), room));

    const bool right = type_ == model::UserOfferType::RIGHT;
    const double top = right && FreeMoneyPanel::isOffered() ? PANEL_TOP_BELOW_FREE_MONEY : PANEL_TOP;
    setScale(Layout::canvasScale());
    setPosition(right ? Game::width() - OfferIconScroll::WIDTH * scale() : 0, top * scale() + Layout::bannerHeight());
}

} // namespace rollgrave::gui
