/*
 * Builds a progress bar and sets boss skulls and tickets on an ellipse around it, each placed by
 * its level's share of the area. The bar and markers are made once in init; after that setLevel
 * moves the bar and refreshes the markers from the user's finished levels. The area is held by
 * reference, so it has to outlive the clip.
 */
#include "gui/map/AreaProgressClip.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/util/MathExt.h"
#include "engine/animation/tween/Tween.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

constexpr double RING_RADIUS = 468;
constexpr double RING_FLATTENING = 0.844;
constexpr double RING_START_DEGREES = -55;
constexpr double SKULL_SCALE = 1.5;
constexpr double TICKET_SCALE = 0.75;

} // namespace

// Share 0 lies at -55 degrees, about (268, -324), and share 0.25 at 35 degrees, about (383, 227);
// y grows downward, so the ring runs clockwise.
Point AreaProgressClip::pointAt(double fraction) {
    const double angle = core::MathExt::getRadians(fraction * 360 + RING_START_DEGREES);
    return {RING_RADIUS * std::cos(angle), RING_RADIUS * RING_FLATTENING * std::sin(angle)};
}

void AreaProgressClip::init() {
    bar_ = addChild(toolkit::makeAnimNoCache("progress_bar", 1, "open"));
    bar_->setTouchable(false);
    holdBarOn("open");

    const model::Area& area = *userArea_.getArea();
    const model::StaticData& design = core::Game::getStaticData();
    if (core::Settings::get().NEED_VYX_TICKETS) {
        for (const model::BonusLevel& bonus : design.getBonusLevels().getAll()) {
            if (core::MathExt::isBetween(bonus.getLevelPast(), area.getFromLevel(), area.getToLevel())) {
                const toolkit::ClipPtr ticket = design.getItems().getTicket()->getIcon(TICKET_SCALE);
                // The marker stands one level past getLevelPast(), but is kept with the bonus
                // level's own id, which refreshMarkers looks up.
                bonuses_.push_back({addMarker(ticket, bonus.getLevelPast() + 1), bonus.getId()});
            }
        }
    }
    for (const model::Boss* boss : area.getBosses()) {
        const toolkit::ClipPtr skull = toolkit::makeClip("boss_level_clip");
        skull->setScale(SKULL_SCALE);
        skulls_.push_back({addMarker(skull, boss->getBossLevel()), boss->getBossLevel()});
    }
    refreshMarkers();
}

toolkit::ClipPtr AreaProgressClip::addMarker(toolkit::ClipPtr clip, int commonLevel) {
    const double levelsBefore = commonLevel - userArea_.getArea()->getFromLevel();
    clip->setPosition(pointAt(levelsBefore / userArea_.getLevelsCount()));
    return addChild(std::move(clip));
}

void AreaProgressClip::holdBarOn(std::string_view label) const {
    bar_->gotoAndPlay(label, 1);
    bar_->stop();
}

void AreaProgressClip::setLevel(int curLevel, double time) {
    // In an area of 20 levels from 21, curLevel 26 gives 5 / 20 = 0.25, 41 and beyond give 1, and
    // anything before 21 gives 0.
    const double finished = std::max(0, curLevel - userArea_.getArea()->getFromLevel());
    const double goal = std::min(1.0, finished / userArea_.getLevelsCount());
    const auto fill = [this](double share) { bar_->goToTime(filled_ = share); };

    // An earlier tween has to stop first, or it would go on writing filled_ and moving the bar.
    filling_.cancel();
    holdBarOn(goal == 1 ? "full" : "open");
    if (goal == 1 || time <= 0) {
        fill(goal);
    } else {
        // holdBarOn has just sent the bar to the label's start, so the old share is put back
        // before the tween runs on from it.
        fill(filled_);
        filling_ = tweenValue(scope(), filled_, goal, time, fill).ease(Ease::Linear).handle();
    }
    refreshMarkers();
}

void AreaProgressClip::refreshMarkers() const {
    const model::UserLevels& levels = core::Game::getUser().getLevels();
    for (const auto& [skull, level] : skulls_) {
        skull->part("win").setVisible(levels.isLevelFinished(level));
        skull->part("common").setVisible(!levels.isLevelFinished(level));
    }
    for (const auto& [ticket, level] : bonuses_) {
        ticket->setVisible(!levels.isLevelFinished(level));
    }
}

} // namespace rollgrave::gui
