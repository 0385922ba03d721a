/*
 * Declares the window requests of a play, so that the gameplay layer depends on
 * `gameplay::LevelWindows` and not on window classes. It has no fields; results return through the
 * callbacks given with each request.
 */
#pragma once

#include "gameplay/ports/LevelWindows.h"

namespace rollgrave::gui {

/// Opens the windows that a play asks for.
class PlayWindows final : public gameplay::LevelWindows {
public:
    // Tells whether the stats have something to announce, and opens nothing; `showRibbon` does not
    // repeat this test itself.
    bool hasRibbon(const gameplay::GameStatsPtr& stats) const override;
    void showRibbon(const gameplay::GameStatsPtr& stats, Callback onClose) override;
    void showAbilityRoulette(gameplay::GameContainer& field,
                             std::function<void(const model::Ability*)> onChoice) override;
    void showTutorCard(const gameplay::TutorStep& step, Callback onClose) override;
    void showFirstTutorCard(Callback onClose) override;
    void showExit(ExitChoices choices) override;
    void showPrizeWheel(const model::UserAdType& kind, Callback onPrize) override;
    void showLose(const gameplay::GameStatsPtr& stats, LoseChoices choices) override;
    void showWin(WinKind kind, const gameplay::GameStatsPtr& stats, Callback onClose) override;
    void showKeyChests() override;
    void showBallsShop() override;
};

} // namespace rollgrave::gui
