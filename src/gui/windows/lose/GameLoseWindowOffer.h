#pragma once

#include "gameplay/level/GameStats.h"
#include "gameplay/ports/LevelWindows.h"
#include "gui/windows/shared/ResultWindow.h"
#include "model/Callbacks.h"
#include "model/tables/economy/LoseLevelData.h"

namespace rollgrave::gui {

/// After a lost level: up to two ways to play on, for real money, game money or an advert. Closing it gives up.
class GameLoseWindowOffer final : public ResultWindow {
public:
    using Choices = gameplay::LevelWindows::LoseChoices;

    static std::shared_ptr<GameLoseWindowOffer> of(gameplay::GameStatsPtr stats, Choices choices);

    GameLoseWindowOffer(gameplay::GameStatsPtr stats, Choices choices);

    std::string_view getClassName() const override { return "GameLoseWindowOffer"; }

private:
    enum class Resume { AtOnce, WhenAllClosed };

    toolkit::ClipPtr getContent() override { return makeContent("fail_window2", "fail_window2_turned"); }
    void fill() override;
    void realHide(bool sound) override;

    /// Null when the offer's position is not on sale.
    toolkit::ClipPtr makeCard(const model::LoseLevelItem& offer);
    toolkit::ClipPtr makeBankCard(const std::shared_ptr<const model::UserBankItem>& position);
    toolkit::ClipPtr makeShopCard(const std::shared_ptr<const model::ShopItem>& position);
    toolkit::ClipPtr makeAdvertCard(const model::UserAdType& kind);

    /// Plays on once the payment's answer has come, or takes the level's debt back when it was refused.
    model::AnswerCallback onPaid(const model::Item* boost, Resume resume);
    void useBought(const model::Item* boost);
    void buyAndUse(const model::ShopItem& position);
    void playOn(const model::Item* boost, Resume resume);

    gameplay::GameStatsPtr stats_;
    Choices choices_;                            ///< `onGiveUp` is emptied once either way has been taken.
    std::map<int, model::LoseLevelItem> offers_; ///< By position, 1 and 2.
};

} // namespace rollgrave::gui
