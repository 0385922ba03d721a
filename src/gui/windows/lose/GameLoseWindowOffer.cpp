/*
 * Offers up to two ways to go on with a lost level: a boost for game money, one from the store, or
 * one for an advert. Before a boost is used, or its advert starts, choices_.onPaying is asked to
 * keep the level, and a false answer stops the attempt. Success leads to playOn(), a failure to
 * onRefused. The onGiveUp callback doubles as the mark that the outcome is still open: whoever
 * empties it first, playOn() or realHide(), decides how the window ends.
 */
#include "gui/windows/lose/GameLoseWindowOffer.h"

#include "core/text/Localization.h"
#include "gui/framework/WindowContainer.h"
#include "gui/widgets/ItemsContainer.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Interstitials.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using toolkit::ClipPtr;

constexpr double CARD_CINEMA_Y = -20;

/// A boost's value is the number of rows that it clears.
ClipPtr makeContinueCard(std::string_view symbol, const std::string& title, const model::Item& boost,
                         const Value& price) {
    ClipPtr card = toolkit::makeClip(symbol);
    card->setText("title", title);
    card->setText("value", timesText(boost.getValue()));
    card->setText("btn.text", price);
    return card;
}

} // namespace

std::shared_ptr<GameLoseWindowOffer> GameLoseWindowOffer::of(gameplay::GameStatsPtr stats, Choices choices) {
    // Comes before the next line, which moves the stats away.
    scheduleInterstitial(model::UserAdType::LOSE_LEVEL, stats);
    return shown(create<GameLoseWindowOffer>(std::move(stats), std::move(choices)));
}

GameLoseWindowOffer::GameLoseWindowOffer(gameplay::GameStatsPtr stats, Choices choices)
    : ResultWindow(Outcome::Lost), stats_(std::move(stats)), choices_(std::move(choices)),
      offers_(Game::getStaticData().getLoseLevelData().getCurrentLooseData()) {}

void GameLoseWindowOffer::fill() {
    content().setText("title", core::tr("fail_title"));
    content().setText("hint", offers_.empty() ? "" : core::tr("fail_hint"));
    addFigure(content().clip("anim"), "couple");
    addSkulls(content(), "skull_red");
    for (const int position : {1, 2}) {
        toolkit::Clip& slot = content().clip(fmt::format("item_{}", position));
        const auto offer = offers_.find(position);
        // A chosen row whose position the player's state lacks keeps its place, empty.
        slot.setVisible(offer != offers_.end());
        if (const ClipPtr card = offer == offers_.end() ? nullptr : makeCard(offer->second)) {
            slot.addChild(card);
        }
    }
}

// The first kind found wins, in the order shop, store, advert. An offer with none of them gives
// null, and fill() leaves its slot without a card.
ClipPtr GameLoseWindowOffer::makeCard(const model::LoseLevelItem& offer) {
    if (offer.getShopItem()) {
        return makeShopCard(offer.getShopItem());
    }
    if (offer.getBankItem()) {
        return makeBankCard(offer.getBankItem());
    }
    return offer.getAdType() ? makeAdvertCard(*offer.getAdType()) : nullptr;
}

ClipPtr GameLoseWindowOffer::makeBankCard(const model::UserBankItemPtr& position) {
    const model::Item* boost = position->getBuyItem();
    if (!boost) {
        return nullptr;
    }
    const model::Drop* extras = position->getBuyDrop();
    // The drawing with the "items" part is chosen just when there are extras to put into it.
    ClipPtr card = makeContinueCard(extras ? "fail_offer_item" : "fail_bank_pos", position->getName(), *boost,
                                    position->getLabel());
    if (extras) {
        create<ItemsContainer>(extras->getItems(), 1)->place(card->part("items"));
    }
    // With no discount this would read "-0%", so the text and its badge are hidden below.
    card->setText("prc", fmt::format("-{}%", position->getSalePrc()));
    for (const char* part : {"prc", "badge"}) {
        card->part(part).setVisible(position->getSalePrc() > 0);
    }
    // The handler holds the position, which onBuy() takes by reference. The guard ties onBought to
    // the window's scope, since the store may answer after the window has gone.
    card->clip("btn").onClick([position, onBought = scope().guard([this, boost] { useBought(boost); })] {
        Game::getBankController().onBuy(*position, onBought);
    });
    return card;
}

ClipPtr GameLoseWindowOffer::makeShopCard(const model::ShopItemPtr& position) {
    ClipPtr card =
        makeContinueCard("fail_money_item", position->getName(), *position->getItem(), position->getPrice().getCount());
    card->clip("btn").onClick([this, position] { buyAndUse(*position); });
    return card;
}

ClipPtr GameLoseWindowOffer::makeAdvertCard(const model::UserAdType& kind) {
    const model::Item* boost = Game::getStaticData().getItems().getBoostContinueFree();
    if (!boost) {
        return nullptr;
    }
    ClipPtr card = makeContinueCard("fail_ad_item", boost->getName(), *boost, core::tr("ad_continue_btn"));
    // The free use is counted in the stats before the level resumes.
    const auto onWatched = [this, boost] {
        stats_->onFreeRemoveUse();
        playOn(boost, Resume::AtOnce);
    };
    const AdvertOffer offer{.kind = kind,
                            .onGranted = scope().guard(onWatched),
                            .adButton = "btn",
                            .cinemaY = CARD_CINEMA_Y,
                            .onRefused = [onRefused = choices_.onRefused, boost] { onRefused(boost); }};
    AdvertButtons::offerAdvert(*card, offer);
    // The level is kept before the advert starts, since its reward is stored before the window hears of it. An
    // advert left unwatched leaves the level kept until the player gives up or plays on.
    toolkit::Clip& button = card->clip("btn");
    button.onClick([this, boost, watch = AdvertButtons::watch(offer, button)] {
        if (choices_.onPaying(boost)) {
            watch();
        }
    });
    return card;
}

// The two outcomes live differently. Going on is guarded by the window's scope, while the refusal
// is a copy that outlasts it. Inside the lambda, onPaid is the guarded closure and not this
// method.
model::AnswerCallback GameLoseWindowOffer::onPaid(const model::Item* boost, Resume resume) {
    return model::AMF::readInto([onRefused = choices_.onRefused, boost, onPaid = scope().guard([this, boost, resume] {
        playOn(boost, resume);
    })](const Value& answer) {
        // An answer without an error counts as paid, whatever else it holds.
        if (answer["error"].isNone()) {
            onPaid();
        } else {
            onRefused(boost);
        }
    });
}

void GameLoseWindowOffer::useBought(const model::Item* boost) {
    // A player who gave up while the store was at work keeps the boost, as one whose level cannot be kept for it.
    if (!isHiding() && Game::getChecks().enaughItem(model::ItemCount(boost, 1)) && choices_.onPaying(boost)) {
        model::Queries::itemUse(boost, 1, onPaid(boost, Resume::WhenAllClosed));
    }
}

void GameLoseWindowOffer::buyAndUse(const model::ShopItem& position) {
    // The price is checked first, so a player who cannot pay does not get the level kept for
    // nothing.
    if (Game::getChecks().price(position.getPrice()) && choices_.onPaying(position.getItem())) {
        model::Queries::itemBuyAndUse(position, 1, 1, onPaid(position.getItem(), Resume::AtOnce));
    }
}

void GameLoseWindowOffer::playOn(const model::Item* boost, Resume resume) {
    // Emptying onGiveUp claims the outcome. A second call finds it empty and returns, as does a
    // payment that arrives after the player gave up, and the hide() below then reports no giving
    // up.
    if (!std::exchange(choices_.onGiveUp, {})) {
        return;
    }
    if (resume == Resume::AtOnce) {
        choices_.onContinue(boost);
    } else {
        // Copies the callback, since by the time the last window closes this one may no longer
        // exist. The hide() below has to follow in this case too, this window being among those
        // that must close.
        WindowContainer::current()->whenAllClose().then(
            [onContinue = choices_.onContinue, boost] { onContinue(boost); });
    }
    hide();
}

void GameLoseWindowOffer::realHide(bool sound) {
    ResultWindow::realHide(sound);
    // After playOn() there is nothing left here to tell. Otherwise the closing counts as giving
    // up, and the exchange keeps a second call from reporting it again.
    model::notify(std::exchange(choices_.onGiveUp, {}));
}

} // namespace rollgrave::gui
