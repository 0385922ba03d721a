/*
 * Covers level data from its stored form to its rules: reading the cell lists, finding broken
 * rules in a filled level, saving and restoring a level in play, and looking up object kinds. A
 * stored level is a pair of flat lists, kinds first and counts second, laid out row by row with 11
 * cells to a row. The tests mostly spoil one thing in otherwise good data, so that a refusal
 * points at that one thing.
 */
#include "gameplay/level/LevelRules.h"
#include "gameplay/level/LevelSnapshot.h"
#include "gameplay/level/ObjectKinds.h"

#include <gtest/gtest.h>

namespace rollgrave::test {
namespace {

using namespace gameplay;

// The vector's elements start at zero, so this is a list of empty cells until a test sets some.
Value cellList(std::size_t size) {
    return Value::arrayOf(std::vector<int>(size));
}

TEST(LevelRecordTest, RefusesWhatIsNotWholeRowsAndReadsMissingCountsAsZero) {
    Value sparse = cellList(10);
    // One far index on a list of ten must end in a FormatError too, not in a level of billions of
    // cells.
    sparse.set(4'000'000'000u, 1);
    // In order: no value, no list, kinds without counts, no rows at all, 12 cells that do not fill
    // rows of 11, and the sparse list.
    for (const Value& cells :
         {Value(), Value("text"), Value::array({cellList(11)}), Value::array({cellList(0), cellList(0)}),
          Value::array({cellList(12), cellList(12)}), Value::array({sparse, cellList(11)})}) {
        EXPECT_THROW(LevelRecord::read(5, cells), FormatError);
    }
    Value kinds = cellList(22);
    // Index 13 is column 2 of row 1, as 13 = 1 * 11 + 2, which is the cell {2, 1} read back below.
    kinds.set(13, 18);
    // Both lists are sound here, so the negative first argument alone causes the refusal.
    EXPECT_THROW(LevelRecord::read(-1, Value::array({kinds, cellList(22)})), FormatError);
    // The counts stop after three cells, so cell 13 has a kind but no count and reads as 0.
    EXPECT_EQ(LevelRecord::read(5, Value::array({kinds, cellList(3)})).at({2, 1}), (LevelRecord::Entry{18, 0}));
}

TEST(LevelRulesTest, NamesEachBrokenRule) {
    const struct {
        int rows;
        LevelUse use;
        std::vector<std::pair<Cell, int>> kinds;
        std::string problem;
    } cases[] = {
        {14, {}, {{{0, 0}, 1}, {{0, 3}, 23}, {{5, 3}, 13}, {{6, 9}, 121}}, ""},
        {3, {}, {{{10, 0}, 21}}, "out of the level"},
        {3, {}, {{{0, 2}, 22}}, "out of the level"},
        {3, {}, {{{1, 0}, 22}, {{0, 1}, 21}}, "another object"},
        {3, {}, {{{0, 0}, 1}, {{1, 0}, 204}}, "204 cannot be placed"},
        {3, {}, {{{0, 0}, 1}, {{1, 0}, 99}}, "99 cannot be placed"},
        {3, {}, {{{0, 0}, 1}, {{1, 0}, 121}, {{2, 0}, 121}}, "one exit portal"},
        {12, {}, {{{0, 0}, 13}, {{0, 1}, 1}}, "hidden row"},
        {14, {}, {{{0, 0}, 1}, {{0, 4}, 1}}, "win the level early"},
        {14, {}, {{{0, 2}, 1}}, "no zombie is in view"},
        {12, {.bonus = true}, {}, "bonus level"},
        {10, {.bossType = 1}, {}, "type 1"},
    };
    for (const auto& [rows, use, kinds, problem] : cases) {
        LevelRecord level(rows, 10);
        for (const auto& [cell, kind] : kinds) {
            level.set(cell, {kind, 1});
        }
        const auto problems = findLevelProblems(level, use);
        // A case must break exactly one rule, or none for the first one. When adding a case, check
        // that its level does not also break another rule, or the size check ends the test there.
        ASSERT_EQ(problems.size(), problem.empty() ? 0u : 1u) << problem;
        for (const LevelProblem& found : problems) {
            EXPECT_NE(found.message.find(problem), std::string::npos) << found.message;
        }
    }
}

TEST(LevelSnapshotTest, KeepsItsFileLayoutAndRefusesImpossibleFields) {
    Value kinds = cellList(33);
    Value counts = cellList(33);
    // Index 12 is cell {1, 1} of a level with three rows.
    kinds.set(12, 23);
    counts.set(12, 40);
    const Value saved = Value::object({{"d", Value::array({kinds, counts})},
                                       {"m", 30},
                                       {"boss", Value::object({{"x", 232}, {"y", 116}, {"lifes", 7}})},
                                       {"movesPast", 3},
                                       {"score", 120},
                                       {"keys", 1},
                                       {"tickets", 2}});
    // Reading and writing back must give an equal value, which pins the key names and the layout
    // of the file.
    EXPECT_EQ(LevelSnapshot::read(saved).toValue(), saved);

    // With a 1 right beside the 23, the cells still form whole rows, but the save must be refused.
    // The first "d" case is likewise whole rows, though wholly empty.
    kinds.set(13, 1);
    for (const auto& [key, value] : {std::pair{"d", Value::array({cellList(22), cellList(22)})},
                                     {"d", Value::array({kinds, counts})},
                                     {"boss", Value::object({{"x", "far"}, {"y", 116}})},
                                     {"movesPast", 2.5},
                                     {"movesPast", "120"},
                                     {"movesPast", 1e10},
                                     {"score", -10},
                                     {"score", Value::object()},
                                     {"keys", -1},
                                     {"tickets", nullptr}}) {
        // One field is replaced at a time. For movesPast that covers a fraction, digits held as
        // text, and 1e10, which is beyond a 32-bit int.
        EXPECT_THROW(LevelSnapshot::read(Value(saved).set(key, value)), FormatError) << key << " " << value;
    }
    // Unlike score and keys, movesPast may be negative.
    EXPECT_EQ(LevelSnapshot::read(Value(saved).set("movesPast", -4)).progress.movesPast, -4);
}

TEST(ObjectKindsTest, FindsKindsByLegacyCodeAndSize) {
    EXPECT_EQ(ObjectKinds::allEditor().size(), 43u);
    // The legacy code and the id are different numbers: code 31 belongs to the kind with id 1. A
    // code without a kind gives nullptr and a size without a locker gives nullopt, so callers have
    // to check for both.
    EXPECT_EQ(ObjectKinds::getByType(31)->id(), 1);
    EXPECT_EQ(ObjectKinds::getByType(25), nullptr);
    EXPECT_EQ(ObjectKinds::getLockerTypeBySize(1, 2), GameObjectType::LOCKER_MOVABLE_12);
    EXPECT_EQ(ObjectKinds::getLockerTypeBySize(1, 1), std::nullopt);
}

} // namespace
} // namespace rollgrave::test
