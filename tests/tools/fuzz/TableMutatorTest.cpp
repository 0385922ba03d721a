#include "support/TableMutator.h"

#include <gtest/gtest.h>

namespace rollgrave::test {
namespace {

/// A design of a large table and a small shop, whose rows keep their price in a list as the shipped shop does.
Value smallShopBesideALargeTable() {
    Value design = Value::object();
    for (int id = 1; id <= 200; ++id) {
        design.edit("items").set(id, Value::object({{"id", id}, {"type", 3}, {"val", 10}, {"name", "item"}}));
    }
    for (int id = 1; id <= 3; ++id) {
        const Value price = Value::array({Value::object({{"id", 1}, {"cnt", 80}})});
        design.edit("shop").set(id, Value::object({{"id", id}, {"item", 20}, {"cnt", 5}, {"it_in", price}}));
    }
    return design;
}

TEST(TableMutatorTest, ChangesTheCountAndThePriceOfASmallTablesRowAlikeAndOften) {
    const Value design = smallShopBesideALargeTable();
    constexpr int MUTATIONS = 6000;
    int counts = 0;
    int prices = 0;
    for (int seed = 0; seed < MUTATIONS; ++seed) {
        Value mutant = design;
        fuzz::TableMutator(seed).mutate(mutant);
        for (int id = 1; id <= 3; ++id) {
            const Value& before = design["shop"][id];
            const Value& after = mutant["shop"][id];
            counts += after.has("cnt") && after["cnt"] != before["cnt"] ? 1 : 0;
            prices += after["it_in"][0].has("cnt") && after["it_in"][0]["cnt"] != before["it_in"][0]["cnt"] ? 1 : 0;
        }
    }
    // A price's count lies a step deeper than the row's, and is a number of the row all the same.
    EXPECT_GT(prices, counts * 3 / 4) << counts << " counts, " << prices << " prices";
    EXPECT_GT(counts, prices * 3 / 4) << counts << " counts, " << prices << " prices";
    // The shop is one of two tables, and a fifth of its rows' numbers are counts.
    EXPECT_GT(counts, MUTATIONS / 40) << counts << " counts";
}

} // namespace
} // namespace rollgrave::test
