#include "gameplay/turn/GameSaveController.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/turn/LevelFlow.h"
#include "gameplay/turn/TurnController.h"
#include "model/controllers/SaveWarning.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace rollgrave::gameplay {
namespace {

/// The level that a resume file was written for; none in a file that names none, as earlier versions wrote.
std::optional<int> levelOf(const Value& file) {
    const Value& level = file["level"];
    return level.isNumber() ? std::optional(level.toInt()) : std::nullopt;
}

/// A file is left behind by a win that was stored before the file could be deleted.
bool isOfWonLevel(const Value& file) {
    const std::optional<int> level = levelOf(file);
    return level && core::Game::getUser().getLevels().isLevelFinished(*level);
}

/// The boosts that a resume file says are owed; throws `FormatError` for an entry that is no item of the table.
std::vector<const model::Item*> owedIn(const Value& file) {
    std::vector<const model::Item*> owed;
    const Value& listed = file["boosts"];
    if (listed.isNone()) {
        return owed;
    }
    if (!listed.isArray()) {
        throw FormatError("\"boosts\" is no list");
    }
    for (const auto& [index, id] : listed) {
        const model::Item* boost = id.isNumber() ? core::Game::getStaticData().getItems().getById(id.toInt()) : nullptr;
        if (!boost) {
            throw FormatError(fmt::format("\"boosts\" names {}, which is no item", id.toText()));
        }
        owed.push_back(boost);
    }
    return owed;
}

const model::Item* revertItem() {
    return core::Game::getStaticData().getItems().getBoostRevertMove();
}

} // namespace

bool GameSaveController::hasSave() {
    return core::Utils::isFileExists(SAVE_FILE) && !isOfWonLevel(core::Utils::readAmf(SAVE_FILE));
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
    if (!runtime().hasExited() && !awaitsWin_) {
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
    // A revert owed keeps the turn's start in the file, which is what it brings back.
    if (keepsSnapshots() && !isOwed(revertItem())) {
        saved_ = takeSnapshot();
        writeFile();
    }
}

bool GameSaveController::isOwed(const model::Item* boost) const {
    return boost && std::ranges::find(owed_, boost) != owed_.end();
}

bool GameSaveController::owe(const model::Item& boost) {
    if (!saved_ || isOwed(&boost)) {
        return true;
    }
    std::optional<LevelSnapshot> before;
    if (&boost == revertItem() && turnStart_) {
        before = std::exchange(saved_, turnStart_->snapshot);
    }
    owed_.push_back(&boost);
    if (!writeFile()) {
        owed_.pop_back();
        if (before) {
            saved_ = std::move(before);
        }
        return false;
    }
    return true;
}

void GameSaveController::forgive(const model::Item& boost) {
    if (std::erase(owed_, &boost) == 0) {
        return;
    }
    if (field_.getFlow().isPlaying()) {
        // A turn that ended while a revert was owed has not been written yet.
        if (&boost == revertItem() && !field_.isMoving()) {
            save();
        } else {
            writeFile();
        }
    } else if (owed_.empty() && !awaitsWin_) {
        // As the loss left it: a level lost is not resumed.
        removeSavedFile();
    }
}

void GameSaveController::settleTurn() {
    std::erase_if(owed_, [](const model::Item* boost) { return boost != revertItem(); });
}

void GameSaveController::settle(const model::Item& boost) {
    std::erase(owed_, &boost);
    save();
}

bool GameSaveController::writeFile() const {
    const bool owes = !owed_.empty();
    if (!saved_ || field_.getStats().hasResult() || field_.isDisposed() || (!field_.getFlow().isPlaying() && !owes)) {
        return false;
    }
    Value file = saved_->toValue();
    file.set("level", field_.getStats().getLevel().getId());
    if (owes) {
        file.set("boosts", Value::arrayOf(owed_ | std::views::transform(&model::Item::getId)));
    }
    const bool written = core::Utils::writeAmf(SAVE_FILE, file);
    if (!written) {
        // The file keeps the turn before, which a resume may still bring back.
        core::logE("Error while save game");
    }
    model::SaveWarning::noteWrite(SAVE_FILE, written);
    return written;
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
    if (!keepsSnapshots() || !core::Utils::isFileExists(SAVE_FILE)) {
        return false;
    }
    const Value file = core::Utils::readAmf(SAVE_FILE);
    if (const std::optional<int> level = levelOf(file);
        isOfWonLevel(file) || (level && *level != field_.getStats().getLevel().getId())) {
        removeSavedFile();
        return false;
    }
    try {
        saved_ = LevelSnapshot::read(file);
        owed_ = owedIn(file);
        // The file of a revert owed holds the turn's start, which is the revert's whole effect.
        std::erase(owed_, revertItem());
    } catch (const FormatError& error) {
        saved_.reset();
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
    // The reverted field's snapshot, written as the turn closes, replaces the debt.
    std::erase(owed_, revertItem());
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
