#pragma once

#include "engine/runtime/Scope.h"
#include "gameplay/level/LevelSnapshot.h"
#include "model/tables/items/Item.h"

namespace rollgrave::gameplay {

class GameContainer;

/// Keeps snapshots of the field: one in the resume file, for a play that the system interrupts, and one of the turn's
/// start, for the paid revert. Bonus and offer levels have neither.
///
/// The resume file also names the boosts that were paid for since its snapshot and whose effect it does not hold yet;
/// a resumed play applies them again, so that a purchase outlives a kill at any moment after it.
class GameSaveController {
public:
    static constexpr std::string_view SAVE_FILE = "saveLevel.amf";

    /// False also for the file of a level already won, which a kill after the win was stored left behind.
    static bool hasSave();
    static void removeSavedFile();

    explicit GameSaveController(GameContainer& field);

    /// Rebuilds the field from the resume file, which the next snapshot replaces. False when there is no sound snapshot
    /// to use; an unsound file is deleted.
    bool resume();
    /// Takes a snapshot and writes it, unless the play is decided or its loss is pending.
    void save();
    /// Writes into the resume file, before the boost is paid for, that the play owes its effect; with a loss pending
    /// the file holds the field as it was lost. False when that cannot be written: the boost must not be paid for then.
    /// True at once on a level that keeps no snapshots, and for a boost already owed.
    bool owe(const model::Item& boost);
    /// Its payment was refused, or came when the play could no longer take it: the file goes back to what it held
    /// before `owe`.
    void forgive(const model::Item& boost);
    /// The boost's effect is on the field: a snapshot replaces the debt.
    void settle(const model::Item& boost);
    /// At the end of a turn the boosts of the turn are spent, and the turn's snapshot that follows holds what they did.
    /// A revert owed stays: it takes the turn back.
    void settleTurn();
    /// What a resumed play still has to apply, in the order it was paid for.
    const std::vector<const model::Item*>& owed() const { return owed_; }
    /// Remembers the field for `revert`.
    void onMoveStart();
    /// Does nothing before the first turn.
    void revert();
    /// The win has been sent: its answer deletes the file once the win is stored, and the field's end leaves it.
    void awaitWin() { awaitsWin_ = true; }
    /// Deletes the file, unless it is the application's exit that takes the field away or a win sent that does.
    void dispose();

private:
    struct TurnStart {
        LevelSnapshot snapshot;
        double playerX;
    };

    bool keepsSnapshots() const;
    bool isOwed(const model::Item* boost) const;
    LevelSnapshot takeSnapshot() const;
    void rebuild(const LevelSnapshot& snapshot);
    /// False when it could not be written, or was not to be.
    bool writeFile() const;

    GameContainer& field_;
    std::optional<LevelSnapshot> saved_;
    std::vector<const model::Item*> owed_;
    bool awaitsWin_ = false;
    std::optional<TurnStart> turnStart_;
    Scope scope_;
};

} // namespace rollgrave::gameplay
