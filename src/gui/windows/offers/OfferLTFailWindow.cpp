/*
 * Fills a plain notice with a title, an enlarged picture and a button that closes it; nothing is
 * reported back to whoever opened it.
 */
#include "gui/windows/offers/OfferLTFailWindow.h"

#include "core/text/Localization.h"
#include "gui/art/ClipLoader.h"

namespace rollgrave::gui {
namespace {

constexpr double FAILURE_PICTURE_SCALE = 3;

} // namespace

void OfferLTFailWindow::fill() {
    content().setText("title", core::tr("offer_fail_title"));
    hideOnTap("btn_ok", "continue");
    content().clip("img").addChild(ClipLoader::ofCenter("offers/lt/lose.png", {.scale = FAILURE_PICTURE_SCALE}));
}

} // namespace rollgrave::gui
