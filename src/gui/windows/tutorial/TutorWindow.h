#pragma once

#include "gameplay/tutorial/TutorStep.h"
#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// A card of the tutorial. One that teaches a boost flies it to its slot when it closes, and uses it once for free.
class TutorWindow final : public CommonWindowRotatable {
public:
    /// Draws the picture of a card that has neither an image nor a boost.
    using PictureMaker = std::function<DisplayObjectPtr()>;

    static std::shared_ptr<TutorWindow> of(gameplay::TutorStep tutorData, Callback onHide = {});
    /// Explains the way from the levels to the area's boss.
    static std::shared_ptr<TutorWindow> ofGamePlay();

    TutorWindow(gameplay::TutorStep step, Callback onHide, PictureMaker makePicture = {})
        : step_(std::move(step)), onHide_(std::move(onHide)), makePicture_(std::move(makePicture)) {}

    std::string_view getClassName() const override { return "TutorWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("tutor_window", "tutor_window_turned"); }
    void fill() override;
    void realHide(bool sound) override;
    DisplayObjectPtr picture() const;

    gameplay::TutorStep step_;
    Callback onHide_;
    PictureMaker makePicture_;
};

} // namespace rollgrave::gui
