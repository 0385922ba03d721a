#include "playtest/bot/BareField.h"

#include "app/ports/BareScreens.h"
#include "core/Game.h"
#include "core/ports/DataFilePort.h"
#include "engine/animation/armature/WorldClock.h"
#include "engine/display/Display.h"
#include "gameplay/ports/Ports.h"
#include "playtest/bot/FieldPlay.h"

#include <fmt/format.h>

namespace rollgrave::playtest {

/// Closes the cards at once, leaves every offer unanswered, and notes a loss.
class BareField::Surroundings final : public gameplay::LevelWindows, public gameplay::LevelHud {
public:
    using Stats = gameplay::GameStatsPtr;

    bool hasRibbon(const Stats&) const override { return false; }
    void showRibbon(const Stats&, Callback onClose) override { onClose(); }
    void showAbilityRoulette(gameplay::GameContainer&, std::function<void(const model::Ability*)>) override {}
    void showTutorCard(const gameplay::TutorStep&, Callback onClose) override { showFirstTutorCard(onClose); }
    void showFirstTutorCard(Callback onClose) override { onClose ? onClose() : void(); }
    void showPrizeWheel(const model::UserAdType&, Callback) override {}
    void showExit(ExitChoices) override {}
    // Answers none of the choices, so the level stays undecided in its statistics and this flag
    // alone tells of the loss.
    void showLose(const Stats&, LoseChoices) override { lost = true; }
    void showWin(WinKind, const Stats&, Callback) override {}
    void showKeyChests() override {}
    void showBallsShop() override {}

    std::unique_ptr<gameplay::LevelPanels> createPanels(gameplay::GameContainer&) override {
        return std::make_unique<Panels>();
    }
    // The field doubles as the container of the display around it, so one must exist when this is
    // called.
    Container& getHudContainer() override { return *currentField(); }
    double getTopBannerHeight() const override { return 0; }
    void vibrate(int) override {}

    bool lost = false;

private:
    class Panels final : public gameplay::LevelPanels {
        void onMoveStart() override {}
        void onMoveFinish() override {}
        void holdBack() override {}
        void bringIn(double) override {}
        toolkit::Clip* getBoostIcon(const model::Item*) override { return nullptr; }
        void dispose() override {}
    };
};

// The surroundings are declared before the session, hence built first and destroyed last, as the
// ports refer to them for as long as the game runs.
BareField::BareField(Session::Options options)
    : surroundings_(std::make_unique<Surroundings>()), session_(std::move(options), [this] {
          providePort<core::ScreensPort>(std::make_shared<app::BareScreens>());
          providePort<gameplay::LevelWindows>(*surroundings_);
          providePort<gameplay::LevelHud>(*surroundings_);
      }) {
    session_.waitUntil("the game to load", core::Game::isLoaded);
    runtime().storage().setFlushing(false);
}

// Defined here because destroying the `unique_ptr` needs the complete `Surroundings`.
BareField::~BareField() = default;

std::vector<int> BareField::levelIds() const {
    std::vector<int> ids;
    for (const std::int64_t id : core::Game::levels().ids()) {
        ids.push_back(static_cast<int>(id));
    }
    return ids;
}

std::string BareField::problemInUpdate(int levelId) {
    // Static, yet it reads the running game's table and port, so the game must have loaded.
    return core::DataFilePort::get().problemInLevel(levelId, core::Game::levels().get(levelId));
}

BareField::Play BareField::play(int levelId, Bot::Skill skill, std::uint64_t seed, int maxTurns, bool skipsTedious) {
    if (!core::Game::levels().has(levelId)) {
        throw Failure(fmt::format("there is no level {}", levelId));
    }
    // Replaces the game's generator before anything draws from it, or earlier plays would
    // influence this one. The bot's seed is the first draw; after that the bot uses a generator of
    // its own, and its guesses do not shift the game's numbers.
    runtime().random() = Random(seed);
    Bot bot(skill, runtime().random()());
    // Left raised by a lost play, the flag would end this one before its first shot.
    surroundings_->lost = false;

    const auto stats = std::make_shared<gameplay::GameStats>(model::UserLevel(levelId));
    const auto field = core::Game::getStage().addChild(create<gameplay::GameContainer>(stats));
    field->everyFrame([](double seconds) { WorldClock::get().advanceTime(seconds); });
    field->initLevel();
    session_.waitUntil("the level to start", canAim);

    // Taken only once the player can aim, so the opening of the level does not count.
    const std::int64_t start = session_.host().unixMilliseconds();
    const auto isOver = [&] { return stats->hasResult() || surroundings_->lost; };
    while (!isOver() && stats->getMovePast() < maxTurns) {
        playVolley(session_, bot.chooseShot(*field), skipsTedious);
        // A decided level may never await another shot, so the end of the play has to end the wait
        // too.
        session_.waitUntil("the turn to end", [&] { return isOver() || field->isAwaitingShot(); });
    }
    // The statistics are held by their own pointer and stay readable after the field has gone.
    field->removeFromParent(true);
    // With a loss kept out of the statistics, having a result is read as a win. Running out of
    // turns leaves none either, and so counts as not won.
    return {.won = stats->hasResult(),
            .turns = stats->getMovePast(),
            .seconds = static_cast<double>(session_.host().unixMilliseconds() - start) / 1000,
            .score = stats->getScore(),
            .stars = stats->getStars(),
            .tickets = stats->getTicketsRemoved()};
}

} // namespace rollgrave::playtest
