#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// The card over the first level's demonstration of aiming, which stays in view behind it.
class TutorFirstWindow final : public CommonWindowRotatable {
public:
    /// `onClose` ends the demonstration.
    static std::shared_ptr<TutorFirstWindow> of(Callback onClose) {
        return shown(create<TutorFirstWindow>(std::move(onClose)));
    }

    explicit TutorFirstWindow(Callback onClose)
        : CommonWindowRotatable({.needBlur = false}), onClose_(std::move(onClose)) {}

    std::string_view getClassName() const override { return "TutorFirstWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("tutor_first_window", "tutor_first_window_turned"); }
    double getBackImageAlpha() const override { return 0.01; }
    void fill() override;
    void realHide(bool sound) override;

    Callback onClose_;
};

} // namespace rollgrave::gui
