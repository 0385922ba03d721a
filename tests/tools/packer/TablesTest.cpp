/*
 * Compiles the shipped design tables with one small change at a time and checks either the
 * compiled values or the complaint. The changed text exists only in the reader handed to the
 * compiler, so the content folder stays as it is. Cases that depend on tuned numbers first look
 * those up in the shipped tables, then pass the altered row on to be compiled.
 */
#include "packer/tables/Tables.h"

#include "engine/base/Text.h"
#include "packer/core/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>
#include <stdexcept>
#include <utility>

namespace rollgrave::test {
namespace {

std::string shippedTable(const std::string& table) {
    return packer::readFile(CONTENT_DIR "/tables/" + table + ".table").value();
}

/// The shipped tables, with one piece of one of them replaced.
Value compileTablesWith(const std::string& table = {}, const std::string& from = {}, const std::string& to = {}) {
    // Without this check a stale `from` would leave the table unchanged, and the case would
    // compile the shipped content without saying why. The exception is not a `SourceError`, so a
    // refusal case cannot mistake it for the expected complaint.
    if (!from.empty() && shippedTable(table).find(from) == std::string::npos) {
        throw std::invalid_argument(fmt::format("tables/{}.table holds no \"{}\"", table, from));
    }
    return packer::compileDesignTables([&](const std::string& file) {
        const std::string text = packer::readFile(CONTENT_DIR "/" + file).value();
        // An added row goes straight after the last character, so it relies on the shipped table
        // ending in a line break. Every other file passes through unchanged.
        return file == "tables/" + table + ".table" ? (from.empty() ? text + to : replaceFirst(text, from, to)) : text;
    });
}

/// The first part of a shipped table that `pattern` matches, and the same with its first number of `group` raised by
/// one: a case that changes a row takes it as the content has it, however a designer tunes it.
std::pair<std::string, std::string> raisedIn(const std::string& table, const std::string& pattern) {
    // `found` points into `text`, so `text` has to stay alive and unchanged until the pieces are
    // copied out below.
    std::smatch found;
    const std::string text = shippedTable(table);
    if (!std::regex_search(text, found, std::regex(pattern))) {
        throw std::invalid_argument(fmt::format("tables/{}.table has nothing like {}", table, pattern));
    }
    const std::string row = found[0];
    // Positions count from the start of the whole table, and the difference makes this one
    // relative to `row`. Cutting by the old number's length lets the new one be longer: "99
    // Money1" becomes "100 Money1".
    const auto start = static_cast<std::size_t>(found.position(1) - found.position(0));
    const std::string number = found[1];
    return {row, row.substr(0, start) + std::to_string(std::stoi(number) + 1) + row.substr(start + number.size())};
}

TEST(DesignTables, WritesRewardsAsDropsAndCellsInTheirUnits) {
    // The added offer covers the shorthands: 2d is 2 * 86400 = 172800 seconds, 30011-30015/2 takes
    // every second level, and 5m and 1h become 300 and 3600. A reward without a percentage gets
    // the chance 100.
    const Value data =
        compileTablesWith("actions", "", "1002|lt|9|2d||90|3h|1|30011-30015/2|0 5m 1h|7 Ticket, one_boost 12.5%");
    const Value& offer = data["actions"][1002];
    EXPECT_EQ(offer["duration"], 172800);
    EXPECT_EQ(offer["lid"], Value::object({{1, 30011}, {2, 30013}, {3, 30015}}));
    EXPECT_EQ(offer["r_time"], Value::array({0, 300, 3600}));

    // The offer holds only the number of its drop. The named drop inside it is a further
    // reference, "drops:" and a number, so the prefix is cut off to look that row up and compare
    // its "#id".
    const Value& reward = data["drops"][offer["rwrd"].toInt()];
    EXPECT_EQ(reward["it"][0], "items:3");
    EXPECT_EQ(data["drops"][replaceFirst(reward["it"][1].toText(), "drops:", "")]["#id"], "one_boost");
    EXPECT_EQ(reward["cnt"][0], 7);
    EXPECT_EQ(reward["prc"], Value::array({100, 12.5}));
}

TEST(DesignTables, RefusesABrokenRowAndNamesItsPlace) {
    // The money of doubling a win, the first level of the second area and the levels of the first timed levels offer.
    const auto [doubling, moreMoney] = raisedIn("adverts", R"(double a win[^\n]*?\b(\d+) Money1)");
    // Raising the first level of area 2 by one leaves the level before it in no area, which is the
    // gap that the case expects to be refused.
    const auto [secondArea, withAGap] = raisedIn("areas", R"(\n2 +\| *(\d+)-\d+)");
    std::smatch levels;
    // The match results and the row iterators below refer to these strings, so the tables are kept
    // in named variables instead of being searched as temporaries.
    const std::string actions = shippedTable("actions");
    ASSERT_TRUE(std::regex_search(actions, levels, std::regex(R"(\| lt +\|[^\n]*?\| (\d+-\d+) +\|)")));
    const std::string timedLevels = levels[1];
    const std::string areas = shippedTable("areas");
    const std::regex areaRow(R"(\n\d+ +\| *(\d+)-\d+)");
    std::sregex_iterator lastArea;
    // The iterator only moves forward, so the last area is found by remembering each row on the
    // way.
    for (auto row = std::sregex_iterator(areas.begin(), areas.end(), areaRow); row != std::sregex_iterator(); ++row) {
        lastArea = row;
    }
    // Dereferencing an end iterator is undefined, so the test stops here if no row matched.
    ASSERT_NE(lastArea, std::sregex_iterator());
    // Starting one past the area's first level puts the range on the map: an area from 126 would
    // give 127-131.
    const int mapLevel = std::stoi((*lastArea)[1]) + 1;
    const std::string onTheMap = fmt::format("{}-{}", mapLevel, mapLevel + 4);

    // Each case breaks one table. The two bonus level rows try the numbers just outside both ends
    // of the allowed range, 20000 and 21000.
    const struct {
        std::string table;
        std::string from; ///< Empty to add a line.
        std::string to;
        std::string complaint;
    } cases[] = {
        {"shop", "| goods", "| gods", "column 'gods' is unknown"},
        {"shop", "", "90 | gems | 1 Gem | 5 Money1", "'Gem' is not in tables/items.table"},
        {"shop", "", "1 | again | 1 Key | 5 Money1", "already given at tables/shop.table:"},
        {"shop", "", "90 | free | 1 Key", "'price' is missing"},
        {"drops", "", "loop | AND | loop", "'loop' is not in tables/drops.table"},
        {"drops", "1 epic_skin, ", "", "nine items"},
        {"items", "", "128 | ball_28 | balls | 4", "a ball's value is a ball group"},
        {"rules", "", "Key | 1 | | 999", "999 is not in tables/bank.table"},
        {"rules", "", "Key | 1 | undo", "sells another item"},
        {"bank", "", "9 | 1 | 0.99 | | | 1 | 5 Money1 | 5 | | | | icon", "the reward must hold it"},
        {"adverts", doubling, moreMoney, "the money of drop_mapend"},
        {"bosses", "", "13 | 16 | 1 | boss_1 | 9 | | 1 | 100 = 99:50:1:2", "99 is no kind of object"},
        {"bosses", "", "13 | 10007 | 1 | boss_1 | 9 | | 1 | 100 = 1:50:1:2", "no area holds this level"},
        {"areas", secondArea, withAGap, "without a gap"},
        {"key_levels", "", "9999", "no area holds level 9999"},
        {"tutors", "", "3 | 0 | early | boost_dec_counter", "still locked"},
        {"bonus_levels", "", "20000 | 5", "bonus levels run from 20001 to 20999"},
        {"bonus_levels", "", "21000 | 5", "bonus levels run from 20001 to 20999"},
        {"actions", timedLevels, onTheMap, "clear of the map's"},
        {"actions", timedLevels, "21000-21004", "lie above 21000"},
        {"stars_event", "", "9 | 5 = 1 Key; 7 = 1 Key", "can go unpaid"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.to);
        // The message has to open with the broken table's own path and a line number, so a
        // complaint that blames another table fails even if its words match.
        EXPECT_THAT([&] { compileTablesWith(broken.table, broken.from, broken.to); },
                    testing::ThrowsMessage<packer::SourceError>(
                        testing::AllOf(testing::ContainsRegex(fmt::format("^tables/{}.table:[0-9]+: ", broken.table)),
                                       testing::HasSubstr(broken.complaint))));
    }
}

} // namespace

} // namespace rollgrave::test
