#include "gameplay/field/GameContainer.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/log/Log.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "gameplay/aim/GameTouchController.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/ArenaWalls.h"
#include "gameplay/field/DangerLine.h"
#include "gameplay/field/FieldShake.h"
#include "gameplay/field/ObjectsContainer.h"
#include "gameplay/objects/CountLabel.h"
#include "gameplay/objects/GameObjectTrap.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/turn/GameSaveController.h"
#include "gameplay/turn/LevelFlow.h"
#include "gameplay/turn/TurnController.h"
#include "gameplay/turn/Volley.h"
#include "gameplay/tutorial/TutorController.h"
#include "model/user/offers/UserOfferLT.h"
#include "model/user/progress/UserAreas.h"

#include <algorithm>
#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

/// Field px more above the field of a boss level: a boss walks along its top edge, and its art stands higher than the
/// HUD's top bar leaves room for.
constexpr double BOSS_HEADROOM = 240;
/// Field px under the bands that the boosts panel's counts reach into under a banner or a boss.
constexpr double PANEL_FOOT = 70;
/// Field px: the lowest that a passing sight is drawn, the foot of the launcher's count.
constexpr double EFFECTS_FOOT = LAUNCHER_HOME.y + 110;
/// Field px: the top of the tallest boss while it walks along the top edge.
constexpr double BOSS_ART_TOP = -2.1 * TILE;
/// Field px: the lowest that the launcher draws, its cauldron's feet and its glow as they breathe.
constexpr double LAUNCHER_FOOT = LAUNCHER_HOME.y + 110;
/// Field px kept between the launcher's foot and the foot of a turned screen.
constexpr double TURNED_FOOT_MARGIN = 16;
/// Field px of the scenery kept above the board of a turned field, where the top bar leaves the room over the board
/// free: the level's horizon with its moon, its gate and its landmarks, as upright. As much as a boss needs, so that
/// every turned level is drawn at one size.
constexpr double TURNED_SKY = BOSS_HEADROOM;
/// How large a count on a turned field is drawn at the least, against the same count upright on a screen whose shorter
/// side is as long.
constexpr double TURNED_COUNT_SHARE = 0.82;

void magnifyCountsIn(const Container& node, double factor) {
    for (const DisplayObjectPtr& child : node.children()) {
        if (auto* label = dynamic_cast<CountLabel*>(child.get())) {
            label->magnify(factor);
        } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            magnifyCountsIn(*inner, factor);
        }
    }
}

/// A back's pictures under its scenery, which moves, stay as they are, so a renderer keeps them from frame to frame.
void keepStillPartOf(const toolkit::Clip& back) {
    const auto& parts = back.children();
    const auto scenery = std::ranges::find_if(
        parts, [](const DisplayObjectPtr& part) { return dynamic_cast<const toolkit::ClipAnim*>(part.get()); });
    if (scenery != parts.begin()) {
        (*std::prev(scenery))->setBackdropRole(BackdropRole::Still);
    }
}

} // namespace

GameContainer::GameContainer(GameStatsPtr stats) : stats_(std::move(stats)) {}

GameContainer::~GameContainer() = default;

void GameContainer::init() {
    Clip::init();
    factory_ = std::make_unique<GameObjectFactory>(*this);
}

void GameContainer::initLevel() {
    const auto& offer = stats_->getUserOffer();
    const toolkit::ClipPtr back = offer ? offer->getBackClip() : stats_->getArea()->getBackClip();
    const toolkit::ClipAnimPtr entrance = offer ? offer->getEntranceAnim() : stats_->getArea()->getEntranceAnim();
    addLayers(back, entrance);
    fitToStage();
    scope().listen(core::Game::getStage(), Stage::RESIZE, [this] { fitToStage(); });
    scope().listen(core::Game::getInstance(), core::UserDataEvent::ITEM_BOUGHT,
                   [this](Event& event) { stats_->onBuyItem(event.payload<const model::Item*>()); });

    shake_ = std::make_unique<FieldShake>(*this);
    volley_ = std::make_unique<Volley>(*this);
    turn_ = std::make_unique<TurnController>(*this);
    touch_ = std::make_unique<GameTouchController>(*this);
    tutor_ = std::make_unique<TutorController>(*this);
    save_ = std::make_unique<GameSaveController>(*this);
    boss_ = BossController::of(*this);
    boosts_ = std::make_unique<BoostsController>(*this);
    flow_ = std::make_unique<LevelFlow>(*this, entrance);

    touch_->listenTo(back->part("available_mask"));
    panels_ = hud().createPanels(*this);
    flow_->start();
}

void GameContainer::addLayers(const toolkit::ClipPtr& back, const toolkit::ClipAnimPtr& entrance) {
    addChild(back);
    keepStillPartOf(*back);
    dangerLine_ = addChild(create<DangerLine>());
    if (entrance) {
        addChild(entrance)->setTouchable(false);
        entrance->stop();
    }
    trapsLayer_ = addChild(create<toolkit::Clip>());
    objects_ = addChild(create<ObjectsContainer>());
    const auto walls = create<ArenaWalls>();
    walls->setSpace(space_);
    objects_->addChild(walls);
    effects_ = addChild(create<FieldEffects>());
    player_ = addChild(create<Player>(stats_->getLevel().getMoves()));
    // Passing sights stay on the field, under the HUD and its panels: from the top edge, or on a boss level from the
    // top of the boss who walks along it, down to the launcher's foot, above the boosts panel.
    const double top = stats_->getBoss() ? BOSS_ART_TOP : 0;
    effects_->setMask(create<Quad>(FIELD_WIDTH, EFFECTS_FOOT - top));
    effects_->mask()->setY(top);
}

Rect GameContainer::areaOnStage() const {
    return areaOn(core::Game::width(), core::Game::height());
}

Rect GameContainer::areaOn(double width, double height) const {
    const double headroom = stats_->getBoss() ? BOSS_HEADROOM : 0;
    const double banner = hud().getTopBannerHeight();
    if (width > height) {
        // Turned, the panels stand beside the field, which takes the height from the banner down to the launcher's
        // foot, with the level's sky above it.
        const double above = std::max(headroom, TURNED_SKY);
        const double tall = above + LAUNCHER_FOOT + TURNED_FOOT_MARGIN;
        const double scale = std::min(width / FIELD_WIDTH, (height - banner) / tall);
        const double top = banner + (height - banner - tall * scale) / 2 + above * scale;
        return {width / 2 - FIELD_CENTRE.x * scale, top, FIELD_WIDTH * scale, FIELD_HEIGHT * scale};
    }
    const double tall = FIELD_HEIGHT + PANEL_BANDS_HEIGHT + headroom;
    // Centred on a bare screen, where the boosts rise into the band if the screen is short. A banner pushes the HUD
    // down by its height, so the field goes down as far; then, and under a boss's headroom, the field shrinks if it
    // must to keep the boosts below the launcher and on the screen.
    const double bareScale = std::min(width / FIELD_WIDTH, height / tall);
    const double margin = (height - tall * bareScale) / 2;
    const bool crowded = banner > 0 || headroom > 0;
    const double scale = crowded ? std::min(bareScale, (height - banner - margin) / (tall + PANEL_FOOT)) : bareScale;
    return {width / 2 - FIELD_CENTRE.x * scale, banner + margin + (PANEL_BANDS_HEIGHT / 2 + headroom) * scale,
            FIELD_WIDTH * scale, FIELD_HEIGHT * scale};
}

void GameContainer::fitToStage() {
    const Rect area = areaOnStage();
    const double scale = area.width / FIELD_WIDTH;
    setScale(scale);
    setPosition(area.x, area.y);

    // A turned field is smaller than upright, and its counts are drawn larger to be read as well.
    const auto width = static_cast<double>(core::Game::width());
    const auto height = static_cast<double>(core::Game::height());
    const double upright = areaOn(std::min(width, height), std::max(width, height)).width / FIELD_WIDTH;
    const double magnification = width > height ? std::max(1.0, TURNED_COUNT_SHARE * upright / scale) : 1.0;
    if (magnification != std::exchange(countMagnification_, magnification)) {
        magnifyCountsIn(*this, magnification);
        for (const GameObjectPtr& object : grid_.objects()) {
            magnifyCountsIn(*object, magnification);
        }
    }
}

void GameContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    // A field whose set-up failed half-way lacks what came after the failure.
    if (volley_) {
        volley_->dispose();
    }
    if (turn_) {
        turn_->dispose();
    }
    if (boosts_) {
        boosts_->dispose();
    }
    if (save_) {
        save_->dispose();
    }
    if (boss_) {
        boss_->dispose();
    }
    if (panels_) {
        panels_->dispose();
    }
    discardObjects();
    Clip::dispose();
}

bool GameContainer::isMoving() const {
    return turn_ && turn_->isMoving();
}

bool GameContainer::isAwaitingShot() const {
    return flow_ && flow_->isPlaying() && !flow_->isPaused() && !touch_->isLocked() && touchable() &&
           core::Game::touchLockCount() == 0;
}

void GameContainer::move(Point direction) {
    turn_->start(direction);
}

void GameContainer::skipMoving(double seconds) {
    volley_->skip(seconds);
}

void GameContainer::restoreLevel() {
    if (flow_ && flow_->isPlaying()) {
        save_->revert();
    }
}

void GameContainer::onExit() {
    if (flow_) {
        flow_->askToExit();
    }
}

void GameContainer::testWin() {
    if (flow_) {
        flow_->testWin();
    }
}

void GameContainer::testLose() {
    if (flow_) {
        flow_->testLose();
    }
}

std::shared_ptr<GameObjectBoss> GameContainer::getBoss() const {
    return boss_ ? boss_->getBoss() : nullptr;
}

void GameContainer::discardObjects() {
    for (const GameObjects& objects : {grid_.objects(), std::exchange(needToRemove_, {})}) {
        for (const GameObjectPtr& object : objects) {
            object->removeFromParent(true);
        }
    }
    grid_ = FieldGrid();
    portalOut_ = nullptr;
}

void GameContainer::fillGrid(const LevelRecord& level, int rows) {
    discardObjects();
    grid_ = FieldGrid(rows);
    for (const Cell cell : level.anchors()) {
        const auto [kind, count] = level.at(cell);
        if (grid_.at(cell)) {
            continue; // a larger object covers it
        }
        if (const auto trap = factory_->getTrap(kind, count)) {
            addTrap(trap, cell);
        } else if (const GameObjectPtr object = factory_->getObject(kind, count);
                   object && !addObject(object, cell, false)) {
            core::logE(fmt::format("kind {} does not fit at column {}, row {}", kind, cell.x, cell.y));
        }
    }
}

void GameContainer::addTrap(const std::shared_ptr<GameObjectTrap>& trap, Cell anchor) {
    trap->setAnchor(anchor);
    trap->setPosition(grid_.centreOf(anchor));
    traps_.push_back(trapsLayer_->addChild(trap));
}

bool GameContainer::addObject(const GameObjectPtr& object, Cell anchor, bool show) {
    if (!object || !grid_.put(object, anchor)) {
        return false;
    }
    if (object->getType() == GameObjectType::PORTAL_OUT) {
        portalOut_ = object;
    }
    object->setPosition(grid_.placeOf(*object));
    if (show && grid_.isRowInView(anchor.y)) {
        objects_->show(object);
    }
    return true;
}

void GameContainer::removeObject(GameObjectBase& object, bool needCheckWin) {
    const GameObjectPtr held = object.as<GameObjectBase>();
    grid_.take(object);
    if (held == portalOut_) {
        portalOut_ = nullptr;
    }
    if (needCheckWin) {
        flow_->checkWin();
    }
    if (isMoving()) {
        needToRemove_.push_back(held);
    } else {
        object.onRemove();
    }
}

void GameContainer::removeNeedToRemove() {
    while (!needToRemove_.empty()) {
        for (const GameObjectPtr& object : std::exchange(needToRemove_, {})) {
            object->onRemove();
        }
    }
}

Promise GameContainer::updateVisible(bool animation, double staticObjectsDelay) {
    return objects_->updateVisible(grid_, animation, staticObjectsDelay);
}

void GameContainer::showNewObjects() {
    updateVisible(true, 0).then([lock = lockTouches()] { lock.cancel(); });
}

void GameContainer::addBalls(int count, Point place) {
    // The balls of a running volley are counted back into the launcher as they land.
    player_->incMaxBallsCount(count, !volley_->isRunning());
    volley_->burst(count, place);
}

void GameContainer::shake(bool needVibrate) {
    shake_->start(needVibrate);
}

void GameContainer::checkWarning() {
    dangerLine_->setWarning(grid_.hasWalkerInRow(grid_.getMaxY() - 1));
}

Handle GameContainer::lockTouches() {
    return scope().hold(core::Game::touchLock());
}

} // namespace rollgrave::gameplay
