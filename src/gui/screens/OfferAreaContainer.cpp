/*
 * Draws the offer's level screen and keeps it in step with the offer and the stage. `init` builds
 * the drawing once; after that the timer refreshes the countdown and leaves for the map at zero,
 * while a resize places the drawing again and rebuilds it if the orientation has changed. The
 * little map outlives these rebuilds, whereas `content_` is replaced. The play button checks
 * energy and then hands over to `MainContainer::play`.
 */
#include "gui/screens/OfferAreaContainer.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/text/Localization.h"
#include "engine/display/Stage.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "model/controllers/GameChecks.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/TextFormating.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;

// Distance of the close button from the right and top screen edges, in the drawing's units before
// scaling.
constexpr Point CLOSE_BUTTON_INSET{125, 325};

} // namespace

void OfferAreaContainer::init() {
    areaAnim_ = toolkit::makeAnimNoCache("area_" + userOffer_->artSuffix());
    build();

    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    scope().listen(core::GameTimer::getTimer(), [this] { onTimer(); });
    showTutorOnce();
    onStageResize();
}

// Also used for rebuilding, so it must restore everything the drawing shows: texts, clicks and
// progress.
void OfferAreaContainer::build() {
    drawnTurned_ = Layout::turned();
    if (content_) {
        // The little map moves over to the new drawing, so it must not go with the old one.
        if (areaAnim_) {
            areaAnim_->removeFromParent();
        }
        toolkit::SpriteUtils::removeFromParent(content_);
    }
    content_ = addChild(toolkit::makeClip(drawnTurned_ ? "offer_win_lt_turned" : "offer_win_lt"));
    if (areaAnim_) {
        content_->clip("anim").addChild(areaAnim_);
    }
    content_->setText("btn_play.energy", fmt::format("-{}", userOffer_->getNeedEnergy()));
    content_->setText("btn_play.text", core::tr("play"));
    content_->clip("btn_play").onClick(guarded(&OfferAreaContainer::onPlay));
    content_->clip("btn_close").onClick([] { Game::getMainContainer().showLevels(); });
    // No level has position 0, so this makes `showProgress` fill in the label and the map's
    // animation of the new drawing even though the level is the same.
    shownLevel_ = 0;
    showProgress();
}

void OfferAreaContainer::onTimer() {
    showProgress();
    if (userOffer_->getTimeLeft() == 0) {
        Game::getMainContainer().showLevels();
    }
}

// The time is written on each call, but the animation and label only when the level differs from
// the one shown; otherwise the animation would restart on each tick. Positions count from 1 and
// animations from 0, so level 3 plays "st_2".
void OfferAreaContainer::showProgress() {
    const int level = userOffer_->getCurrentLevel()->getId();
    if (std::exchange(shownLevel_, level) != level) {
        if (areaAnim_) {
            areaAnim_->gotoAndPlay(fmt::format("st_{}", level - 1));
        }
        content_->setText("time_label", core::tr(level == 1 ? "time_left_2" : "offer_time_left"));
    }
    content_->setText("time", toolkit::TextFormating::getNumericTime(userOffer_->getTimeLeftForCurrentLevel()));
}

// The flag is stored under the offer's area id, so another offer in the same area does not show
// the card again.
void OfferAreaContainer::showTutorOnce() const {
    model::UserSettings& settings = Game::getUser().getSettings();
    const std::string key = fmt::format("tutor_{}", userOffer_->getAreaId());
    if (settings.getParam(key).toInt() == 0) {
        const std::string type = userOffer_->getType().getType();
        TutorWindow::of({.text = "offer_tutor_desc_" + type,
                         .title = "offer_tutor_title_" + type,
                         .img = "offers/" + type + "/tutor.png"});
        settings.setParam(key, 1);
    }
}

// The stats carry the offer, which links the play to it. This screen stays until the server
// accepts the level.
void OfferAreaContainer::onPlay() {
    if (Game::getChecks().energy(userOffer_->getNeedEnergy())) {
        const auto stats = std::make_shared<gameplay::GameStats>(userOffer_->getCurrentLevel()->getUserLevel());
        stats->setUserOffer(userOffer_);
        Game::getMainContainer().play(stats);
    }
}

// A rebuild must come first, because the scale and the button position below apply to the current
// `content_`.
void OfferAreaContainer::onStageResize() {
    if (Layout::turned() != drawnTurned_) {
        build();
    }
    const Point centre{Game::width() / 2.0, Game::height() / 2.0};
    const double fit = Layout::fitScale();
    content_->setScale(fit);
    setPosition(centre);
    // The origin is the screen's centre and the content is scaled, so screen distances are divided
    // by `fit`. For 800 by 1200 at 0.5 the button gets x = 800 - 125 = 675 and y = -1200 + 325 =
    // -875.
    content_->part("btn_close")
        .setPosition(centre.x / fit - CLOSE_BUTTON_INSET.x, -centre.y / fit + CLOSE_BUTTON_INSET.y);
}

} // namespace rollgrave::gui
