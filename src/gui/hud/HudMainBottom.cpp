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

#include <array>
#include <fmt/format.h>
#include <ranges>

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;
using toolkit::ClipText;

constexpr double SUBSCRIPTION_GLINT_SCALE = 0.75;
constexpr double SHIFT_PER_HIDDEN_BUTTON = 60;
/// No word under a button is drawn smaller than this share of another's.
constexpr double LABEL_SIZE_SHARE = 0.85;
constexpr double UID_MARGIN = 40;
/// On a turned device the levels map's island stands in the middle of the bar's height, as wide as this many canvas
/// units either side of the middle, with a margin: the shop and subscription stand left of it, balls and no adverts
/// right.
constexpr double TURNED_ISLAND_REACH = 560;
constexpr std::array LEFT_BUTTONS{"btn_shop", "btn_sub"};
constexpr std::array RIGHT_BUTTONS{"btn_balls", "btn_ad"};

} // namespace

void HudMainBottom::init() {
    content_ = addChild(toolkit::makeClip("main_menu_bottom"));
    addButton("btn_shop", "shop", [] { Game::getBankController().showShop(); });
    addButton("btn_ad", "turn_off_ads", [] { Game::getBankController().noAdWindow(); });
    addButton("btn_balls", "more_balls", [] { BallsShopWindow::of(); });
    addButton("btn_sub", "subscription", [] { Game::getBankController().showSubscription(); });
    evenOutLabels();
    content_->clip("btn_balls.icon").addChild(create<BallsAnim>());
    content_->clip("btn_sub")
        .addChild(toolkit::makeAnimNoCache("btn_green", SUBSCRIPTION_GLINT_SCALE, "idle"))
        ->setTouchable(false);

    hasBallsButton_ = core::Settings::get().NEED_BALLS;
    if (!hasBallsButton_) {
        content_->part("btn_balls").setVisible(false);
        content_->part("btn_ad").setX(content_->part("btn_balls").x());
    }
    for (const auto& names : {LEFT_BUTTONS, RIGHT_BUTTONS}) {
        for (const char* name : names) {
            uprightX_.emplace_back(&content_->part(name), content_->part(name).x());
        }
    }

    Game& bus = Game::getInstance();
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    scope().listen(bus, core::UserDataEvent::UPDATED, [this] { refresh(); });
    scope().listen(bus, GameEvent::TO_GAME, [this] { hide(); });
    scope().listen(bus, GameEvent::TO_AREA, [this] { showOver(true); });
    scope().listen(bus, GameEvent::TO_OFFER_LEVELS, [this] { showOver(false); });
    refresh();
}

void HudMainBottom::addButton(const std::string& name, std::string_view labelKey, Callback onTap) const {
    content_->setText(name + ".text", core::tr(labelKey));
    content_->clip(name).onClick(std::move(onTap));
}

void HudMainBottom::evenOutLabels() const {
    // A language whose word for one button is long would show that word alone far smaller than its neighbours, so
    // they come down to within reach of it.
    std::vector<ClipText*> labels;
    for (const auto& names : {LEFT_BUTTONS, RIGHT_BUTTONS}) {
        for (const char* name : names) {
            labels.push_back(&content_->text(std::string(name) + ".text"));
        }
    }
    const double smallest = std::ranges::min(labels | std::views::transform(&ClipText::fittedSize));
    for (ClipText* label : labels) {
        label->editFormat().size = std::min(label->fittedSize(), smallest / LABEL_SIZE_SHARE);
    }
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

void HudMainBottom::showOver(bool map) {
    overMap_ = map;
    show();
    onStageResize();
}

void HudMainBottom::onStageResize() {
    const double fit = Layout::fitScale();
    for (const auto& [button, x] : uprightX_) {
        button->setX(x);
    }
    // Turned over the map, the buttons stand in two pairs either side of the island, which stays in the middle
    // whatever is hidden. The offer screen keeps its levels on the left, and the buttons together in the middle.
    const bool besideIsland = Layout::turned() && overMap_;
    const double shift = besideIsland ? 0 : SHIFT_PER_HIDDEN_BUTTON * (!hasAdButton_ + !hasBallsButton_);
    if (besideIsland) {
        const double left =
            -TURNED_ISLAND_REACH - content_->part(LEFT_BUTTONS.back()).getBounds(content_.get()).right();
        const double right = TURNED_ISLAND_REACH - content_->part(RIGHT_BUTTONS.front()).getBounds(content_.get()).x;
        for (const auto& [names, by] : {std::pair{LEFT_BUTTONS, left}, std::pair{RIGHT_BUTTONS, right}}) {
            for (const char* name : names) {
                content_->part(name).setX(content_->part(name).x() + by);
            }
        }
    }
    content_->setScale(fit);
    setPosition(Game::width() / 2.0 + shift * fit, Game::height());
    content_->part("uid").setX(-Game::width() / 2.0 / fit + UID_MARGIN - shift);
}

} // namespace rollgrave::gui
