/*
 * Builds the event with the window, possibly null, as the payload that windowOf reads back.
 */
#include "gui/framework/CommonWindowEvent.h"

#include "gui/framework/CommonWindow.h"

namespace rollgrave::gui {

CommonWindowEvent::CommonWindowEvent(std::string_view type, CommonWindow* window) : LoggedWindowEvent(type, window) {
    setPayload(window);
}

} // namespace rollgrave::gui
