/*
 * Shows the stars event as a masked bar with a marker for each step's reward. `init` builds the
 * parts and measures the bar; it must run before `setProgress`, which widens the mask and swaps
 * the markers' looks. Both place things through `widthOf`, so the bar's end meets a marker exactly
 * when its step is reached.
 */
#include "gui/windows/win/StarsEventPanel.h"

#include "engine/animation/tween/Tween.h"
#include "engine/display/Quad.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double STEP_SCALE = 0.9;
constexpr double STEP_ICON_SCALE = 0.75;

std::string stepName(std::size_t index) {
    return fmt::format("step_{}", index);
}

} // namespace

void StarsEventPanel::init() {
    content_ = addChild(toolkit::makeClip("stars_event_panel"));
    showCount(event_.getStarsGot());

    DisplayObject& bar = content_->part("bar");
    // The width must be known before the markers are placed, as `widthOf` depends on it.
    barWidth_ = bar.width();
    barMask_ = content_->addChild(create<Quad>(1, bar.height()));
    bar.setMask(barMask_);

    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const model::ItemCount& reward = steps_[i].getReward();
        const toolkit::ClipPtr marker = content_->addChild(toolkit::makeClip("stars_event_item"));
        marker->setScale(STEP_SCALE);
        marker->setX(widthOf(steps_[i].getNeedStars()));
        marker->clip("icon").addChild(reward.getItem()->getIcon(STEP_ICON_SCALE));
        marker->setText("text", reward.getCount());
        // Registers the marker under the name by which `setProgress` finds it again.
        content_->setPart(stepName(i), marker);
    }
}

void StarsEventPanel::setProgress(int starsGot, double seconds) {
    showCount(starsGot);
    toolkit::ButtonClipOver::onSomeTouch(content_->part("stars"));
    // The mask is one unit wide.
    tween(barMask_, seconds).scaleX(widthOf(starsGot));
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const toolkit::Clip& marker = content_->clip(stepName(i));
        const bool reached = steps_[i].getNeedStars() <= starsGot;
        tween(marker.part("reward_marker_en"), seconds).alpha(reached ? 1 : 0);
        tween(marker.part("reward_marker"), seconds).alpha(reached ? 0 : 1);
    }
}

double StarsEventPanel::widthOf(int stars) const {
    // With a bar 400 wide and a maximum of 20, 5 stars give 100. A maximum of 0 gives 0 and avoids
    // the division.
    return starsMax_ > 0 ? barWidth_ * stars / starsMax_ : 0;
}

void StarsEventPanel::showCount(int starsGot) const {
    content_->setText("stars", fmt::format("{}/{}", starsGot, starsMax_));
}

} // namespace rollgrave::gui
