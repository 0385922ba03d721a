/*
 * Links the core, the model, the play and the window framework to the root container. Requests
 * from the core and the model go through `MainContainer::current()` and fall back to zero, false
 * or no action while the root or the needed part is absent. The play's navigation uses
 * `Game::getMainContainer()` directly, as a play runs inside the root. Apart from starting the
 * root and showing the floating note, the methods pass their work on.
 */
#include "gui/ports/RootPorts.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/tutorial/TutorController.h"
#include "gui/drops/DropContainer.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/buy/TicketsBuyWindow.h"
#include "mobile/Mobile.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

using core::Game;

constexpr double NOTE_MARGIN = 20;
constexpr double NOTE_RISE = 200;
constexpr double NOTE_SECONDS = 2;
constexpr double NOTE_LAST_ALPHA = 0.3;

/// Null while the root or that part of it does not exist.
template <class Part>
Part* ofRoot(Part* (MainContainer::*getter)() const) {
    const MainContainer* root = MainContainer::current();
    return root ? (root->*getter)() : nullptr;
}

} // namespace

// `root` is a reference to the shared service slot, so the slot is filled before `start` runs and
// `MainContainer::current()` already finds the container during loading. Index 0 puts it beneath
// whatever else lies on the stage.
void RootScreens::start() {
    auto& root = Game::services().mainContainer;
    root = Game::getStage().addChildAt(create<MainContainer>(), 0);
    root->start();
}

// Gives 0 outside a level.
int RootScreens::currentLevelId() const {
    const auto* field = ofRoot(&MainContainer::getGameContainer);
    return field ? field->getStats().getLevel().getId() : 0;
}

bool ModelScreens::isTutorOnBoost(const model::Item& boost) const {
    const auto* field = ofRoot(&MainContainer::getGameContainer);
    return field && field->getTutorController().isTutorOnBoost(&boost);
}

void ModelScreens::onAdWatched(const model::UserAdType& kind) {
    if (const auto* field = ofRoot(&MainContainer::getGameContainer)) {
        field->getStats().onAdWatched(kind);
    }
}

int ModelScreens::getDroppedItemsCount(const model::Item& item) const {
    const auto* drops = ofRoot(&MainContainer::getDropContainer);
    return drops ? drops->getDroppedItemsCount(item) : 0;
}

int ModelScreens::getFakeItemsCount(const model::Item& item) const {
    const auto* drops = ofRoot(&MainContainer::getDropContainer);
    return drops ? drops->getFakeItemsCount(item) : 0;
}

void ModelScreens::toOfferArea(const std::shared_ptr<model::UserOfferLT>& offer) {
    if (MainContainer* root = MainContainer::current()) {
        root->toOfferArea(offer);
    }
}

// Floats a short text up from the anchor. An anchor that is off the stage has no place on the
// screen to start from, so nothing is shown.
void ModelScreens::showNoAdInfoText(toolkit::Clip& anchor) {
    if (!anchor.stage()) {
        return;
    }
    const toolkit::ClipPtr note = Game::getStage().addChild(toolkit::makeClip("not_ad_text"));
    note->setTouchable(false);
    note->setText("text", core::tr("no_ad_text"));
    // Keeps the note's centre half its size plus 20 away from both edges: with size 100 and room
    // 600, a centre of 10 becomes 70 and one of 590 becomes 530. If the note does not fit, `room /
    // 2` caps the margin, so size 700 is centred at 300; without the cap, `std::clamp` would get a
    // lower bound above the upper one.
    const auto keptInside = [](double centre, double size, double room) {
        const double margin = std::min(NOTE_MARGIN + size / 2, room / 2);
        return std::clamp(centre, margin, room - margin);
    };
    const Point place = anchor.localToGlobal();
    note->setPosition(keptInside(place.x, note->width(), Game::width()),
                      keptInside(place.y, note->height(), Game::height()));
    // Position and size must be settled first, since the rise is counted from the current `y`: a
    // note at 500 ends at 300, faded to 0.3, and is then removed.
    tween(note, NOTE_SECONDS).y(note->y() - NOTE_RISE).alpha(NOTE_LAST_ALPHA).onComplete([&risen = *note] {
        risen.removeFromParent(true);
    });
}

void ModelScreens::dispatchOnRoot(const std::string& type) {
    if (MainContainer* root = MainContainer::current()) {
        root->dispatchEventWith(type);
    }
}

void PlayNavigation::showLevels(const gameplay::GameStatsPtr& stats) {
    Game::getMainContainer().showLevels(stats);
}

// While a window is open and not already hiding, the request waits for the layer to empty and then
// calls this method again. The test is thus repeated, and a window opened in the meantime is
// waited for too.
void PlayNavigation::playCurrentLevel(bool needWindow) {
    MainContainer& root = Game::getMainContainer();
    WindowContainer& layer = *root.getWindowContainer();
    // What the win has brought up, such as a prize or the request for a rating, is answered before the next level.
    if (const CommonWindow* top = layer.getTopWindow(); top && !top->isHiding()) {
        layer.whenAllClose().then(root.scope().guard([this, needWindow] { playCurrentLevel(needWindow); }));
    } else {
        root.playCurrentLevel(needWindow);
    }
}

void PlayNavigation::toOfferArea(const std::shared_ptr<model::UserOfferLT>& offer) {
    Game::getMainContainer().toOfferArea(offer);
}

void RootSurroundings::showHud() {
    if (auto* hud = ofRoot(&MainContainer::getHudContainer)) {
        hud->show();
    }
}

void RootSurroundings::hideHud() {
    if (auto* hud = ofRoot(&MainContainer::getHudContainer)) {
        hud->hide();
    }
}

int RootSurroundings::getTopBannerHeight() const {
    return mobile::Mobile::getAdvertising().getTopBannerHeight();
}

void RootSurroundings::showTicketsWindow() {
    TicketsBuyWindow::of();
}

} // namespace rollgrave::gui
