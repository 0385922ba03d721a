/*
 * Takes a gift through three phases: closed, opened by a tap, and doubled by an advert. phase_
 * decides which buttons show, and prize_ keeps the original count throughout. Both open() and
 * onDoubled() set the phase before calling showButtons(), which reads it.
 */
#include "gui/windows/rewards/ServerDropWindow.h"

#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "core/util/MathExt.h"
#include "engine/animation/tween/Tween.h"
#include "gui/windows/shared/AdvertButtons.h"

namespace rollgrave::gui {
namespace {

constexpr double GIFT_COUNT_UP_SECONDS = 0.5;

} // namespace

// The colour is drawn once here, so a repeated fill() builds the same box.
ServerDropWindow::ServerDropWindow(model::ItemCount prize)
    : prize_(prize), color_(core::MathExt::getRandom(1, PrizeBox::COLORS)) {}

void ServerDropWindow::fill() {
    content().setText("title", core::tr("tank_reward_title"));
    content().setText("btn_ad.text", core::tr("double_reward"));
    content().setText("btn_get.text", core::tr("open"));
    hideOnTap("btn_ok", "continue");
    content().clip("btn_get").onClick(guarded(&ServerDropWindow::open));
    AdvertButtons::offerAdvert(
        content(), {.kind = model::UserAdType::DOUBLE_REWARD_FROM_SERVER,
                    .onGranted = scope().guard([this] { onDoubled(); }),
                    .isOpen = [this] { return phase_ == Phase::Opened; },
                    .noticeAtButton = false,
                    .otherData = Value::object({{"item", prize_.getItem()->getId()}, {"itemCnt", prize_.getCount()}})});

    box_ = content().clip("anim").addChild(create<PrizeBox>(color_, prize_));
    // The phase is past Closed only if fill() runs again, so the new box is opened and its doubled
    // count restored.
    if (phase_ != Phase::Closed) {
        box_->open();
    }
    if (phase_ == Phase::Doubled) {
        box_->showCount(2 * prize_.getCount());
    }
    showButtons();
}

void ServerDropWindow::showButtons() const {
    content().part("btn_get").setVisible(phase_ == Phase::Closed);
    content().get<AdButton>("btn_ad").update();
    DisplayObject& ok = content().part("btn_ok");
    ok.setVisible(phase_ != Phase::Closed);
    // The fade begun in open() may still be running, so it is stopped and the button made fully
    // opaque.
    if (phase_ == Phase::Doubled) {
        killTweensOf(ok);
        ok.setAlpha(1);
    }
}

void ServerDropWindow::open() {
    phase_ = Phase::Opened;
    box_->open();
    showButtons();
    // Read after showButtons() has updated the advert button. Without an advert there is no fade,
    // and continue shows at once.
    if (content().part("btn_ad").visible()) {
        content().part("btn_ok").setAlpha(0);
        tween(content().part("btn_ok"), core::Settings::get().SHOW_CONTINUE_BUTTON_TIME).alpha(1);
    }
}

void ServerDropWindow::onDoubled() {
    phase_ = Phase::Doubled;
    showButtons();
    // A gift of 50 counts up from 50 to 100, with fractions cut off.
    tweenValue(scope(), prize_.getCount(), 2.0 * prize_.getCount(), GIFT_COUNT_UP_SECONDS,
               [this](double count) { box_->showCount(static_cast<int>(count)); });
}

} // namespace rollgrave::gui
