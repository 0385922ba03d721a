#include "gameplay/field/LevelEnding.h"

#include "gameplay/level/ObjectKinds.h"
#include "support/FieldTest.h"

#include <cctype>
#include <map>
#include <set>

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;

class LevelEndingTest : public FieldTest {};

/// A level drawn as in the level files, a row of 11 cells at a time: a digit is a zombie of that strength, "f" a fixed
/// zombie of 3, "#" metal, "-" and "|" the bombs of the row and the column, "=" and "!" the dynamite of the row and
/// the column, ")" and "]" turnstiles of two blades on one cell and on four, ">" one of four blades on four, "I" and
/// "O" the portals in and out, "." nothing. A large object is drawn in all its cells. `hitPoints`, unless 0, replaces
/// every zombie's strength.
LevelRecord drawn(const std::vector<std::string_view>& rows, int balls, int hitPoints = 0) {
    const std::map<char, std::pair<GameObjectType, int>> kinds{{'f', {LOCKER_NOT_MOVABLE, 3}},
                                                               {'#', {UNREMOVABLE_RECT, 0}},
                                                               {'-', {HORIZONTAL_BOMB, 0}},
                                                               {'|', {VERTICAL_BOMB, 0}},
                                                               {'=', {LOCKER_BOMB_HORIZONTAL, 1}},
                                                               {'!', {LOCKER_BOMB_VERTICAL, 1}},
                                                               {')', {TURNSTILE_11_2_C, 0}},
                                                               {']', {TURNSTILE_22_2_C, 0}},
                                                               {'>', {TURNSTILE_22_4_C, 0}},
                                                               {'I', {PORTAL_IN, 0}},
                                                               {'O', {PORTAL_OUT, 0}}};
    LevelRecord level(static_cast<int>(rows.size()), balls);
    std::set<std::pair<int, int>> covered;
    for (int y = 0; y < level.rows(); ++y) {
        for (int x = 0; x < GAME_WIDTH; ++x) {
            const char glyph = rows[static_cast<std::size_t>(y)].at(static_cast<std::size_t>(x));
            if (glyph == '.' || covered.contains({x, y})) {
                continue;
            }
            const auto [kind, strength] =
                std::isdigit(glyph) ? std::pair{LOCKER_MOVABLE, glyph - '0'} : kinds.at(glyph);
            const ObjectKind& shape = ObjectKinds::of(kind);
            for (const Cell cell : cellsOf({x, y}, shape.width, shape.height)) {
                covered.insert({cell.x, cell.y});
            }
            const bool zombie = shape.role == ObjectKind::Role::Zombie;
            level.set({x, y}, {static_cast<int>(kind), zombie && hitPoints > 0 ? hitPoints : strength});
        }
    }
    return level;
}

TEST_F(LevelEndingTest, ALevelIsJudgedByWhatItsBallsBlastsAndTurnstilesReachAndByTheHitPointsThatItsBallsTakeOff) {
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        std::string_view refusedFor; ///< a part of the first problem; empty for a level that ends
        int balls = 30;
        int hitPoints = 0;
        bool bonus = false;
    };
    const std::vector<std::string_view> walled{"....###....", "....#1#....", "....###...."};
    const Case cases[]{
        {"a column bomb's line through metal", {"....###....", "....#1#....", "....###....", ".....|....."}, ""},
        {"a column bomb's line through metal to more hit points than one volley's balls take off",
         {"....###....", "....#1#....", "....###....", ".....|....."},
         "no ball or blast",
         30,
         31},
        {"a row bomb's line through metal, from a bomb that stands on metal",
         {"....###....", "-...#1#....", "#...###...."},
         ""},
        {"a row dynamite's blast through metal", {"....###....", "=...#1#....", "#...###...."}, ""},
        {"a column dynamite's blast through metal", {".....!.....", "....###....", "....#1#....", "....###...."}, ""},
        {"a gate of a turnstile of two blades on four cells",
         {"...####....", "...#11#....", "...#]]#....", "...#]]#...."},
         ""},
        {"a gate of a turnstile of two blades on one cell",
         {"...###.....", "...#1#.....", "...#)#....."},
         "no ball or blast"},
        {"a gate of a turnstile of four blades on four cells",
         {"...####....", "...#11#....", "...#>>#....", "...#>>#...."},
         "no ball or blast"},
        {"a pocket open to the hidden row under the top wall",
         {"...........", "....#1#....", "....###....", "...........", "...........", "...........", "...........",
          "...........", "...........", "...........", "...........", "..........."},
         ""},
        {"a walled zombie on a bonus level, which ends after its moves", walled, "", 30, 0, true},
        {"a walled zombie elsewhere", walled, "no ball or blast"},
        {"a portal's exit shut in by metal", {"....###....", "....#1O#...", "....###....", "......I...."}, "shut in"},
        {"a fixed zombie of 2,000,000,000", {".....f....."}, "hit points", 30, 2'000'000'000},
        {"a fixed zombie of the most that an integer holds", {".....f....."}, "hit points", 30, 2'147'483'647},
        {"a walking zombie of 2,000,000,000", {".....1....."}, "hit points", 30, 2'000'000'000},
        {"a walking zombie of the most that an integer holds", {".....1....."}, "hit points", 30, 2'147'483'647},
        {"a fixed zombie of 100,000 among 300 balls", {".....f....."}, "hit points", 300, 100'000},
        {"a fixed zombie of what its balls take off in the volleys allowed",
         {".....f....."},
         "",
         300,
         300 * LevelEnding::MOST_VOLLEYS},
    };
    for (const Case& level : cases) {
        SCOPED_TRACE(level.what);
        const std::vector<LevelProblem> problems =
            LevelEnding::findEndless(drawn(level.rows, level.balls, level.hitPoints), {.bonus = level.bonus});
        if (level.refusedFor.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().message;
        } else if (problems.empty()) {
            ADD_FAILURE() << "adopted";
        } else {
            EXPECT_THAT(problems.front().message, testing::HasSubstr(level.refusedFor));
        }
    }
}

TEST_F(LevelEndingTest, AVolleyOfTheMostBallsThatALevelMayHoldEndsWithinAMinute) {
    // Zombies that no volley wears down, among metal, and a shot that bounces between them.
    Level level{.balls = LevelEnding::MOST_BALLS};
    for (int i = 0; i < 40; ++i) {
        const int index = i * 7 % 99;
        level.pieces.push_back({i % 5 == 0 ? UNREMOVABLE_RECT : LOCKER_MOVABLE, {index % 11, index / 11}, 9999});
    }
    play(level);
    const std::int64_t launched = host.unixMilliseconds();
    launchAt(-60);
    ASSERT_TRUE(host.runUntil([&] { return !field->isMoving(); }, 60));
    // All leave within 20 s; the last ones fly at the base speed, which the volley's speed-up does not change.
    EXPECT_GT(host.unixMilliseconds() - launched, LevelEnding::MOST_BALLS * 4 * 1000 / 60);
}

} // namespace
} // namespace rollgrave::test
