#include "support/TableMutator.h"

#include "engine/base/Amf3.h"

#include <functional>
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

/// A level of two rows of eleven cells, as the field reads them.
Value smallLevel() {
    Value kinds = Value::array();
    Value counts = Value::array();
    for (int cell = 0; cell < 22; ++cell) {
        kinds.push(cell % 3 == 0 ? 1 : 0);
        counts.push(cell % 3 == 0 ? 5 : 0);
    }
    return Value::object({{"m", 10}, {"d", Value::array({kinds, counts})}});
}

TEST(TableMutatorTest, GrowsATableOrALevelToNearTheSizeThatTheTargetAllows) {
    constexpr std::size_t CAP = 1 << 20;
    // The input, and how its largest mutant is measured: its bytes, or the rows of its longest level.
    const struct {
        const char* what;
        Value input;
        std::function<std::size_t(const Value& mutant, std::size_t bytes)> size;
        std::size_t reached;
    } cases[] = {
        {"a design", smallShopBesideALargeTable(), [](const Value&, std::size_t bytes) { return bytes; }, CAP / 2},
        {"a level alone", smallLevel(), [](const Value& level, std::size_t) { return level["d"][0].length() / 11; },
         10'000},
        {"a table of levels", Value::object({{"1", smallLevel()}, {"2", smallLevel()}}),
         [](const Value& table, std::size_t) {
             return std::max(table[1]["d"][0].length(), table[2]["d"][0].length()) / 11;
         },
         10'000},
    };
    for (const auto& [what, input, size, reached] : cases) {
        SCOPED_TRACE(what);
        const Bytes bytes = encodeAmf3(input);
        std::size_t largest = 0;
        for (unsigned seed = 0; seed < 300 && largest < reached; ++seed) {
            Bytes data = bytes;
            data.resize(CAP);
            if (const std::size_t written = fuzz::TableMutator::mutateAmf3(data.data(), bytes.size(), CAP, seed)) {
                largest = std::max(largest, size(decodeAmf3(ByteView(data.data(), written)), written));
            }
        }
        EXPECT_GE(largest, reached);
    }
}

} // namespace
} // namespace rollgrave::test
