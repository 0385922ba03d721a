#pragma once

#include "engine/runtime/Callback.h"
#include "gameplay/level/GameStats.h"
#include "gameplay/tutorial/TutorStep.h"

namespace rollgrave::gameplay {

class GameContainer;

/// Port: the windows that a play opens. Every callback may be called at once, and also after the field has gone.
class LevelWindows {
public:
    enum class WinKind { Common, Bonus, Boss, Offer };

    struct ExitChoices {
        std::string title;
        std::string text;
        /// Whenever the window closes, for whatever reason.
        Callback onNo;
        /// The window closes itself for these two.
        Callback onYes;
        /// Empty when the level cannot be replayed.
        Callback onReplay;
    };

    /// Exactly one of `onContinue` and `onGiveUp` is called.
    struct LoseChoices {
        /// Before a continue is paid for: whether the level could be kept for it. On false it must not be paid for.
        std::function<bool(const model::Item*)> onPaying;
        /// Its payment was refused after `onPaying`.
        std::function<void(const model::Item*)> onRefused;
        /// With the continue boost that the player took.
        std::function<void(const model::Item*)> onContinue;
        Callback onGiveUp;
    };

    virtual ~LevelWindows() = default;

    /// Whether a ribbon announces the level before it is filled.
    virtual bool hasRibbon(const GameStatsPtr& stats) const = 0;
    /// Calls back when the ribbon has closed; at once on a level that has none.
    virtual void showRibbon(const GameStatsPtr& stats, Callback onClose) = 0;
    /// Calls back once, with null when nothing was chosen.
    virtual void showAbilityRoulette(GameContainer& field, std::function<void(const model::Ability*)> onChoice) = 0;
    /// `onClose` may be empty. Applying the step's boost is the card's job.
    virtual void showTutorCard(const TutorStep& step, Callback onClose) = 0;
    virtual void showFirstTutorCard(Callback onClose) = 0;
    virtual void showPrizeWheel(const model::UserAdType& kind, Callback onPrize) = 0;

    virtual void showExit(ExitChoices choices) = 0;
    virtual void showLose(const GameStatsPtr& stats, LoseChoices choices) = 0;
    virtual void showWin(WinKind kind, const GameStatsPtr& stats, Callback onClose) = 0;
    virtual void showKeyChests() = 0;
    virtual void showBallsShop() = 0;
};

} // namespace rollgrave::gameplay
