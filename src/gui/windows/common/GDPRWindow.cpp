/*
 * Shows the terms with two links and a consent button. The button runs accept, which stores the
 * consent and hides the window; realHide then resolves the promise, as it does for any other way
 * of closing.
 */
#include "gui/windows/common/GDPRWindow.h"

#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/runtime/Host.h"
#include "mobile/Mobile.h"
#include "mobile/system/MobileSystemSettingsKeys.h"
#include "mobile/system/MobileSystemUtils.h"

namespace rollgrave::gui {
namespace {

/// The address comes from the server; the host opens it only if it is http or https.
void fillLink(toolkit::Clip& link, std::string_view textKey, const std::string& address) {
    link.setText("text", core::tr(textKey));
    // The address is captured by value, as the tap comes long after this call has returned.
    link.onClick([address] { runtime().host().openUrl(address); });
}

} // namespace

void GDPRWindow::fill() {
    content().setText("title", core::tr("gdpr_title"));
    content().setText("desc1", core::tr("gdpr_desc"));
    fillLink(content().clip("term1"), "gdpr_term1", core::Settings::get().GDPR_TERM1_HREF);
    fillLink(content().clip("term2"), "gdpr_term2", core::Settings::get().GDPR_TERM2_HREF);
    content().setText("btn.text", core::tr("gdpr_btn"));
    content().clip("btn").onClick(guarded(&GDPRWindow::accept));
}

void GDPRWindow::accept() {
    // Saved before hiding, so that the consent is already handed over when the promise resolves.
    mobile::Mobile::getSystemUtils().saveSettings(mobile::MobileSystemSettingsKeys::SETTING_GDPR, "1");
    hide();
}

void GDPRWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    // True here means only that the window has closed, not that consent was given; that is known
    // from the setting alone.
    deferred_.resolve(true);
}

} // namespace rollgrave::gui
