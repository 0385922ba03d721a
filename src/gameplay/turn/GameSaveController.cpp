#include "gameplay/turn/GameSaveController.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/turn/LevelFlow.h"
#include "gameplay/turn/TurnController.h"
#include "model/controllers/SaveWarning.h"

namespace rollgrave::gameplay {

bool GameSaveController::hasSave() {
    return core::Utils::isFileExists(SAVE_FILE);
}

void GameSaveController::removeSavedFile() {
    core::Utils::removeAmf(SAVE_FILE);
}

GameSaveController::GameSaveController(GameContainer& field) : field_(field) {
    scope_.listen(runtime(), Runtime::EXITING, [this] {
        core::log("onExit");
        writeFile();
    });
}

void GameSaveController::dispose() {
    scope_.end();
    if (!runtime().hasExited()) {
        removeSavedFile();
    }
}

bool GameSaveController::keepsSnapshots() const {
    return !field_.getStats().isBonusLevel() && !field_.getStats().getUserOffer();
}

LevelSnapshot GameSaveController::takeSnapshot() const {
    const FieldGrid& grid = field_.getGrid();
    LevelSnapshot snapshot{.grid = LevelRecord(grid.rows(), field_.getPlayer().maxBallsCount()),
                           .progress = field_.getStats().getProgress()};
    for (const GameObjectPtr& object : grid.objects()) {
        snapshot.grid.set(object->anchor(), object->getSaveEntry());
    }
    if (const auto boss = field_.getBoss()) {
        snapshot.boss = {boss->position(), boss->getCount()};
    }
    return snapshot;
}

void GameSaveController::save() {
    if (keepsSnapshots()) {
        saved_ = takeSnapshot();
        writeFile();
    }
}

void GameSaveController::writeFile() const {
    if (!saved_ || !field_.getFlow().isPlaying()) {
        return;
    }
    const bool written = core::Utils::writeAmf(SAVE_FILE, saved_->toValue());
    if (!written) {
        // The file keeps the turn before, which a resume may still bring back.
        core::logE("Error while save game");
    }
    model::SaveWarning::noteWrite(SAVE_FILE, written);
}

void GameSaveController::rebuild(const LevelSnapshot& snapshot) {
    field_.getStats().onRestore(snapshot.progress);
    field_.getPlayer().setMaxBallsCount(snapshot.grid.balls());
    field_.getPlayer().setBallsCount(snapshot.grid.balls());
    field_.fillGrid(snapshot.grid, snapshot.grid.rows());
    field_.updateVisible();
    field_.checkWarning();
}

bool GameSaveController::resume() {
    if (!keepsSnapshots() || !hasSave()) {
        return false;
    }
    try {
        saved_ = LevelSnapshot::read(core::Utils::readAmf(SAVE_FILE));
    } catch (const FormatError& error) {
        core::logE(std::string("the saved level cannot be resumed: ") + error.what());
    }
    if (!saved_) {
        removeSavedFile();
        return false;
    }
    // The file stays until the level-start hooks replace it, so that a kill or a failed write before that still
    // finds it at the next start.
    rebuild(*saved_);
    if (BossController* boss = field_.getBossController(); boss && saved_->boss) {
        boss->resume(*saved_->boss);
    }
    return true;
}

void GameSaveController::onMoveStart() {
    if (keepsSnapshots()) {
        turnStart_ = {takeSnapshot(), field_.getPlayer().x()};
    }
}

void GameSaveController::revert() {
    if (!turnStart_) {
        return;
    }
    field_.getTurn().abort();
    field_.getBoostsController().dropPrize();
    rebuild(turnStart_->snapshot);
    if (BossController* boss = field_.getBossController()) {
        boss->revert(turnStart_->snapshot.boss);
    }
    field_.getPlayer().setX(turnStart_->playerX);
    field_.getTurn().finishReverted();
}

} // namespace rollgrave::gameplay
