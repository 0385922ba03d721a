#include "gui/hud/FreeMoneyPanel.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/shared/SalesSlot.h"
#include "model/ports/Windows.h"
#include "model/tables/economy/Adverts.h"
#include "model/user/UserData.h"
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
    return Game::getUser().getAds().needShowRewardButton(UserAdType::GET_MONEY);
}

void FreeMoneyPanel::init() {
    setName("free_money");
    reward_ = advertReward(UserAdType::GET_MONEY);
    const auto anim = addChild(toolkit::makeAnimNoCache("ico_ad_money", 1, "idle"));
    anim->replaceBone("text_numb", makeCaption("text_green", reward_ ? reward_->getCount() : 0));
    anim->replaceBone("text_ff", makeCaption("text_white", core::tr("for_free")));
    setButtonMode(true);
    onClick(guarded(&FreeMoneyPanel::onTap));
    scope().listen(Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { refresh(); });
}

void FreeMoneyPanel::refresh() {
    const MainContainer& root = Game::getMainContainer();
    const bool offered = reward_ && isOffered();
    setVisible(offered && !root.getGameContainer() && !root.getOfferContainer());
    if (offered) {
        removeFilter();
    } else {
        setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
    }
}

void FreeMoneyPanel::onTap() {
    const auto showReward = [reward = *reward_](bool granted, const Value&) {
        if (granted) {
            model::Windows::get().showPaymentNotice({"bank_item_1", core::tr("you_got"), reward, {}});
        }
    };
    Game::getUser().getAds().showAd(UserAdType::GET_MONEY, showReward, true, {}, this);
}

} // namespace rollgrave::gui
