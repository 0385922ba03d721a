/*
 * Takes tables of records keyed by level id through AMF3 bytes or a parsed value into LevelRecords
 * and back, and expects them to come out equal. The plain reader and the judged one get the same
 * bytes, with the ordinary decoding of those bytes as the reference. Damaged tables must fail in
 * both readers for the same reason, and a judge passed to read or fromValue may refuse a record.
 * The constant tables are shared, so a test that needs a variant edits a copy.
 */
#include "core/data/LevelRecords.h"

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"

#include <gmock/gmock.h>

namespace rollgrave::core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Key 12 stands before 3, as it would in an order by text, so ids() giving 1, 3, 12 proves an
// order by number.
const Value TABLE = parseJson(R"({"1": {"m": 20, "d": [[1, 0], [5, 0]]}, "12": {"m": 9, "stars": [10, 20, 30]},
                                 "3": {"m": 1.5, "d": [[], []], "name": "the gate"}})");

TEST(LevelRecords, KeepsEachRecordAsItCameAndWritesTheTableThatItRead) {
    const LevelRecords records = LevelRecords::read(encodeAmf3(TABLE));
    EXPECT_EQ(records.ids(), (std::vector<std::int64_t>{1, 3, 12}));
    EXPECT_EQ(records.get(12), TABLE["12"]);
    // An id without a record gives undefined, not an error. That differs from a record that is
    // null, such as the one stored under 40 below.
    EXPECT_TRUE(records.get(2).isUndefined());
    EXPECT_EQ(records.toValue(), TABLE);
    EXPECT_EQ(decodeAmf3(records.encode()), TABLE);
    EXPECT_EQ(LevelRecords::read(records.encode()), records);
    EXPECT_EQ(LevelRecords::fromValue(TABLE), records);

    LevelRecords edited = records;
    // A set replaces the whole record and merges nothing: the "d" and "name" of level 3 are gone
    // from the table compared below.
    edited.set(3, Value::object({{"m", 4}}));
    edited.set(40, nullptr);
    EXPECT_TRUE(edited.erase(1));
    EXPECT_FALSE(edited.erase(1));
    EXPECT_EQ(edited.toValue(), parseJson(R"({"3": {"m": 4}, "12": {"m": 9, "stars": [10, 20, 30]}, "40": null})"));
    EXPECT_FALSE(edited == records);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_TRUE(LevelRecords::read(encodeAmf3(Value::object())).empty());
}

/// A table whose records share strings, and objects in arrays, so that a record's bytes in the table refer to what
/// came before it.
const Value SHARED = parseJson(R"({"1": {"m": 20, "name": "the gate", "d": [[1, -300000000], [5, 0.25]]},
                                  "2": {"name": "the gate", "d": [{"name": "the gate", "m": null}, true, false, ""]},
                                  "30": {"m": 1e300, "stars": {"m": "name", "0": [{}, {"d": {}}]}}})");

TEST(LevelRecords, AJudgedTableIsKeptAsItsBytesWithEachRecordWhole) {
    Value sparse = Value::array();
    // Index 1 is left unset, so the array has a hole that must survive both readers.
    sparse.set(0, "the gate").set(2, Value::object({{"name", 7}}));
    Value table = SHARED;
    table.set(4, sparse);
    // A record that refers to the one before it as a whole: taken as a plain reading takes it.
    const Bytes referring = {0x0A, 0x0B, 0x01, 0x03, '1', 0x0A, 0x01, 0x03, 'm',
                             0x04, 0x14, 0x01, 0x03, '2', 0x0A, 0x02, 0x01};
    for (const Bytes& bytes : {encodeAmf3(TABLE), encodeAmf3(table), referring}) {
        const LevelRecords judged = LevelRecords::readJudged(bytes);
        const LevelRecords read = LevelRecords::read(bytes);
        // Asserted before the loop, which walks the plain reader's ids alone and would not notice
        // an extra id in the judged one.
        ASSERT_EQ(judged.ids(), read.ids());
        for (const std::int64_t id : read.ids()) {
            EXPECT_EQ(judged.get(id), read.get(id)) << id;
        }
        EXPECT_EQ(judged.toValue(), decodeAmf3(bytes));
        // Both sides are decoded first, so the encoder owes equal contents, not equal bytes.
        EXPECT_EQ(decodeAmf3(judged.encode()), decodeAmf3(bytes));
    }
    EXPECT_EQ(LevelRecords::readJudged(encodeAmf3(table)).get(4), sparse);
}

TEST(LevelRecords, ABadTableOrARefusedRecordGivesNothing) {
    const Bytes whole = encodeAmf3(TABLE);
    // A key must be a positive number in its plain form, so 0, 07 and words are refused.
    // 4294967297 is 2 to the 32nd plus 1, and a conversion that kept 32 bits would take it for
    // level 1. An array counts its items from 0 and so fails on its first key.
    const std::pair<Bytes, const char*> faults[] = {
        {encodeAmf3("levels"), "no table"},
        {encodeAmf3(parseJson(R"({"1": {}, "level": {}})")), "\"level\" is no level id"},
        {encodeAmf3(parseJson(R"({"0": {}})")), "\"0\" is no level id"},
        {encodeAmf3(parseJson(R"({"07": {}})")), "\"07\" is no level id"},
        {encodeAmf3(parseJson(R"({"4294967297": {}})")), "no level id"},
        {encodeAmf3(Value::array({Value::object()})), "\"0\" is no level id"},
        {Bytes(whole.begin(), whole.end() - 3), "unexpected end"},
    };
    for (const auto& [bytes, reason] : faults) {
        EXPECT_THAT([&] { LevelRecords::read(bytes); }, ThrowsMessage<FormatError>(HasSubstr(reason))) << reason;
        EXPECT_THAT([&] { LevelRecords::readJudged(bytes); }, ThrowsMessage<FormatError>(HasSubstr(reason))) << reason;
    }
    // An empty answer accepts the record, and any other text becomes the message of Refused. The
    // 1.5 of level 3 passes, being a number of at least 1.
    const auto movesOnly = [](const std::string& key, const Value& record) {
        return record["m"].isNumber() && record["m"].toNumber() >= 1 ? "" : "level " + key + " has no balls";
    };
    EXPECT_EQ(LevelRecords::read(encodeAmf3(TABLE), movesOnly).size(), 3u);
    Value unplayable = TABLE;
    // The "m" of level 12 turns into text, so isNumber fails there while the other records still
    // pass.
    unplayable.edit("12").set("m", "lots");
    EXPECT_THAT([&] { LevelRecords::read(encodeAmf3(unplayable), movesOnly); },
                ThrowsMessage<LevelRecords::Refused>("level 12 has no balls"));
    EXPECT_THAT([&] { LevelRecords::fromValue(unplayable, movesOnly); },
                ThrowsMessage<LevelRecords::Refused>("level 12 has no balls"));
    EXPECT_THAT([&] { LevelRecords::fromValue("levels"); }, ThrowsMessage<FormatError>(HasSubstr("no table")));
}

} // namespace
} // namespace rollgrave::core
