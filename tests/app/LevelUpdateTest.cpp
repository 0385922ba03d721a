#include "core/Game.h"
#include "core/data/LevelRecords.h"
#include "engine/base/Amf3.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackGameTest.h"

#include <map>

namespace rollgrave::app {
namespace {

using core::Game;

/// The whole game, whose level updates come from a real HTTP server.
class LevelUpdateTest : public test::LoopbackGameTest {
protected:
    LevelUpdateTest() : LoopbackGameTest("a-secret-of-the-level-updates") {}

    /// Publishes the levels, starts twice, and expects each of `refused` to be the earlier one at both starts and the
    /// table's version to stay unclaimed.
    void expectRefused(const Value& update, const std::vector<int>& refused) {
        const Value earlier = levels;
        server.sandbox.publish("levels.amf", 1000, update);
        for (const char* start : {"the start that is offered them", "the next start"}) {
            SCOPED_TRACE(start);
            boot();
            for (const int id : refused) {
                // The records are compared whole, since a refused one could be large to print.
                EXPECT_TRUE(Game::levels().get(id) == earlier[id]) << "level " << id;
            }
        }
        EXPECT_LT(server.calls("get_update").back().amfBody()["ver"]["levels.amf"].toInt(), 1000);
    }
};

/// A level of one zombie, whose record carries `extra` under a name that the field does not read.
Value levelWith(const Value& extra) {
    Value level = Value::object({{"m", 10}, {"extra", extra}});
    level.set("d",
              Value::array({Value::array({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}), Value::arrayOf(std::vector<int>(11, 0))}));
    return level;
}

/// A level drawn a row of 11 cells at a time: "1" is a zombie, "#" metal, "I" and "O" the portals in and out, "$" a
/// box of 250 balls, "." nothing.
Value drawn(std::initializer_list<std::string_view> rows, int balls = 10) {
    const std::map<char, std::pair<int, int>> kinds{{'.', {0, 0}},   {'1', {1, 1}},   {'#', {13, 0}},
                                                    {'I', {120, 0}}, {'O', {121, 0}}, {'$', {17, 250}}};
    Value cells = Value::array();
    Value counts = Value::array();
    for (const std::string_view row : rows) {
        for (const char cell : row) {
            cells.push(kinds.at(cell).first);
            counts.push(kinds.at(cell).second);
        }
    }
    return Value::object({{"m", balls}, {"d", Value::array({cells, counts})}});
}

TEST_F(LevelUpdateTest, ALevelWhosePlayCannotEndIsRefused) {
    const Value endless = Value::object({
        {3, drawn({"...........", ".....1.....", "..........."}, 1'000'000)},
        {4, drawn({"....$......", ".....1....."}, 51)},
        // Walled in, and standing on metal.
        {5, drawn({"....#......", "...#1#.....", "....#......"})},
        // Above a row of metal, which stops balls and walkers alike.
        {6, drawn({"1111.111111", "###########", "..........."})},
        // The portals let balls into the walls, which they never leave.
        {10, drawn({"....###....", "....#1O#...", "....###....", "......I...."})},
    });
    expectRefused(endless, {3, 4, 5, 6, 10});

    const Value ending = Value::object({
        {7, drawn({"...........", ".....1....."}, 300)},
        // The zombie walks out of its walls.
        {8, drawn({"....#......", "...#1#.....", "..........."})},
        // Above the short level's rows the field is open.
        {9, drawn({"...#1#.....", "....#......"})},
    });
    server.sandbox.publish("levels.amf", 1001, ending);
    boot();
    boot();
    for (const auto& [id, level] : ending) {
        EXPECT_EQ(Game::levels().get(std::stoll(id)), level) << "level " << id;
    }
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["levels.amf"], Value(1001));
    test::expectProblems(host, {"[FileLoader] update level refused, the earlier one is kept: "});
}

TEST_F(LevelUpdateTest, ALevelIsJudgedAsPlayDecodesItAlone) {
    // One text written once and named again 300 times: within what the whole answer may hold, and far beyond what the
    // level's own bytes let it hold when Play decodes it alone.
    const std::string word(100'000, 'z');
    Value named = Value::array();
    for (int i = 0; i < 300; ++i) {
        named.push(word);
    }
    const Value padded = levelWith(std::string(1'200'000, 'p'));
    Value update = Value::object({{2, padded}, {3, levelWith(named)}});
    expectRefused(update, {3});
    EXPECT_EQ(Game::levels().get(2)["extra"].textOr().size(), padded["extra"].textOr().size());
    test::expectProblems(host, {"[FileLoader] update level refused, the earlier one is kept: level 3: "});
}

} // namespace
} // namespace rollgrave::app
