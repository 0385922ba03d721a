#pragma once

#include "model/user/rewards/UserStarsEvent.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The bar of the stars event in the win window, with each step's prize at its place.
class StarsEventPanel final : public toolkit::Clip {
public:
    explicit StarsEventPanel(const model::UserStarsEvent& event)
        : event_(event), steps_(event.getSteps()), starsMax_(event.getStarsMax()) {}

    const model::UserStarsEvent& getEvent() const { return event_; }
    void setProgress(int starsGot, double seconds);

private:
    void init() override;
    /// The part of the bar's width that so many stars fill.
    double widthOf(int stars) const;
    void showCount(int starsGot) const;

    const model::UserStarsEvent& event_;
    // As drawn: an answer may start the next event meanwhile.
    std::vector<model::StarEventStep> steps_;
    int starsMax_;
    toolkit::ClipPtr content_;
    DisplayObjectPtr barMask_;
    double barWidth_ = 0;
};

} // namespace rollgrave::gui
