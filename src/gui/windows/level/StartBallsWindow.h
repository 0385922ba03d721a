#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

/// Offers extra balls for the whole level for an advert. It has no back, so a touch beside it declines; a turned
/// drawing, which leaves wide strips of the field beside it, dims them with a veil of its own that takes no touches.
class StartBallsWindow final : public CommonWindowRotatable {
public:
    static std::shared_ptr<StartBallsWindow> of(gameplay::GameContainer& field);

    explicit StartBallsWindow(gameplay::GameContainer& field);

    std::string_view getClassName() const override { return "StartBallsWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("start_balls_window", "start_balls_window_turned"); }
    void fill() override;
    std::span<const std::string_view> pinnedParts() const override { return VEIL; }
    void addBalls();

    static constexpr std::string_view VEIL[] = {"veil"};

    std::shared_ptr<gameplay::GameContainer> field_;
};

} // namespace rollgrave::gui
