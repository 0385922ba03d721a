#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "toolkit/text/CustomTextInput.h"

namespace rollgrave::gui {

/// Asks for one to five stars. Five go on to the store; fewer open a form for telling us why.
class RateUsWindow final : public CommonWindowRotatable {
public:
    /// A text that the player has not written is empty. The form stays until `showThanks`.
    using FeedbackCallback = std::function<void(int stars, const std::string& email, const std::string& message)>;

    static constexpr int NORM_RATE = 5;

    /// Waits behind open windows. `onSend` is for a top rating, and `onExit` for the close button.
    static std::shared_ptr<RateUsWindow> of(Callback onSend, FeedbackCallback onBadRateSend, Callback onExit = {});
    /// Whether one has been opened in this run.
    static bool wasShowed();

    RateUsWindow(Callback onSend, FeedbackCallback onBadRateSend, Callback onExit)
        : CommonWindowRotatable({.onCloseBtn = std::move(onExit)}), onSend_(std::move(onSend)),
          onBadRateSend_(std::move(onBadRateSend)) {}

    std::string_view getClassName() const override { return "RateUsWindow"; }
    void showThanks();

private:
    enum class View { Rating, Form, Thanks };

    toolkit::ClipPtr getContent() override { return makeContent("rate_us_content", "rate_us_content_turned"); }
    void fill() override;
    void onRealStartShow() override;
    void onChangeOrientation() override;
    void realHide(bool sound) override;

    void fillForm();
    void showView(View view);
    void chooseStars(int count);
    void onButton();
    void clearFocus();

    Callback onSend_;
    FeedbackCallback onBadRateSend_;
    std::shared_ptr<toolkit::CustomTextInput> inputEmail_;
    std::shared_ptr<toolkit::CustomTextInput> inputMessage_;
    View view_ = View::Rating;
    int stars_ = 0;
};

} // namespace rollgrave::gui
