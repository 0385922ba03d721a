#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

/// Offers extra balls for the whole level for an advert. It has no back, so a touch beside it declines.
class StartBallsWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<StartBallsWindow> of(gameplay::GameContainer& field);

    explicit StartBallsWindow(gameplay::GameContainer& field);

    std::string_view getClassName() const override { return "StartBallsWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("start_balls_window", "start_balls_window_turned"); }
    void fill() override;
    void addBalls();

    std::shared_ptr<gameplay::GameContainer> field_;
};

} // namespace rollgrave::gui
