/*
 * Checks a level by walking its anchors from the top row down, and returns the problems as a list
 * instead of throwing. findMisfits and findUnplayable lay the objects out on an empty scratch
 * record of the same size, where a nonzero kind marks a taken cell; they differ in what they make
 * of an overlap. findLevelProblems starts from findMisfits and adds the rules on kinds, zombie
 * rows, balls and use.
 */
#include "gameplay/level/LevelRules.h"

#include "gameplay/level/ObjectKinds.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

using Problems = std::vector<LevelProblem>;

/// Hidden zombies do not hold up a win, so a longer wait for the next of them would let a level end half played.
constexpr int MAX_EMPTY_ROWS_BELOW_HIDDEN_ZOMBIES = 2;

// Hidden rows come first in the record: with VISIBLE_LEVEL_ROWS + 3 rows, rows 0 to 2 are hidden.
// A shorter level has none.
int hiddenRowsOf(const LevelRecord& level) {
    return std::max(0, level.rows() - VISIBLE_LEVEL_ROWS);
}

// The tests form a chain, so a cell gets one problem at most. An exit portal in a hidden row is
// reported for its row and not counted in exitPortals.
void checkKinds(const LevelRecord& level, Problems& problems) {
    int exitPortals = 0;
    for (const Cell cell : level.anchors()) {
        const int id = level.at(cell).kind;
        const ObjectKind* kind = ObjectKinds::getById(id);
        if (!kind || kind->role == ObjectKind::Role::Nothing) {
            problems.push_back({fmt::format("kind {} cannot be placed", id), cell});
        } else if (!kind->movesDown && cell.y < hiddenRowsOf(level)) {
            problems.push_back({fmt::format("kind {} never moves, so it cannot start in a hidden row", id), cell});
        } else if (kind->type == GameObjectType::PORTAL_OUT && ++exitPortals > 1) {
            problems.push_back({"a level has one exit portal at most", cell});
        }
    }
}

void checkZombieRows(const LevelRecord& level, LevelUse use, Problems& problems) {
    std::optional<Cell> above; // the zombie that reaches lowest so far, at its bottom row
    bool anyInView = false;
    for (const Cell cell : level.anchors()) {
        const ObjectKind* kind = ObjectKinds::getById(level.at(cell).kind);
        if (!kind || kind->role != ObjectKind::Role::Zombie) {
            continue;
        }
        // If a hidden zombie ends in row 4, a next one in row 7 leaves 2 empty rows and passes; in
        // row 8 it leaves 3, and the hidden one is reported.
        if (above && above->y < hiddenRowsOf(level) && cell.y - above->y - 1 > MAX_EMPTY_ROWS_BELOW_HIDDEN_ZOMBIES) {
            problems.push_back({"the empty rows below this hidden zombie would win the level early", above});
        }
        // A tall zombie can reach below one anchored after it, so only a lower bottom row replaces
        // the stored one.
        if (const int bottom = cell.y + kind->height - 1; !above || bottom > above->y) {
            above = Cell{cell.x, bottom};
        }
        anyInView = anyInView || cell.y >= hiddenRowsOf(level);
    }
    if (!anyInView && !use.bonus && use.bossType == 0) {
        problems.push_back({"no zombie is in view at the start"});
    }
}

} // namespace

Problems findMisfits(const LevelRecord& level) {
    Problems problems;
    LevelRecord covered(level.rows(), 0);
    for (const Cell anchor : level.anchors()) {
        const ObjectKind* kind = ObjectKinds::getById(level.at(anchor).kind);
        bool fits = true;
        // An unknown kind runs no step and counts as fitting, which keeps the null pointer away
        // from the message below; checkKinds reports it. For a 2 by 2 kind, i = 2 is the cell
        // under the anchor and i = 3 the one to the right of that.
        for (int i = 0; kind && i < kind->width * kind->height; ++i) {
            const Cell cell{anchor.x + i % kind->width, anchor.y + i / kind->width};
            // contains() has to come before at(), because a column past the right edge would index
            // into the next row.
            fits = fits && covered.contains(cell) && covered.at(cell).kind == 0;
            if (fits) {
                covered.set(cell, level.at(anchor));
            }
        }
        if (!fits) {
            problems.push_back(
                {fmt::format("kind {} reaches into another object or out of the level", kind->id()), anchor});
        }
    }
    return problems;
}

Problems findUnplayable(const LevelRecord& level) {
    Problems problems;
    if (level.balls() < 1) {
        problems.push_back({"a level needs a ball"});
    }
    LevelRecord covered(level.rows(), 0);
    for (const Cell anchor : level.anchors()) {
        const int id = level.at(anchor).kind;
        const ObjectKind* kind = ObjectKinds::getById(id);
        if (!kind) {
            problems.push_back({fmt::format("kind {} is unknown", id), anchor});
            continue;
        }
        const bool isTrap = kind->role == ObjectKind::Role::Trap;
        // Comes before the size test, so a covered object is not reported even if it would reach
        // out of the level.
        if (!isTrap && covered.at(anchor).kind != 0) {
            continue;
        }
        // The anchor is inside already, so testing the opposite corner covers the whole block, and
        // the set() calls below rely on that.
        if (!covered.contains({anchor.x + kind->width - 1, anchor.y + kind->height - 1})) {
            problems.push_back({fmt::format("kind {} reaches out of the level", id), anchor});
            continue;
        }
        for (int i = 0; !isTrap && i < kind->width * kind->height; ++i) {
            covered.set({anchor.x + i % kind->width, anchor.y + i / kind->width}, level.at(anchor));
        }
    }
    return problems;
}

Problems findLevelProblems(const LevelRecord& level, LevelUse use) {
    Problems problems = findMisfits(level);
    checkKinds(level, problems);
    checkZombieRows(level, use, problems);
    if (level.balls() < 1) {
        problems.push_back({"a level needs a ball"});
    }
    if (use.bonus && level.rows() > VISIBLE_LEVEL_ROWS) {
        problems.push_back(
            {fmt::format("a bonus level never advances, so it has {} rows at most", VISIBLE_LEVEL_ROWS)});
    }
    if (use.bossType == 1 && level.rows() < VISIBLE_LEVEL_ROWS) {
        problems.push_back(
            {fmt::format("a boss of type 1 fills the top row, so its level needs {} rows", VISIBLE_LEVEL_ROWS)});
    }
    return problems;
}

} // namespace rollgrave::gameplay
