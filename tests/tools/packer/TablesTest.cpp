#include "packer/tables/Tables.h"

#include "engine/base/Text.h"
#include "packer/core/Files.h"

#include <gmock/gmock.h>

namespace rollgrave::test {
namespace {

/// The shipped tables, with one piece of one of them replaced.
Value compileTablesWith(const std::string& table = {}, const std::string& from = {}, const std::string& to = {}) {
    return packer::compileDesignTables([&](const std::string& file) {
        const std::string text = packer::readFile(CONTENT_DIR "/" + file).value();
        return file == "tables/" + table + ".table" ? (from.empty() ? text + to : replaceFirst(text, from, to)) : text;
    });
}

TEST(DesignTables, WritesRewardsAsDropsAndCellsInTheirUnits) {
    const Value data =
        compileTablesWith("actions", "", "1002|lt|9|2d||90|3h|1|30011-30015/2|0 5m 1h|7 Ticket, one_boost 12.5%");
    const Value& offer = data["actions"][1002];
    EXPECT_EQ(offer["duration"], 172800);
    EXPECT_EQ(offer["lid"], Value::object({{1, 30011}, {2, 30013}, {3, 30015}}));
    EXPECT_EQ(offer["r_time"], Value::array({0, 300, 3600}));

    const Value& reward = data["drops"][offer["rwrd"].toInt()];
    EXPECT_EQ(reward["it"][0], "items:3");
    EXPECT_EQ(data["drops"][replaceFirst(reward["it"][1].toText(), "drops:", "")]["#id"], "one_boost");
    EXPECT_EQ(reward["cnt"][0], 7);
    EXPECT_EQ(reward["prc"], Value::array({100, 12.5}));
}

TEST(DesignTables, RefusesABrokenRowAndNamesItsPlace) {
    const struct {
        const char* table;
        const char* from; ///< Empty to add a line.
        const char* to;
        const char* complaint;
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
        {"adverts", "25 Money1", "26 Money1", "the money of drop_mapend"},
        {"bosses", "", "13 | 16 | 1 | boss_1 | 9 | | 1 | 100 = 99:50:1:2", "99 is no kind of object"},
        {"bosses", "", "13 | 10007 | 1 | boss_1 | 9 | | 1 | 100 = 1:50:1:2", "no area holds this level"},
        {"areas", "26-50", "27-50", "without a gap"},
        {"key_levels", "", "9999", "no area holds level 9999"},
        {"tutors", "", "3 | 0 | early | boost_dec_counter", "still locked"},
        {"bonus_levels", "", "20000 | 5", "bonus levels run from 20001 to 20999"},
        {"bonus_levels", "", "21000 | 5", "bonus levels run from 20001 to 20999"},
        {"actions", "30001-30005", "152-156", "clear of the map's"},
        {"actions", "30001-30005", "21000-21004", "lie above 21000"},
        {"stars_event", "", "9 | 5 = 1 Key; 7 = 1 Key", "can go unpaid"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.to);
        EXPECT_THAT([&] { compileTablesWith(broken.table, broken.from, broken.to); },
                    testing::ThrowsMessage<packer::SourceError>(
                        testing::AllOf(testing::ContainsRegex(fmt::format("^tables/{}.table:[0-9]+: ", broken.table)),
                                       testing::HasSubstr(broken.complaint))));
    }
}

} // namespace

} // namespace rollgrave::test
