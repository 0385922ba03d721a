/*
 * Draws a sandbox banner as a strip across the full width of the overlay, at its top or bottom,
 * and lays it out again when the overlay is resized.
 */
#include "host/sandbox/adverts/AdvertBanner.h"

#include "core/text/Localization.h"
#include "engine/display/Display.h"
#include "mobile/MobileUtils.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "toolkit/Lookups.h"

namespace rollgrave::host {
namespace {

// Of the symbol, which is drawn around its centre.
constexpr double BANNER_ART_WIDTH = 1080;
constexpr double BANNER_ART_HEIGHT = 131;
constexpr Color BANNER_COLOR = 0x1B1235;

} // namespace

void AdvertBanner::init() {
    setName("sandbox_banner");
    back_ = addChild(create<Quad>(1, 1, BANNER_COLOR));
    content_ = addChild(toolkit::makeClip(name()));
    content_->setText("title", core::tr("sandbox_banner"));
    content_->setText("note", core::tr("sandbox_banner_note"));
    scope().listen(Display::current().overlay(), Stage::RESIZE, [this] { layOut(); });
    layOut();
}

void AdvertBanner::layOut() {
    const Rect screen = Display::current().overlay().area();
    // The height comes from the same constant as the advertising code's, converted to pixels for
    // this screen.
    const double height = mobile::MobileUtils::getPixels(mobile::MobileAdvertising::BANNER_HEIGHT_DP);
    setY(atTop_ ? 0 : screen.height - height);
    back_->setSize(screen.width, height);
    // The smaller ratio keeps the art whole: a strip of 540 x 131 gives 0.5 and 1, so 0.5 is used
    // and the backing fills the rest.
    content_->setScale(std::min(screen.width / BANNER_ART_WIDTH, height / BANNER_ART_HEIGHT));
    content_->setPosition(screen.width / 2, height / 2);
}

} // namespace rollgrave::host
