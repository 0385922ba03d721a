#include "host/sandbox/store/PurchaseSheet.h"

#include "core/text/Localization.h"

namespace rollgrave::host {
namespace {

constexpr double SHEET_BACKDROP_ALPHA = 0.72;
constexpr double SLIDE_DISTANCE = 1200;
constexpr double SLIDE_SECONDS = 0.3;

} // namespace

PurchaseSheet::PurchaseSheet(std::string product, std::string price, Decision onDecided)
    : SystemScreen("sandbox_store", SHEET_BACKDROP_ALPHA, 1), product_(std::move(product)), price_(std::move(price)),
      onDecided_(std::move(onDecided)) {}

void PurchaseSheet::init() {
    SystemScreen::init();
    toolkit::Clip& sheet = content().clip("sheet");
    sheet.setText("title", core::tr("sandbox_store"));
    sheet.setText("product", product_);
    sheet.setText("price", price_);
    sheet.setText("note", core::tr("sandbox_store_note"));
    sheet.setText("btn_buy.text", core::tr("sandbox_buy"));
    sheet.setText("btn_cancel.text", core::tr("sandbox_cancel"));
    sheet.clip("btn_buy").onClick([this] { decide(true); });
    sheet.clip("btn_cancel").onClick([this] { decide(false); });

    // Not a tween: those stand still with the game.
    sheet.setY(SLIDE_DISTANCE);
    everyFrame([&sheet, remaining = 1.0](double seconds) mutable {
        remaining = std::max(0.0, remaining - seconds / SLIDE_SECONDS);
        sheet.setY(SLIDE_DISTANCE * std::pow(remaining, 3));
    });
}

void PurchaseSheet::decide(bool confirmed) {
    close(std::bind_front(onDecided_, confirmed));
}

} // namespace rollgrave::host
