/*
 * Builds the root's layers and swaps the single screen beneath them. A level goes from `nextLevel`
 * through `play`, with an optional entry window, to `requestLevel`; only an answer without an
 * error reaches `enterLevel`, which replaces the old screen. Each switch first calls
 * `disposeContainers`, then puts the new screen at index 0, and finally dispatches an event naming
 * the new place. The map is the one screen that is kept and reused.
 */
#include "gui/screens/MainContainer.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "engine/base/Json.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gui/drops/DropContainer.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/map/AreaContainer.h"
#include "gui/screens/LeftContainer.h"
#include "gui/screens/OfferAreaContainer.h"
#include "gui/screens/StartUp.h"
#include "gui/windows/level/GameEnterWindow.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "mobile/Mobile.h"
#include "model/controllers/SaveWarning.h"
#include "model/ports/Windows.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "server/handlers/DataError.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/ranges.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;
using gameplay::GameStats;
using gameplay::GameStatsPtr;

constexpr double MAP_SCROLL_SECONDS = 1;
constexpr double GOAL_TUTOR_DELAY_SECONDS = 1;

} // namespace

MainContainer* MainContainer::current() {
    return Game::services().mainContainer.get();
}

MainContainer::MainContainer() : startUp_(std::make_unique<StartUp>(*this)) {}

MainContainer::~MainContainer() = default;

// The root drives `WorldClock` with the seconds of each frame.
void MainContainer::init() {
    everyFrame([](double seconds) { WorldClock::get().advanceTime(seconds); });
    scope().listen(Game::getStage(), Stage::RESIZE,
                   [] { core::log(fmt::format("{} {}", Game::width(), Game::height())); });
}

void MainContainer::start(Callback onPreloaderLoad) {
    startUp_->start(std::move(onPreloaderLoad));
}

core::IPreloader* MainContainer::getPreloader() const {
    return startUp_->preloader();
}

bool MainContainer::isPlayingIntro() const {
    return startUp_->isPlayingIntro();
}

void MainContainer::skipIntro() {
    startUp_->skipIntro();
}

// `leftContainer_` stands for all four layers, so a second call changes nothing. The order of
// adding is the stacking order: windows cover the HUD, and drops fly above the windows.
void MainContainer::addLayers() {
    if (!leftContainer_) {
        leftContainer_ = addChild(create<LeftContainer>());
        hudContainer_ = addChild(create<HudContainer>());
        windowContainer_ = addChild(create<WindowContainer>());
        dropContainer_ = addChild(create<DropContainer>());
    }
}

// The map is taken off the tree but stays in its field, so `showLevels` can add it again. The
// other two fields are emptied before the removal runs, so their getters already return null while
// the old screen is being taken down.
void MainContainer::disposeContainers() {
    toolkit::SpriteUtils::removeFromParent(areaContainer_, false);
    toolkit::SpriteUtils::removeFromParent(std::exchange(gameContainer_, nullptr));
    toolkit::SpriteUtils::removeFromParent(std::exchange(offerAreaContainer_, nullptr));
}

// Without `stats` the map scrolls to the user's current area and nothing is celebrated. With them
// it scrolls to the area of that play, and a win is celebrated once the map is in place, because
// `celebrate` uses `areaContainer_`.
void MainContainer::showLevels(GameStatsPtr stats) {
    disposeContainers();
    if (!areaContainer_) {
        areaContainer_ = create<AreaContainer>();
    }
    addChildAt(areaContainer_, 0);
    areaContainer_->focusOnArea(stats ? stats->getArea() : Game::getUser().getAreas().getCurrent(), MAP_SCROLL_SECONDS);
    if (stats && stats->getResult() == GameStats::WIN) {
        celebrate(*stats);
    }
    Game::getInstance().dispatchEvent(GameEvent(GameEvent::TO_AREA));
}

void MainContainer::celebrate(GameStats& won) {
    if (won.isAreaBossLevel()) {
        areaContainer_->onWinBoss(*won.getArea());
    }
    // When the rating request is shown, the interstitial for this win is turned off, so the player
    // does not get both.
    if (mobile::Mobile::showRateUs(won.getLevel().getId())) {
        won.disableInterstitial();
    }
    if (won.getLevel().getId() == 1 && core::Settings::get().NEED_GOAL_TUTOR) {
        // The lambda holds the touch lock during the one-second wait, so no tap can start
        // something else first. It is released before the window opens, as the player must be able
        // to touch that window.
        scope().delayedCall(GOAL_TUTOR_DELAY_SECONDS, [lock = Game::touchLock()] {
            lock.release();
            TutorWindow::ofGamePlay();
        });
    }
}

// The order of the tests is the priority: a bonus level comes before common levels, and the boss
// is offered only when the common ones are finished. A disabled area gives nothing, even if a
// bonus level is waiting.
std::optional<model::UserLevel> MainContainer::nextLevel() const {
    const model::UserLevels& levels = Game::getUser().getLevels();
    const model::UserArea* area = Game::getUser().getAreas().getCurrent();
    if (!area || !area->getArea()->isEnabled()) {
        return std::nullopt;
    }
    if (auto bonusLevel = levels.getAvailabeBonusLevel()) {
        return bonusLevel;
    }
    if (!area->isFinishedCommonLevels()) {
        return levels.getCurrentCommonLevel();
    }
    if (const model::Boss* boss = area->getArea()->getBoss()) {
        return model::UserLevel(boss->getBossLevel());
    }
    return std::nullopt;
}

// Does nothing when there is no next level.
void MainContainer::playCurrentLevel(bool needWindow) {
    if (const auto level = nextLevel()) {
        playLevel(*level, needWindow && !Game::getUser().getLevels().getAvailabeBonusLevel());
    }
}

void MainContainer::playLevel(const model::UserLevel& userLevel, bool needWindow) {
    play(std::make_shared<GameStats>(userLevel), needWindow);
}

// A level without a record is only logged, and the current screen stays. Otherwise the request
// goes out at once, or after the entry window calls back.
void MainContainer::play(const GameStatsPtr& stats, bool needWindow) {
    if (!stats->getLevel().getLevel().isContainer()) {
        core::logE(fmt::format("level {} has no record", stats->getLevel().getId()));
    } else if (needWindow) {
        GameEnterWindow::of(stats, scope().guard([this, stats] { requestLevel(stats); }));
    } else {
        requestLevel(stats);
    }
}

// The answer arrives later, so the lambda shares ownership of `stats`, and its raw `this` is tied
// to the container's scope by the guard. Every error is logged; two of them also tell the player
// something.
void MainContainer::requestLevel(const GameStatsPtr& stats) {
    const auto onAnswer = [this, stats](const Value& answer) {
        if (answer["error"].truthy()) {
            core::logE(fmt::format("level {} was refused: {}", stats->getLevel().getId(), toJson(answer["error"])));
            // The game counted energy that the server does not, as when their clocks part: the player is offered
            // energy, as if the game had known.
            if (answer["error"].toText() == "not_enaugh_energy") {
                model::Windows::get().showEnergy();
            } else if (answer["error"].toText() == server::DataError::NOT_SAVED) {
                // The level would cost what cannot be stored; the next tap tries again.
                model::SaveWarning::noteRefusal();
            }
        } else {
            enterLevel(stats);
        }
    };
    model::Queries::gameStart(stats->getReport(), model::AMF::readInto(scope().guard(onAnswer)));
}

// The field is set before `initLevel`, so code that asks the root for the play field during setup
// finds it. `TO_GAME` follows when the level is ready.
void MainContainer::enterLevel(const GameStatsPtr& stats) {
    disposeContainers();
    gameContainer_ = addChildAt(create<gameplay::GameContainer>(stats), 0);
    gameContainer_->initLevel();
    Game::getInstance().dispatchEvent(GameEvent(GameEvent::TO_GAME));
}

// The reward is tested before the time, so an offer that has run out still pays what was earned.
// The map is shown first, which takes down the offer's screen before the reward is given.
void MainContainer::toOfferArea(std::shared_ptr<model::UserOfferLT> userOffer) {
    if (userOffer->canGetReward()) {
        showLevels();
        userOffer->getReward();
    } else if (userOffer->getTimeLeft() == 0 || !userOffer->getCurrentLevel()) {
        showLevels();
    } else {
        disposeContainers();
        offerAreaContainer_ = addChildAt(create<OfferAreaContainer>(std::move(userOffer)), 0);
        Game::getInstance().dispatchEvent(GameEvent(GameEvent::TO_OFFER_LEVELS));
    }
}

// Walks the objects of every loaded level and groups those without a known type. If kind 900 were
// unknown in levels 5 and 12, the result would be 900 with {"12", "5"}: the ids are strings, so
// they sort as text.
std::map<int, std::set<std::string>> MainContainer::checkUnknownObjects() {
    std::map<int, std::set<std::string>> levelsByKind;
    const core::LevelRecords& levels = Game::levels();
    for (const std::int64_t id : levels.ids()) {
        for (const auto& [cell, kind] : levels.get(id)["d"][0]) {
            if (!model::gameObjectTypeById(kind.toInt())) {
                levelsByKind[kind.toInt()].insert(std::to_string(id));
            }
        }
    }
    core::logE(fmt::format("unknown objects: {}", levelsByKind));
    return levelsByKind;
}

} // namespace rollgrave::gui
