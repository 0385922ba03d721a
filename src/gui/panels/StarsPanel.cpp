#include "gui/panels/StarsPanel.h"

#include "core/Game.h"
#include "engine/animation/tween/Tween.h"
#include "gameplay/field/GameContainer.h"
#include "gui/hud/Layout.h"
#include "gui/windows/shared/Figures.h"

#include <fmt/format.h>
#include <numbers>

namespace rollgrave::gui {
namespace {

constexpr double BAR_STAR_SCALE = 0.5;
constexpr double BAR_STAR_Y = -32;
constexpr double STARS_PANEL_TOP = 40;
/// Stage pixels from a turned field's top edge down to the bar beside it.
constexpr double FIELD_CLEARANCE = 40;
/// Of its upright size: the least at which the bar lies beside a turned field; in less room it stands on end.
constexpr double LEAST_LYING_SHARE = 0.8;

void closeStar(toolkit::ClipAnim& star) {
    star.setOnComplete(nullptr);
    if (star.getLabel() != "close") {
        star.gotoAndPlay("close");
    }
}

} // namespace

void StarsPanel::fill() {
    setTouchable(false);
    toolkit::Clip& track = content().clip("track");
    DisplayObject& bar = track.part("bar");
    barWidth_ = bar.width();
    barMask_ = track.addChild(create<Quad>(1, bar.height()));
    barMask_->setY(-bar.height() / 2);
    bar.setMask(barMask_);
    lyingWidth_ = content().getBounds(&content()).width;

    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = addFigure(track, "reward_star", BAR_STAR_SCALE, {"close"}).as<toolkit::ClipAnim>();
        stars_[i]->setPosition(distanceOf(stats_->getLevel().getStarsData()[i]), BAR_STAR_Y);
        content().setPart(fmt::format("star_{}", i + 1), stars_[i]);
    }

    scope().listen(*stats_, gameplay::GameStats::EVENT_CHANGE_SCORE, [this] { updateScore(); });
    scope().listen(*stats_, gameplay::GameStats::EVENT_RESTORE, [this] { closeStars(); });
    showScore(stats_->getScore());
}

void StarsPanel::layOut() {
    standOnEnd(false);
    hangFromTop(STARS_PANEL_TOP);
    setX((core::Game::width() - barWidth_ * content().scale()) / 2);
    if (!Layout::turned()) {
        return;
    }
    // Beside a field that leaves little room across, as a tablet's broad one does, the bar stands on end at its full
    // size, filling upwards, rather than lie shrunk.
    standOnEnd(roomLeftOfField() < LEAST_LYING_SHARE * lyingWidth_ * Layout::uprightCanvasScale());
    standLeftOfField(FIELD_CLEARANCE);
}

void StarsPanel::standOnEnd(bool onEnd) {
    content().setRotation(onEnd ? -std::numbers::pi / 2 : 0);
    // The stars stay upright.
    for (const toolkit::ClipAnimPtr& star : stars_) {
        star->setRotation(onEnd ? std::numbers::pi / 2 : 0);
    }
}

void StarsPanel::updateScore(double seconds) {
    counting_.cancel();
    counting_ = tweenValue(scope(), curScore_, stats_->getScore(), seconds, [this](double score) {
                    showScore(static_cast<int>(score));
                }).ease(Ease::Linear);
}

void StarsPanel::showScore(int score) {
    curScore_ = score;
    barMask_->setScaleX(distanceOf(score));
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // After a revert the bar is still on its way down, past stars that are lost already.
        if (std::min(score, stats_->getScore()) < stats_->getLevel().getStarsData()[i]) {
            closeStar(*stars_[i]);
        } else if (stars_[i]->getLabel() == "close") {
            stars_[i]->playSequence({"open", "idle"});
        }
    }
}

void StarsPanel::closeStars() {
    for (const toolkit::ClipAnimPtr& star : stars_) {
        closeStar(*star);
    }
}

double StarsPanel::distanceOf(int score) const {
    const int full = stats_->getMaxScore();
    return full > 0 ? std::clamp(barWidth_ * score / full, 0.0, barWidth_) : 0;
}

} // namespace rollgrave::gui
