#include "gui/hud/HudMainBottom.h"

#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/display/Stage.h"
#include "gui/hud/BallsAnim.h"
#include "gui/hud/Layout.h"
#include "gui/windows/balls/BallsShopWindow.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/TextFormating.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;

constexpr double SUBSCRIPTION_GLINT_SCALE = 0.75;
constexpr double SHIFT_PER_HIDDEN_BUTTON = 60;
constexpr double UID_MARGIN = 40;

} // namespace

void HudMainBottom::init() {
    content_ = addChild(toolkit::makeClip("main_menu_bottom"));
    addButton("btn_shop", "shop", [] { Game::getBankController().showShop(); });
    addButton("btn_ad", "turn_off_ads", [] { Game::getBankController().noAdWindow(); });
    addButton("btn_balls", "more_balls", [] { BallsShopWindow::of(); });
    addButton("btn_sub", "subscription", [] { Game::getBankController().showSubscription(); });
    content_->clip("btn_balls.icon").addChild(create<BallsAnim>());
    content_->clip("btn_sub")
        .addChild(toolkit::makeAnimNoCache("btn_green", SUBSCRIPTION_GLINT_SCALE, "idle"))
        ->setTouchable(false);

    hasBallsButton_ = core::Settings::get().NEED_BALLS;
    if (!hasBallsButton_) {
        content_->part("btn_balls").setVisible(false);
        content_->part("btn_ad").setX(content_->part("btn_balls").x());
    }

    Game& bus = Game::getInstance();
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    scope().listen(bus, core::UserDataEvent::UPDATED, [this] { refresh(); });
    scope().listen(bus, GameEvent::TO_GAME, [this] { hide(); });
    scope().listen(bus, GameEvent::TO_AREA, [this] { show(); });
    scope().listen(bus, GameEvent::TO_OFFER_LEVELS, [this] { show(); });
    refresh();
}

void HudMainBottom::addButton(const std::string& name, std::string_view labelKey, Callback onTap) const {
    content_->setText(name + ".text", core::tr(labelKey));
    content_->clip(name).onClick(std::move(onTap));
}

void HudMainBottom::refresh() {
    model::UserData& user = Game::getUser();
    hasAdButton_ = !user.getAds().isAdDisabled() && user.getAds().isInterstitialAvailable();
    content_->part("btn_ad").setVisible(hasAdButton_);

    const model::UserBankItemPtr subscription = user.getBank().getSubscription();
    const int daysLeft = subscription ? subscription->getDaysLeft() : 0;
    content_->part("btn_sub.time").setVisible(daysLeft > 0);
    if (daysLeft > 0) {
        content_->setText("btn_sub.time", toolkit::TextFormating::countText("day", daysLeft));
    }

    const std::string uid = social::Social::serverUid();
    content_->setText("uid", fmt::format("Uid: {}.{}", uid.empty() ? "?" : uid, user.getGroup()));
    onStageResize();
}

void HudMainBottom::onStageResize() {
    const double fit = Layout::fitScale();
    const double shift = SHIFT_PER_HIDDEN_BUTTON * (!hasAdButton_ + !hasBallsButton_);
    content_->setScale(fit);
    setPosition(Game::width() / 2.0 + shift * fit, Game::height());
    content_->part("uid").setX(-Game::width() / 2.0 / fit + UID_MARGIN - shift);
}

} // namespace rollgrave::gui
