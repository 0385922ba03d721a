/*
 * Fills the card's texts and reports its closing to whoever opened it.
 */
#include "gui/windows/tutorial/TutorFirstWindow.h"

#include "core/text/Localization.h"
#include "model/Callbacks.h"

namespace rollgrave::gui {

void TutorFirstWindow::fill() {
    content().setText("title", core::tr("tutor_first_title"));
    content().setText("text", core::tr("tutor_first_desc"));
    hideOnTap("btn", "got_it");
}

void TutorFirstWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    // The exchange empties `onClose_`, so a second hide has no callback left to run.
    model::notify(std::exchange(onClose_, {}));
}

} // namespace rollgrave::gui
