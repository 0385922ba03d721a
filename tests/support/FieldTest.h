#pragma once

#include "gameplay/field/GameContainer.h"
#include "gameplay/ports/Ports.h"
#include "support/GameTest.h"

namespace rollgrave::test {

/// Stands in for everything around a play field: it notes what the field asks for and keeps the callbacks.
class FieldSurroundings final : public gameplay::LevelWindows,
                                public gameplay::LevelNavigation,
                                public gameplay::LevelHud {
public:
    using Stats = gameplay::GameStatsPtr;

    bool hasRibbon(const Stats&) const override { return false; }
    void showRibbon(const Stats&, Callback onClose) override { onClose(); }
    void showAbilityRoulette(gameplay::GameContainer&, std::function<void(const model::Ability*)> onChoice) override;
    void showTutorCard(const gameplay::TutorStep&, Callback onClose) override { open("card", onClose); }
    void showFirstTutorCard(Callback onClose) override { open("first card", onClose); }
    void showPrizeWheel(const model::UserAdType&, Callback onPrize) override { open("wheel", onPrize); }
    void showExit(ExitChoices choices) override;
    void showLose(const Stats&, LoseChoices choices) override;
    void showWin(WinKind kind, const Stats&, Callback onClose) override;
    void showKeyChests() override { asked.push_back("key chests"); }
    void showBallsShop() override { asked.push_back("balls shop"); }

    void showLevels(const Stats&) override { asked.push_back("map"); }
    void playCurrentLevel(bool) override { asked.push_back("play"); }
    void toOfferArea(const std::shared_ptr<model::UserOfferLT>&) override { asked.push_back("offer area"); }

    std::unique_ptr<gameplay::LevelPanels> createPanels(gameplay::GameContainer&) override;
    Container& getHudContainer() override;
    double getTopBannerHeight() const override { return 0; }
    void vibrate(int) override { ++vibrations; }

    std::vector<std::string> asked; ///< the windows and screens, in order
    Callback closeWindow;           ///< of the last window
    ExitChoices exitChoices;
    std::function<bool(const model::Item*)> payContinue; ///< before its purchase
    std::function<void(const model::Item*)> continuePlay;
    std::function<void(const model::Ability*)> chooseAbility;
    int vibrations = 0;

private:
    void open(std::string window, Callback onClose);
};

/// A play field alone on the stage of the real game, with the shipped art and design.
class FieldTest : public GameTest {
protected:
    using Kind = gameplay::GameObjectType;
    using Cell = gameplay::Cell;

    struct Piece {
        Kind kind;
        Cell cell;
        int count = 0;
    };
    /// With 11 rows, all are in view and the last is two above the bottom row. The launcher starts under column 5.
    struct Level {
        std::vector<Piece> pieces;
        int balls = 1;
        int rows = 11;
        int id = 3; ///< a level without cards, key, roulette or boss
        std::shared_ptr<model::UserOfferLT> offer{};
    };

    /// Degrees: up the launcher's column and back down it, just clear of the angles that get nudged.
    static constexpr double UP = -89.9;
    /// Degrees: along the bottom row into the right wall, slowly up and down again.
    static constexpr double FLAT = -5;

    FieldTest();
    ~FieldTest() override;

    /// Ends the run, with the field still on the stage, and starts another.
    void restart();
    /// Replaces the field with a new one, which has not started yet.
    void create(const Level& level);
    /// The same, and runs until it waits for a shot.
    void play(const Level& level);
    /// Presses the field in that direction from the launcher; `launchAt` also lets go.
    void aim(double degrees);
    void launchAt(double degrees);
    /// Launches, and runs until the field is at rest again.
    void shoot(double degrees = UP);
    /// Runs until the field waits for a shot or for the answer to a window.
    void settle();
    /// Hits an object as a bomb's line would.
    void hit(Cell cell, int times = 1);
    /// Plays a turn in which no ball flies.
    void passTurn();

    /// -1 where no zombie stands.
    int countAt(Cell cell) const;
    /// As it would be saved; empty for a free cell.
    Kind kindAt(Cell cell) const;
    int zombieCount() const;
    gameplay::GameStats& stats() const { return field->getStats(); }
    static const model::Item* item(std::string_view modelId);

    FieldSurroundings around;
    std::shared_ptr<gameplay::GameContainer> field;

private:
    Point stagePointAt(double degrees) const;
};

} // namespace rollgrave::test
