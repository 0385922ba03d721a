#pragma once

#include "engine/runtime/Scope.h"
#include "gameplay/level/LevelSnapshot.h"

namespace rollgrave::gameplay {

class GameContainer;

/// Keeps snapshots of the field: one in the resume file, for a play that the system interrupts, and one of the turn's
/// start, for the paid revert. Bonus and offer levels have neither.
class GameSaveController {
public:
    static constexpr std::string_view SAVE_FILE = "saveLevel.amf";

    static bool hasSave();
    static void removeSavedFile();

    explicit GameSaveController(GameContainer& field);

    /// Rebuilds the field from the resume file, which the next snapshot replaces. False when there is no sound snapshot
    /// to use; an unsound file is deleted.
    bool resume();
    /// Takes a snapshot and writes it, unless the play is decided or its loss is pending.
    void save();
    /// Remembers the field for `revert`.
    void onMoveStart();
    /// Does nothing before the first turn.
    void revert();
    /// Deletes the file, unless it is the application's exit that takes the field away.
    void dispose();

private:
    struct TurnStart {
        LevelSnapshot snapshot;
        double playerX;
    };

    bool keepsSnapshots() const;
    LevelSnapshot takeSnapshot() const;
    void rebuild(const LevelSnapshot& snapshot);
    void writeFile() const;

    GameContainer& field_;
    std::optional<LevelSnapshot> saved_;
    std::optional<TurnStart> turnStart_;
    Scope scope_;
};

} // namespace rollgrave::gameplay
