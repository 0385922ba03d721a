/*
 * Builds a tappable advert button captioned with its reward, and lets `refresh` decide whether it
 * is seen. The reward is read once, in `init`, while the offer is checked anew at each refresh.
 */
#include "gui/hud/FreeMoneyPanel.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Goods.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

using core::Game;
using model::UserAdType;

toolkit::ClipPtr makeCaption(std::string_view symbol, const Value& text) {
    const toolkit::ClipPtr caption = toolkit::makeClip(symbol);
    caption->setText("text", text);
    return caption;
}

} // namespace

bool FreeMoneyPanel::isOffered() {
    return AdvertButtons::canOffer(UserAdType::GET_MONEY);
}

void FreeMoneyPanel::init() {
    setName("free_money");
    reward_ = advertReward(UserAdType::GET_MONEY);
    const auto anim = addChild(toolkit::makeAnimNoCache("ico_ad_money", 1, "idle"));
    // The count falls back to 0 without a reward, and `refresh` then hides the panel.
    anim->replaceBone("text_numb", makeCaption("text_green", reward_ ? reward_->getCount() : 0));
    anim->replaceBone("text_ff", makeCaption("text_white", core::tr("for_free")));
    setButtonMode(true);
    // The callback holds its own copy of the reward, so it needs nothing from the panel when the
    // advert has been granted.
    const auto showReward = [reward = reward_](const Value&) { PayInfoWindowRotated::ofAdvertMoney(reward.value()); };
    onClick(AdvertButtons::watch({.kind = UserAdType::GET_MONEY, .onGranted = showReward}, *this));
    scope().listen(Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { refresh(); });
}

void FreeMoneyPanel::refresh() {
    const MainContainer& root = Game::getMainContainer();
    const bool offered = reward_ && isOffered();
    // A level or the offer screen hides the panel, but the filter follows the offer alone: during
    // a level an offered panel is hidden and unfiltered.
    setVisible(offered && !root.getGameContainer() && !root.getOfferContainer());
    if (offered) {
        removeFilter();
    } else {
        setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
    }
}

} // namespace rollgrave::gui
