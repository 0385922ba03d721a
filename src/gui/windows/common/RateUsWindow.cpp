/*
 * Collects a star rating and, below the top mark, written feedback. One window moves between three
 * views: stars lead to the form or to onSend, and the form leads to thanks once the caller invokes
 * showThanks. showView derives the look of all three from view_ and stars_, which survive a
 * rebuild of the content, whereas the typed texts live in the inputs and must be carried over by
 * hand.
 */
#include "gui/windows/common/RateUsWindow.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "model/Callbacks.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using toolkit::CustomTextInput;

constexpr std::string_view EMAIL_PROMPT = "rate_window_email";
constexpr std::string_view MESSAGE_PROMPT = "rate_window_message";
constexpr std::size_t MAX_MESSAGE_CHARS = 300;
/// In the content's units.
constexpr double MAX_MESSAGE_HEIGHT = 455;

struct RatingHistory {
    bool wasShowed = false;
};

// The prompt sits in the field as ordinary text, so it is told apart by comparison; a player who
// types exactly the prompt counts as having written nothing.
std::string writtenText(const CustomTextInput& input, std::string_view promptKey) {
    return input.text() == core::tr(promptKey) ? "" : input.text();
}

/// The message grows downwards with its text; once the player leaves it taller than its card, it keeps the card's
/// height and its text shrinks to fit.
void capMessage(TextField& message) {
    // A message 500 high is cut to 455, while one of 400 goes on growing. Auto size is turned off
    // first, or the field would keep following its text instead of the fixed height.
    if (message.height() > MAX_MESSAGE_HEIGHT) {
        message.setAutoSize(TextAutoSize::None);
        message.setHeight(MAX_MESSAGE_HEIGHT);
    }
}

/// It shows the prompt until the player first touches it.
std::shared_ptr<CustomTextInput> makeInput(TextField& field, bool isMultiline, std::string_view promptKey,
                                           CustomTextInput::FocusCallback onFocusOut = {}) {
    const auto input = create<CustomTextInput>(
        field, isMultiline,
        [promptKey](CustomTextInput& focused) {
            // Only the prompt is cleared on focus; text the player has already written stays when
            // the field is touched again.
            if (writtenText(focused, promptKey).empty()) {
                focused.setText("");
            }
        },
        std::move(onFocusOut));
    input->setName(field.name() + "_input");
    input->setText(core::tr(promptKey));
    return input;
}

} // namespace

std::shared_ptr<RateUsWindow> RateUsWindow::of(Callback onSend, FeedbackCallback onBadRateSend, Callback onExit) {
    // Set as soon as the window is requested, so wasShowed is already true while it still waits in
    // the queue.
    runState<RatingHistory>().wasShowed = true;
    return shown(create<RateUsWindow>(std::move(onSend), std::move(onBadRateSend), std::move(onExit)),
                 {.inQueue = true});
}

bool RateUsWindow::wasShowed() {
    return runState<RatingHistory>().wasShowed;
}

void RateUsWindow::fill() {
    content().part("anim_bottom").setTouchable(false);
    content().part("anim_top").setTouchable(false);
    for (int n = 1; n <= NORM_RATE; ++n) {
        content().clip(fmt::format("stars.star_{}", n)).onClick([this, n] { chooseStars(n); });
    }
    content().clip("btn").onClick([this] { onButton(); });
    fillForm();
    // Shows the stored view rather than the first one, so that a turn of the device does not throw
    // the player back to the stars.
    showView(view_);
}

void RateUsWindow::fillForm() {
    content().setText("low_rate.desc", core::tr("rate_window_desc"));
    inputEmail_ = makeInput(content().text("low_rate.email"), false, EMAIL_PROMPT);

    toolkit::ClipText& message = content().text("low_rate.message");
    TextFormat format = message.format();
    format.verticalAlign = VerticalAlign::Top;
    message.setFormat(format);
    // The height is checked when the player leaves the field, not during typing, so the text can
    // grow past the card until then.
    inputMessage_ = makeInput(message, true, MESSAGE_PROMPT,
                              [field = message.as<TextField>()](CustomTextInput&) { capMessage(*field); });
    inputMessage_->setMaxChars(MAX_MESSAGE_CHARS);
    message.setAutoSize(TextAutoSize::Vertical);
}

void RateUsWindow::showView(View view) {
    view_ = view;
    const bool isRating = view == View::Rating;
    const bool isForm = view == View::Form;
    content().setText("title", core::tr(isRating ? "rate_window_title" : isForm ? "rate_window_title2" : "thanks"));
    content().setText("desc", core::tr(isRating ? "rate_window_text" : "rate_window_thanks"));
    content().part("desc").setVisible(!isForm);
    content().part("stars").setVisible(isRating);
    content().part("low_rate").setVisible(isForm);
    content().part("heart").setVisible(view == View::Thanks);
    for (int n = 1; n <= NORM_RATE; ++n) {
        // With 3 stars chosen, stars 1 to 3 are opaque and 4 and 5 are transparent.
        content().part(fmt::format("stars.star_{}.star_EN", n)).setAlpha(n <= stars_ ? 1 : 0);
    }
    content().setText("btn.text", core::tr(isForm ? "send" : "back_to_game"));
    // The button is locked only in the rating view with no star chosen, so onButton can count on a
    // rating of at least 1.
    content().button("btn").setLock(isRating && stars_ == 0, false);
}

void RateUsWindow::onRealStartShow() {
    content().anim("anim_bottom").playSequence({"open", "idle"});
    content().anim("anim_top").playSequence({"open1", "idle1"});
}

void RateUsWindow::chooseStars(int count) {
    stars_ = count;
    content().anim("anim_top").playSequence({"open2", "idle2"});
    showView(View::Rating);
}

void RateUsWindow::onButton() {
    if (view_ == View::Thanks) {
        hide();
    } else if (view_ == View::Form) {
        // The view does not change here: the form remains until the caller answers with
        // showThanks.
        model::notify(onBadRateSend_, stars_, writtenText(*inputEmail_, EMAIL_PROMPT),
                      writtenText(*inputMessage_, MESSAGE_PROMPT));
    } else if (stars_ < NORM_RATE) {
        showView(View::Form);
    } else {
        // plain: the player's choice
        core::log(fmt::format("Rate is {}", stars_));
        model::notify(onSend_);
        hide();
    }
}

void RateUsWindow::showThanks() {
    clearFocus();
    showView(View::Thanks);
}

void RateUsWindow::onChangeOrientation() {
    clearFocus();
    // The base call rebuilds the content, and fillForm makes new inputs holding the prompts, so
    // both texts are copied out before it and put back after. An untouched field gets its prompt
    // back and still counts as unwritten.
    const std::string email = inputEmail_->text();
    const std::string message = inputMessage_->text();
    CommonWindowRotatable::onChangeOrientation();
    inputEmail_->setText(email);
    inputMessage_->setText(message);
    // The new message field sizes itself again and setting its text does not pass through the
    // focus callback, so the cap is applied by hand.
    capMessage(content().text("low_rate.message"));
}

void RateUsWindow::realHide(bool sound) {
    clearFocus();
    CommonWindowRotatable::realHide(sound);
}

void RateUsWindow::clearFocus() {
    // Both inputs are made in fillForm, so fill must have run before anything calls this.
    inputEmail_->clearFocus();
    inputMessage_->clearFocus();
}

} // namespace rollgrave::gui
