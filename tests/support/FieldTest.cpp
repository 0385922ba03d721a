/*
 * Runs a real play field on the stage with its windows, navigation and HUD replaced by a recorder.
 * `create` turns a short level description into a saved record and builds the field from it;
 * touches then go through the display, and `settle` runs the host until the field needs the test
 * again. The recorder is registered by reference, so assigning it afresh clears its notes and
 * callbacks while the ports still point to it.
 */
#include "support/FieldTest.h"

#include "core/Game.h"
#include "engine/display/Display.h"
#include "gameplay/aim/Player.h"
#include "gameplay/turn/LevelFlow.h"
#include "model/tables/StaticData.h"

namespace rollgrave::test {
namespace {

class NoPanels final : public gameplay::LevelPanels {
    void onMoveStart() override {}
    void onMoveFinish() override {}
    void holdBack() override {}
    void bringIn(double) override {}
    toolkit::Clip* getBoostIcon(const model::Item*) override { return nullptr; }
    void dispose() override {}
};

} // namespace

// Only the latest window's callback is kept; opening another replaces it.
void FieldSurroundings::open(std::string window, Callback onClose) {
    asked.push_back(std::move(window));
    closeWindow = std::move(onClose);
}

void FieldSurroundings::showAbilityRoulette(gameplay::GameContainer&,
                                            std::function<void(const model::Ability*)> onChoice) {
    asked.push_back("roulette");
    chooseAbility = std::move(onChoice);
}

void FieldSurroundings::showExit(ExitChoices choices) {
    // Copies `onNo` before the choices are moved, so closing the window means "no" and
    // `exitChoices` stays complete.
    open("exit", choices.onNo);
    exitChoices = std::move(choices);
}

void FieldSurroundings::showLose(const Stats&, LoseChoices choices) {
    open("lose", std::move(choices.onGiveUp));
    payContinue = std::move(choices.onPaying);
    continuePlay = std::move(choices.onContinue);
}

void FieldSurroundings::showWin(WinKind kind, const Stats&, Callback onClose) {
    // The names follow the order of `WinKind`; a kind beyond the fourth makes `at` throw.
    constexpr std::array NAMES{"win", "bonus win", "boss win", "offer win"};
    open(NAMES.at(static_cast<std::size_t>(kind)), std::move(onClose));
}

std::unique_ptr<gameplay::LevelPanels> FieldSurroundings::createPanels(gameplay::GameContainer&) {
    return std::make_unique<NoPanels>();
}

Container& FieldSurroundings::getHudContainer() {
    return core::Game::getStage();
}

FieldTest::FieldTest() {
    restart();
}

FieldTest::~FieldTest() {
    if (field) {
        field->removeFromParent(true);
    }
}

void FieldTest::restart() {
    field.reset();
    around = {};
    boot();
    runtime().storage().setFlushing(false);
    providePort<gameplay::LevelWindows>(around);
    providePort<gameplay::LevelNavigation>(around);
    providePort<gameplay::LevelHud>(around);
}

void FieldTest::create(const Level& level) {
    if (field) {
        field->removeFromParent(true);
    }
    around = {};
    gameplay::LevelRecord record(level.rows, level.balls);
    for (const auto& [kind, cell, count] : level.pieces) {
        record.set(cell, {static_cast<int>(kind), count});
    }
    const auto play = std::make_shared<gameplay::GameStats>(model::UserLevel(level.id, record.toValue()));
    play->setUserOffer(level.offer);
    field = core::Game::getStage().addChild(engine::create<gameplay::GameContainer>(play));
    // Moves the world clock by the field's own frame time, so it advances with the run.
    field->everyFrame([](double seconds) { WorldClock::get().advanceTime(seconds); });
    field->initLevel();
}

void FieldTest::play(const Level& level) {
    create(level);
    settle();
}

void FieldTest::settle() {
    // Only windows opened since this call count, so one noted earlier does not end the wait. A
    // prize wheel does not end it either.
    const auto atRest = [this, askedBefore = around.asked.size()] {
        return field->isAwaitingShot() || (around.asked.size() > askedBefore && around.asked.back() != "wheel");
    };
    if (!host.runUntil(atRest)) {
        throw std::runtime_error("the field does not come to rest");
    }
}

Point FieldTest::stagePointAt(double degrees) const {
    // The angle is taken from the launcher and y grows downwards, so `UP` is a point about 300
    // above it and 0.5 to the right.
    constexpr double DISTANCE = 300;
    return field->localToGlobal(field->getPlayer().position() + Point::polar(DISTANCE, degrees * gameplay::DEGREE));
}

void FieldTest::aim(double degrees) {
    Display::current().pointerDown(stagePointAt(degrees));
}

void FieldTest::launchAt(double degrees) {
    aim(degrees);
    Display::current().pointerUp(stagePointAt(degrees));
}

void FieldTest::shoot(double degrees) {
    launchAt(degrees);
    // Without this check a touch that launched nothing would go unnoticed: the field would still
    // be awaiting a shot and `settle` would return at once.
    if (!field->isMoving()) {
        throw std::runtime_error("the touch launched nothing");
    }
    settle();
}

void FieldTest::hit(Cell cell, int times) {
    // The object is looked up once, so all hits go to it even if the cell changes meanwhile. The
    // cell must not be empty.
    for (const gameplay::GameObjectPtr target = field->getObject(cell); times > 0; --times) {
        target->onCollideBall({});
    }
}

void FieldTest::passTurn() {
    launchAt(UP);
    // Ends the flight straight after the launch, before any frame has run, so the ball meets
    // nothing.
    field->skipMoving(0);
    settle();
}

int FieldTest::countAt(Cell cell) const {
    const auto zombie = field->getGrid().lockerAt(cell);
    return zombie ? zombie->getCount() : -1;
}

FieldTest::Kind FieldTest::kindAt(Cell cell) const {
    const auto object = field->getObject(cell);
    // Reads the same kind number that `create` writes into the record, so a placed piece can be
    // compared directly.
    return object ? static_cast<Kind>(object->getSaveEntry().kind) : Kind::EMPTY;
}

int FieldTest::zombieCount() const {
    return static_cast<int>(
        std::ranges::count_if(field->getGrid().objects(), [](const auto& object) { return object->asLocker(); }));
}

const model::Item* FieldTest::item(std::string_view modelId) {
    return core::Game::getStaticData().getItems().getByModelId(modelId);
}

} // namespace rollgrave::test
