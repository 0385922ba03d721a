/*
 * Offers the starting balls for an advert and hands the boost to the field's controller once it is
 * granted, then closes.
 */
#include "gui/windows/level/StartBallsWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/PlayHistory.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "model/tables/StaticData.h"

namespace rollgrave::gui {
namespace {

const model::Item* startBalls() {
    return core::Game::getStaticData().getItems().getBoostStartAddBalls();
}

} // namespace

std::shared_ptr<StartBallsWindow> StartBallsWindow::of(gameplay::GameContainer& field) {
    // Cleared as the offer is made, whether or not the player goes on to take it.
    runState<gameplay::PlayHistory>().wasLose = false;
    return shown(create<StartBallsWindow>(field));
}

StartBallsWindow::StartBallsWindow(gameplay::GameContainer& field)
    : CommonWindowRotatable({.needBack = false}), field_(field.as<gameplay::GameContainer>()) {}

void StartBallsWindow::fill() {
    const std::string name = startBalls() ? startBalls()->getName() : "";
    content().setText("title", name);
    content().setText("text", core::tr("start_balls_text"));
    content().setText("btn_ad.text", name);
    // Looked up with find, as a drawing may come without a veil.
    if (DisplayObject* veil = content().find<DisplayObject>("veil")) {
        veil->setTouchable(false);
    }
    AdvertButtons::offerAdvert(
        content(), {.kind = model::UserAdType::ADD_BALLS_START, .onGranted = guarded(&StartBallsWindow::addBalls)});
}

void StartBallsWindow::addBalls() {
    // Shared ownership keeps the object but not its contents: the field may have been disposed of
    // while the advert ran, and then the boost is skipped and the window just closes.
    if (!field_->isDisposed()) {
        field_->getBoostsController().onBoostUsed(startBalls());
    }
    hide();
}

} // namespace rollgrave::gui
