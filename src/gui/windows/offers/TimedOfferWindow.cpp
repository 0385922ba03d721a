/*
 * Runs the countdown shared by the timed offer windows and closes them when it reaches zero. The
 * time is read from the offer on each tick, so no count is kept here that could drift.
 */
#include "gui/windows/offers/TimedOfferWindow.h"

#include "gui/windows/shared/Countdown.h"
#include "toolkit/text/TextFormating.h"

namespace rollgrave::gui {

void TimedOfferWindow::fill() {
    content().setText("title", offer_->getName());
    everySecond(content().scope(), guarded(&TimedOfferWindow::showCountdown));
}

void TimedOfferWindow::realShow(ShowOptions options) {
    if (offer_->getTimeLeft() > 0) {
        CommonWindowRotatable::realShow(options);
    } else {
        // An expired offer is dropped unshown, and the queue is checked so that this window does
        // not hold up the next.
        dispose();
        checkQueue();
    }
}

void TimedOfferWindow::showCountdown() {
    const int secondsLeft = offer_->getTimeLeft();
    content().setText("time", toolkit::TextFormating::getNumericTime(secondsLeft));
    if (secondsLeft == 0 && isShown()) {
        hide();
    }
}

} // namespace rollgrave::gui
