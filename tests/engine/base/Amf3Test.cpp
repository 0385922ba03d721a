#include "engine/base/Amf3.h"

#include "engine/base/Encoding.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "support/ProcessMemory.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>

namespace rollgrave::test {

namespace {

Bytes fromHex(std::string_view hex) {
    return toBytes(percentDecode("%" + replaceAll(hex, " ", "%")));
}

Value sampleOfEveryType() {
    return Value::object({{"numbers", Value::array({0, -1, 300, 1 << 28, 0.5})},
                          {"sparse", Value::array({"a"}).set(7, "a").set("name", nullptr)},
                          {"nested", Value::object({{"when", Date{1e12}}, {"bytes", Bytes{1, 2, 3}}, {5, true}})},
                          {"nothing", {}}});
}

/// What streaming the container at `path` gives, with the members that it handed over put back. Notes the key of the
/// first member that is a container.
Value streamedAndPutBack(ByteView bytes, std::span<const std::string_view> path,
                         std::optional<std::string>* firstContainer = nullptr) {
    std::vector<std::pair<std::string, Value>> taken;
    Value rest = decodeAmf3Streamed(bytes, path, [&](std::string key, Value member) {
        if (firstContainer && !*firstContainer && member.isContainer()) {
            *firstContainer = key;
        }
        taken.emplace_back(std::move(key), std::move(member));
    });
    Value* container = &rest;
    for (const std::string_view name : path) {
        container = container ? container->find(name) : nullptr;
    }
    if (!taken.empty() && !(container && container->isContainer() && container->empty())) {
        ADD_FAILURE() << "members were handed over from no empty container: " << rest;
        return {};
    }
    for (auto& [key, member] : taken) {
        container->set(key, std::move(member));
    }
    return rest;
}

/// Streaming the top and its first container refuses what decoding whole refuses and otherwise gives the same, except
/// that it may take what only runs out of memory when held whole.
void expectStreamingAgrees(ByteView bytes) {
    std::optional<Value> whole;
    std::string refusal;
    try {
        whole = decodeAmf3(bytes);
    } catch (const FormatError& error) {
        refusal = error.what();
    }
    std::optional<std::string> firstContainer;
    for (int pass = 0; pass < 2 && (pass == 0 || firstContainer); ++pass) {
        const std::string first = firstContainer.value_or("");
        const std::string_view member[] = {first};
        std::optional<Value> streamed;
        try {
            streamed = pass == 0 ? streamedAndPutBack(bytes, {}, &firstContainer) : streamedAndPutBack(bytes, member);
        } catch (const FormatError& error) {
            EXPECT_FALSE(whole) << "streaming refuses what decodes whole: " << error.what();
            continue;
        }
        if (!whole) {
            EXPECT_THAT(refusal, testing::HasSubstr("expands too far")) << "streaming takes what decoding refuses";
        } else {
            EXPECT_EQ(encodeAmf3(*streamed), encodeAmf3(*whole)) << *streamed << " streamed, " << *whole << " whole";
        }
    }
}

/// Checking the bytes takes and refuses what reading them whole does, with the same type, having read as far.
void expectCheckingAgrees(ByteView bytes) {
    const Amf3Reading reading = readWholeAmf3(bytes);
    const Amf3Check check = checkWholeAmf3(bytes);
    EXPECT_EQ(check.type, reading.value ? std::optional(reading.value->type()) : std::nullopt);
    EXPECT_EQ(check.read, reading.read);
}

/// {"files": {"a": ["x", bytes 1 2, a date], "b": the same list, "c": the same bytes, "d": the same date},
///  "later": the same list, "whole": the same "files", "x": "a"}, all but the first of each by reference.
const char* const REFERRING_TABLE = "0a 0b 01 0b 66 69 6c 65 73 0a 01 03 61 09 07 01 06 03 78 0c 05 01 02"
                                    " 08 01 3f f0 00 00 00 00 00 00 03 62 09 04 03 63 0c 06 03 64 08 08 01"
                                    " 0b 6c 61 74 65 72 09 04 0b 77 68 6f 6c 65 0a 02 04 06 02 01";

} // namespace

TEST(Amf3, MatchesTheWireFormat) {
    const std::pair<Value, const char*> cases[] = {
        {127, "04 7f"},
        {128, "04 81 00"},
        {0x3FFF, "04 ff 7f"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 ff ff 7f"},
        {0x200000, "04 80 c0 80 00"},
        {-1, "04 ff ff ff ff"},
        {-(1 << 28), "04 c0 80 80 00"},
        {1 << 28, "05 41 b0 00 00 00 00 00 00"},
        {Bytes{0xAB}, "0c 03 ab"},
        {Date{0}, "08 01 00 00 00 00 00 00 00 00"},
        {Value::array({"a", "", "a"}), "09 07 01 06 03 61 06 01 06 00"},
        {Value::array({true}).set(2, false), "09 03 03 32 02 01 03"},
        {Value::object({{"a", Value::object()}}), "0a 0b 01 03 61 0a 01 01 01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(encodeAmf3(value), fromHex(hex)) << value;
        EXPECT_EQ(decodeAmf3(fromHex(hex)), value);
    }
    EXPECT_EQ(decodeAmf3(encodeAmf3(sampleOfEveryType())), sampleOfEveryType());

    // The dense part of an array, as long as its indices run on without a hole, then the rest by name: counts whose
    // digits carry over, with and without a hole after them.
    for (const int count : {9, 10, 11, 99, 100, 101, 1000}) {
        Value flags = Value::array();
        for (int index = 0; index < count; ++index) {
            flags.push(true);
        }
        const Bytes head = encodeAmf3(Value(count * 2 + 1)); // 04, then the header of a dense part of `count`
        Bytes dense{0x09};
        dense.insert(dense.end(), head.begin() + 1, head.end());
        Bytes holed = dense;
        dense.push_back(0x01);
        dense.insert(dense.end(), static_cast<std::size_t>(count), 0x03);
        EXPECT_EQ(encodeAmf3(flags), dense) << count;
        const std::string later = std::to_string(count + 1);
        holed.push_back(static_cast<std::uint8_t>(later.size() * 2 + 1));
        holed.insert(holed.end(), later.begin(), later.end());
        holed.insert(holed.end(), {0x02, 0x01});
        holed.insert(holed.end(), static_cast<std::size_t>(count), 0x03);
        EXPECT_EQ(encodeAmf3(flags.set(count + 1, false)), holed) << count;
    }

    // Texts told apart by one byte each, of every length up to past two words, each written whole once and then by
    // reference: a text taken for another would decode as that other.
    Value texts = Value::array();
    std::size_t letters = 0;
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t position = 0; position < length; ++position) {
            std::string text(length, 'k');
            text[position] = 'j';
            texts.push(text);
            texts.push(Value::object({{text, 0}}));
            letters += length;
        }
    }
    Value twice = texts;
    for (const auto& [position, member] : texts) {
        twice.push(member);
    }
    const Bytes encoded = encodeAmf3(twice);
    EXPECT_EQ(decodeAmf3(encoded), twice);
    // Written whole four times, the texts alone would take four times their letters.
    EXPECT_LT(encoded.size(), 2 * letters + 8 * texts.length());
}

TEST(Amf3, ReadsSealedObjectsAndReferences) {
    const Value first = Value::object({{"x", 1}});
    EXPECT_EQ(decodeAmf3(fromHex("09 07 01 0a 13 03 50 03 78 04 01 0a 01 04 02 0a 02")),
              Value::array({first, Value::object({{"x", 2}}), first}));
}

TEST(Amf3, RefusesHostileInput) {
    Bytes bottomless;
    Bytes doubling = fromHex("09 51 01 09 01 01");
    for (int i = 0; i < 10'000; ++i) {
        bottomless.insert(bottomless.end(), {0x09, 0x03, 0x01});
    }
    for (std::uint8_t previous = 2; previous < 80; previous += 2) {
        doubling.insert(doubling.end(), {0x09, 0x05, 0x01, 0x09, previous, 0x09, previous});
    }
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "unexpected end"},
        {fromHex("0c ff ff ff ff"), "unexpected end"},
        {fromHex("09 ff ff ff ff 01"), "unexpected end"},
        {fromHex("06 02"), "reference to nothing"},
        {fromHex("09 03 01 09 00"), "contains itself"},
        {fromHex("0a 0b 01 03 61 01 00 01 01"), "occurs twice"},
        {fromHex("0a 07 01"), "externalizable"},
        {fromHex("7f"), "unsupported type"},
        {bottomless, "too deeply"},
        {doubling, "expands too far"},
    };
    const auto ignore = [](std::string, Value) {};
    for (const auto& [bytes, reason] : cases) {
        const Bytes& input = bytes;
        EXPECT_THAT([&] { decodeAmf3(input); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason)));
        // Handing each member over gives back what it held, but not what its copies cost to make.
        EXPECT_THAT([&] { decodeAmf3Streamed(input, {}, ignore); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason)));
    }
}

TEST(Amf3, CheckingTakesAndRefusesWhatDecodingDoesWithoutBuildingIt) {
    Bytes manyNames = fromHex("0a 0b 01");
    for (char name = 'a'; name <= 'z'; ++name) {
        manyNames.insert(manyNames.end(), {0x03, static_cast<std::uint8_t>(name), 0x01});
    }
    Bytes manyNamesTwice = manyNames;
    manyNames.push_back(0x01);
    manyNamesTwice.insert(manyNamesTwice.end(), {0x14, 0x01, 0x01}); // "k" again, by reference, past the scanned few
    Bytes longList = fromHex("09 81 9c 23 01");                      // 10,001 nulls
    longList.insert(longList.end(), 10'001, 0x01);
    const Bytes cutList(longList.begin(), longList.end() - 1);
    const auto encoded = [](const Value& value) { return encodeAmf3(value); };
    const std::pair<Bytes, std::optional<Value::Type>> cases[] = {
        // Every type, and what follows a value.
        {encoded(sampleOfEveryType()), Value::Type::Object},
        {encoded(Value::array({1, "a"})), Value::Type::Array},
        {encoded(Date{5}), Value::Type::Date},
        {encoded(Bytes{1}), Value::Type::Bytes},
        {encoded(0.5), Value::Type::Double},
        {encoded(-3), Value::Type::Int},
        {encoded("text"), Value::Type::Text},
        {fromHex("0b 03 78"), Value::Type::Text}, // XML
        {fromHex("03"), Value::Type::Bool},
        {fromHex("01"), Value::Type::Null},
        {fromHex("00"), Value::Type::Undefined},
        {fromHex("04 01 04"), std::nullopt},
        {fromHex(REFERRING_TABLE), Value::Type::Object},
        {fromHex("09 07 01 0a 13 03 50 03 78 04 01 0a 01 04 02 0a 02"), Value::Type::Array},
        {longList, Value::Type::Array},
        {cutList, std::nullopt},
        // Keys by their rules: a name that reads as an index is that index, and an index may come but once however
        // it comes; other names count as they are spelt, a number beyond the indices as any.
        {fromHex("09 05 03 31 04 01 01 04 02 04 03"), std::nullopt},             // [, "1"] then elements 0 and 1
        {fromHex("09 05 05 30 31 04 01 01 04 02 04 03"), Value::Type::Array},    // "01" is no index
        {fromHex("0a 0b 01 03 35 01 03 33 01 03 34 01 02 01 01"), std::nullopt}, // 5, 3, 4, 3 again
        {fromHex("0a 0b 01 03 35 01 03 33 01 03 34 01 01"), Value::Type::Object},
        {fromHex("0a 0b 01 15 34 32 39 34 39 36 37 32 39 35 01 00 01 01"), std::nullopt}, // 4294967295 twice
        {fromHex("0a 0b 01 15 34 32 39 34 39 36 37 32 39 34 01 15 34 32 39 34 39 36 37 32 39 35 01 01"),
         Value::Type::Object},
        {fromHex("0a 1b 01 03 61 04 01 00 04 02 01"), std::nullopt}, // "a" sealed, then as a dynamic member
        {fromHex("0a 23 01 01 01 04 01 04 02"), std::nullopt},       // the empty name, sealed twice
        {manyNames, Value::Type::Object},
        {manyNamesTwice, std::nullopt},
    };
    for (const auto& [bytes, type] : cases) {
        EXPECT_EQ(checkWholeAmf3(bytes).type, type) << fmt::format("{:02x}", fmt::join(bytes, " "));
        expectCheckingAgrees(bytes);
    }
    // Each refusal, at the byte where decoding makes it, and the same for bytes that hold one value all told: the
    // memory that copies would take counts although no copy is made.
    Bytes bottomless;
    for (int i = 0; i < 10'000; ++i) {
        bottomless.insert(bottomless.end(), {0x09, 0x03, 0x01});
    }
    Bytes doubling = fromHex("09 51 01 09 01 01");
    for (std::uint8_t previous = 2; previous < 80; previous += 2) {
        doubling.insert(doubling.end(), {0x09, 0x05, 0x01, 0x09, previous, 0x09, previous});
    }
    for (const Bytes& bytes :
         {Bytes{}, fromHex("0c ff ff ff ff"), fromHex("09 ff ff ff ff 01"), fromHex("06 02"), fromHex("09 03 01 09 00"),
          fromHex("0a 0b 01 03 61 01 00 01 01"), fromHex("0a 07 01"), fromHex("7f"), bottomless, doubling}) {
        EXPECT_FALSE(checkWholeAmf3(bytes).type);
        expectCheckingAgrees(bytes);
    }
}

TEST(Amf3, WhatDecodingHoldsIsBoundedByTheInput) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own bookkeeping would be counted too";
#endif
    // An array of a thousand nulls, then two-byte references to it, two megabytes of them.
    Bytes bomb = fromHex("0a 0b 01 0b 66 69 6c 65 73 09 ff ff ff ff 01 09 8f 51 01");
    bomb.insert(bomb.end(), 1000, 0x01);
    while (bomb.size() < 2'000'000) {
        bomb.insert(bomb.end(), {0x09, 0x04});
    }
    std::ofstream peak("/proc/self/clear_refs");
    if (!(peak << "5" << std::flush)) {
        GTEST_SKIP() << "the peak of the process's memory cannot be reset here";
    }
    const std::int64_t before = residentKilobytes("VmRSS");
    EXPECT_THAT([&] { decodeAmf3(bomb); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));
    EXPECT_LT(residentKilobytes("VmHWM") - before, 95'000);
    // Streamed, each copy is given back once handed over, but all that the copies cost still counts, or the bomb would
    // take as long as half a million copies of its list: read again, and copied from a list held before the table.
    Bytes heldList = fromHex("0a 0b 01 09 6c 69 73 74 09 8f 51 01");
    heldList.insert(heldList.end(), 1000, 0x01);
    heldList.insert(heldList.end(), {0x0b, 'f', 'i', 'l', 'e', 's', 0x09, 0xff, 0xff, 0xff, 0xff, 0x01});
    while (heldList.size() < 1'000'000) {
        heldList.insert(heldList.end(), {0x09, 0x02});
    }
    const std::string_view files[] = {"files"};
    for (const Bytes& input : {bomb, heldList}) {
        EXPECT_THAT([&] { decodeAmf3Streamed(input, files, [](std::string, const Value&) {}); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));
    }

    // Empty objects, three bytes each after the first, take the most memory for their size: no more than the budget
    // that two megabytes of them allow, 16 MiB and 40 bytes for each of theirs.
    Bytes empties = fromHex("09 ff ff ff ff 01 0a 0b 01 01");
    while (empties.size() < 2'000'000) {
        empties.insert(empties.end(), {0x0a, 0x01, 0x01});
    }
    ASSERT_TRUE(peak << "5" << std::flush);
    const std::int64_t beforeEmpties = residentKilobytes("VmRSS");
    EXPECT_THAT([&] { decodeAmf3(empties); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));
    EXPECT_LT(residentKilobytes("VmHWM") - beforeEmpties, (16 << 10) + 2'000'000 * 40 / 1024);

    // Rows of numbers, names and a few texts, as the design table holds them, take the most memory for their size of
    // what is decoded whole.
    const char* const types[] = {"currency", "perk", "boost", "chest"};
    Value items = Value::object();
    for (int id = 0; id < 60'000; ++id) {
        items.set(id, Value::object({{"id", id},
                                     {"type", types[id % 4]},
                                     {"name", fmt::format("item_{}", id)},
                                     {"cnt", id % 9},
                                     {"lvl", id % 50}}));
    }
    const Value design = Value::object({{"items", items}});
    EXPECT_EQ(decodeAmf3(encodeAmf3(design)), design);

    // Rows of small numbers, as the level table holds them, take more, but that table is read a level at a time.
    Value rows = Value::array();
    for (int row = 0; row < 2000; ++row) {
        Value cells = Value::array();
        for (int cell = 0; cell < 242; ++cell) {
            cells.push((row + cell) % 12);
        }
        rows.push(Value::array({cells}));
    }
    Value taken = Value::array();
    decodeAmf3Streamed(encodeAmf3(rows), {}, [&](std::string key, Value row) { taken.set(key, std::move(row)); });
    EXPECT_EQ(taken, rows);
}

TEST(Amf3, StreamingHoldsOneMemberAtATime) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own bookkeeping would be counted too";
#endif
    // Two thousand rows of a thousand flags and nulls: a byte each, and 112 of memory each decoded.
    Amf3ObjectEncoder rows;
    Value row = Value::array();
    for (int cell = 0; cell < 1000; ++cell) {
        row.push(cell % 3 == 0 ? Value(nullptr) : Value(cell % 3 == 1));
    }
    for (int index = 0; index < 2000; ++index) {
        rows.add(fmt::format("row{}", index), row);
    }
    // {"ver": 7, "files": {"levels.amf": rows}}, each object with traits of its own.
    Bytes bytes = fromHex("0a 0b 01 07 76 65 72 04 07 0b 66 69 6c 65 73 0a 0b 01 15");
    bytes.insert(bytes.end(), {'l', 'e', 'v', 'e', 'l', 's', '.', 'a', 'm', 'f'});
    const Bytes table = rows.finish();
    bytes.insert(bytes.end(), table.begin(), table.end());
    bytes.insert(bytes.end(), {0x01, 0x01});
    EXPECT_THAT([&] { decodeAmf3(bytes); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));

    std::ofstream peak("/proc/self/clear_refs");
    if (!(peak << "5" << std::flush)) {
        GTEST_SKIP() << "the peak of the process's memory cannot be reset here";
    }
    const std::int64_t before = residentKilobytes("VmRSS");
    int taken = 0;
    const std::string_view path[] = {"files", "levels.amf"};
    const Value rest = decodeAmf3Streamed(bytes, path, [&](std::string key, Value member) {
        EXPECT_EQ(key, fmt::format("row{}", taken++));
        EXPECT_EQ(member, row);
    });
    EXPECT_EQ(taken, 2000);
    EXPECT_EQ(rest, Value::object({{"ver", 7}, {"files", Value::object({{"levels.amf", Value::object()}})}}));
    EXPECT_LT(residentKilobytes("VmHWM") - before, 20'000);
}

TEST(Amf3, HandsOverTheMembersOfATableOneAtATimeAndWritesOneMemberByMember) {
    const Value table = Value::object({{"ver", 3}, {"files", Value::object({{"a", sampleOfEveryType()}, {"b", 2}})}});
    const std::string_view files[] = {"files"};
    for (const auto& [path, expectedRest] : std::vector<std::pair<std::span<const std::string_view>, Value>>{
             {files, Value::object({{"ver", 3}, {"files", Value::object()}})},
             {{}, Value::object()},
         }) {
        Value taken = Value::object();
        const Value rest = decodeAmf3Streamed(
            encodeAmf3(table), path, [&](std::string key, Value member) { taken.set(key, std::move(member)); });
        EXPECT_EQ(rest, expectedRest);
        EXPECT_EQ(taken, path.empty() ? table : table["files"]);
    }
    const auto refusing = [](std::string key, const Value&) {
        if (key == "b") {
            throw FormatError("no b");
        }
    };
    EXPECT_THAT([&] { decodeAmf3Streamed(encodeAmf3(table), files, refusing); },
                testing::ThrowsMessage<FormatError>(testing::StrEq("no b")));

    Amf3ObjectEncoder writer;
    for (const auto& [key, member] : table) {
        writer.add(key, member);
    }
    EXPECT_EQ(decodeAmf3(writer.finish()), table);
    EXPECT_EQ(decodeAmf3(writer.finish()), Value::object());
}

/// The value without the members that `omit` picks at each depth, as erasing them one by one leaves it.
Value erasedWhere(Value value, const std::function<bool(std::string_view, std::size_t)>& omit, std::size_t depth = 0) {
    for (const std::string& key : value.keys()) {
        if (omit(key, depth)) {
            value.erase(key);
        } else if (value[key].isContainer()) {
            value.set(key, erasedWhere(value[key], omit, depth + 1));
        }
    }
    return value;
}

TEST(Amf3, LeavesOutOfAMemberWhatItIsToldToAsIfItWereErased) {
    // The texts recur, so that a name left out must not be referred to later as if it had been written.
    const Value row = Value::object({{"x", "x"}, {"id", 1}, {"y", Value::object({{"x", 2}, {"z", "x"}})}});
    const Value member = Value::object({{"x", "y"},
                                        {"rows", Value::array({row, row}).set("x", row).set(9, row)},
                                        {"z", row},
                                        {3, "x"},
                                        {"", "no name"}});
    using Omit = std::function<bool(std::string_view, std::size_t)>;
    for (const Omit& omit : std::vector<Omit>{
             [](std::string_view, std::size_t) { return false; },
             [](std::string_view name, std::size_t) { return name == "x"; },
             [](std::string_view name, std::size_t depth) { return name == "x" && depth == 2; },
             [](std::string_view name, std::size_t depth) { return depth == 0 && name != "rows"; },
             [](std::string_view name, std::size_t) { return name == "3" || name == "9" || name == "y"; },
         }) {
        Amf3ObjectEncoder leavingOut;
        leavingOut.add("before", row);
        leavingOut.add("m", member,
                       [&](std::string_view name, std::size_t depth, std::size_t) { return omit(name, depth); });
        leavingOut.add("after", row);
        Amf3ObjectEncoder erased;
        erased.add("before", row);
        erased.add("m", erasedWhere(member, omit));
        erased.add("after", row);
        EXPECT_EQ(leavingOut.finish(), erased.finish());
    }
}

TEST(Amf3, LeavesOutByNameAsIfErasedWhateverWasLeftOutOrKeptBefore) {
    // Rows that repeat the same names at the same places, at several depths, with a name that differs in one row, and
    // texts that recur as names and as values.
    Value rows = Value::array();
    for (int id = 0; id < 40; ++id) {
        const Value inner = Value::object({{"token", "x"}, {"id", id % 3}, {"x", "token"}});
        Value row = Value::object({{"id", id}, {"token", fmt::format("t{}", id % 4)}, {"in", Value::array({inner})}});
        rows.push(id == 17 ? row.set("x", inner) : row);
    }
    const Value member = Value::object({{"token", "top"}, {"rows", rows}, {"x", rows[3]}});
    using Omit = std::function<bool(std::string_view, std::size_t)>;
    const std::vector<Omit> omissions{
        [](std::string_view, std::size_t) { return false; },
        [](std::string_view name, std::size_t) { return name == "token"; },
        [](std::string_view name, std::size_t depth) { return name == "token" && depth > 0; },
        [](std::string_view name, std::size_t depth) { return (name == "x" || name == "id") && depth >= 2; },
        // All but the rows: the elements of an array are never left out.
        [](std::string_view name, std::size_t depth) { return depth % 2 == 0 && name != "rows" && name != "in"; },
    };
    // Each omission after each other in the same encoder: what one kept or left out says nothing of the next.
    for (const Omit& first : omissions) {
        for (const Omit& second : omissions) {
            Amf3ObjectEncoder leavingOut;
            leavingOut.addOmittingNames("a", member, first);
            leavingOut.add("b", member);
            leavingOut.addOmittingNames("c", member, second);
            leavingOut.addOmittingNames("d", member, first);
            Amf3ObjectEncoder erased;
            erased.add("a", erasedWhere(member, first));
            erased.add("b", member);
            erased.add("c", erasedWhere(member, second));
            erased.add("d", erasedWhere(member, first));
            EXPECT_EQ(leavingOut.finish(), erased.finish());
        }
    }
}

TEST(Amf3, LeavesOutByNameAsIfErasedWhereTheRowsDifferInTheirMembers) {
    // Rows that hold some of the same names, at other places and in other orders from row to row, the same names deeper
    // down, and names of their own, more than are kept at hand, so that the names kept there give way to others. The
    // rows go under their ids from 1 on, each a name of its own.
    const std::vector<std::string> names{"id", "token", "x", "val", "tier", "icon", "drop", "best", "sale"};
    Value rows = Value::array();
    for (int id = 0; id < 400; ++id) {
        Value row = Value::object();
        for (std::size_t at = 0; at < names.size(); ++at) {
            const std::size_t place = (at + static_cast<std::size_t>(id) * 5) % names.size();
            if ((id + static_cast<int>(place)) % 4 != 0) {
                row.set(names[place], names[(place + 1) % names.size()]);
            }
        }
        if (id % 3 == 0) {
            row.set(fmt::format("own{}", id), id);
        }
        if (id % 5 == 1) {
            row.set("in", Value::object({{"x", id}, {"token", "t"}, {names[id % names.size()], Value::array({id})}}));
        }
        rows.set(id + 1, row);
    }
    const Value member = Value::object({{"rows", rows}, {"token", "top"}, {"x", rows[1]}});
    using Omit = std::function<bool(std::string_view, std::size_t)>;
    const std::vector<Omit> omissions{
        [](std::string_view name, std::size_t depth) { return name == "token" && depth > 0; },
        [](std::string_view name, std::size_t depth) { return name == "x" && depth == 2; },
        [](std::string_view name, std::size_t depth) { return (name == "val" || name == "drop") && depth != 3; },
        [](std::string_view name, std::size_t) { return name.starts_with("own") && name.ends_with('0'); },
        [](std::string_view name, std::size_t depth) { return name.ends_with('7') && depth == 1; },
    };
    for (const Omit& first : omissions) {
        for (const Omit& second : omissions) {
            Amf3ObjectEncoder leavingOut;
            leavingOut.addOmittingNames("a", member, first);
            leavingOut.addOmittingNames("b", member, second);
            leavingOut.add("c", member);
            Amf3ObjectEncoder erased;
            erased.add("a", erasedWhere(member, first));
            erased.add("b", erasedWhere(member, second));
            erased.add("c", member);
            EXPECT_EQ(leavingOut.finish(), erased.finish());
        }
    }
}

TEST(Amf3, ReadsAgainWhatAReferenceToAHandedOverMemberStandsFor) {
    const Bytes bytes = fromHex(REFERRING_TABLE);
    const Value list = Value::array({"x", Bytes{1, 2}, Date{1}});
    const Value files = Value::object({{"a", list}, {"b", list}, {"c", Bytes{1, 2}}, {"d", Date{1}}});
    const Value whole = Value::object({{"files", files}, {"later", list}, {"whole", files}, {"x", "a"}});
    ASSERT_EQ(decodeAmf3(bytes), whole);
    std::vector<std::string_view> paths[] = {{}, {"files"}, {"files", "a"}, {"files", "b"}, {"whole"}, {"nothing"}};
    for (const auto& path : paths) {
        EXPECT_EQ(streamedAndPutBack(bytes, path), whole) << path.size();
    }
    // A reference to the container being handed over is a cycle, as it is when decoding whole.
    const auto ignore = [](std::string, Value) {};
    const std::string_view intoTheList[] = {"f"};
    EXPECT_THAT([&] { decodeAmf3Streamed(fromHex("0a 0b 01 03 66 09 03 01 09 02 01"), intoTheList, ignore); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("contains itself")));
}

TEST(Amf3, ReadsEachRowOfATableAsWrittenWhateverTheRowsBeforeIt) {
    // Rows with as many members as those before them, more, fewer, none, many, numbers for names, and names in a list.
    Value rows = Value::array();
    for (const int size : {5, 5, 8, 1, 0, 30, 3, 40, 2, 0, 0, 4}) {
        Value row = Value::object();
        for (int member = 0; member < size; ++member) {
            row.set(member % 3 == 2 ? Key(member) : Key(fmt::format("m{}", member)), member);
        }
        rows.push(row);
    }
    rows.push(Value::object({{7, "seven"}, {"7x", 1}, {3, nullptr}}));
    rows.push(Value::array({1, 2, 3}).set("name", true));
    rows.push(Value::array());
    const Bytes bytes = encodeAmf3(rows);
    EXPECT_EQ(decodeAmf3(bytes), rows);
    EXPECT_EQ(encodeAmf3(decodeAmf3(bytes)), bytes);

    // A name that comes twice in a row is refused, whether the row has fewer members than the one before it, as many,
    // or more than are looked through one by one.
    const auto table = [](const std::vector<std::vector<std::string>>& names) {
        Bytes bytes = {0x09, static_cast<std::uint8_t>(names.size() << 1 | 1), 0x01};
        for (const std::vector<std::string>& row : names) {
            bytes.insert(bytes.end(), {0x0a, 0x0b, 0x01});
            for (const std::string& name : row) {
                bytes.push_back(static_cast<std::uint8_t>(name.size() << 1 | 1));
                bytes.insert(bytes.end(), name.begin(), name.end());
                bytes.push_back(0x01);
            }
            bytes.push_back(0x01);
        }
        return bytes;
    };
    std::vector<std::string> many;
    for (char name = 'a'; name <= 'z'; ++name) {
        many.emplace_back(1, name);
    }
    std::vector<std::string> manyTwice = many;
    manyTwice.emplace_back("q");
    for (auto names : std::vector<std::vector<std::vector<std::string>>>{{{"a", "b", "c"}, {"a", "b", "a"}},
                                                                         {{"a", "b"}, {"a", "b", "c", "b"}},
                                                                         {{"a", "b", "c"}, {"7", "07", "7"}},
                                                                         {many, manyTwice},
                                                                         {{}, manyTwice}}) {
        const Bytes twice = table(names);
        EXPECT_THAT([&] { decodeAmf3(twice); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("occurs twice")));
        expectCheckingAgrees(twice);
        names.back().pop_back();
        EXPECT_TRUE(tryDecodeAmf3(table(names))) << names.back().size();
    }

    // Lists that each claim 2^28 elements, one in another, with megabytes of nulls behind them: refused for what they
    // would take, with no more memory made ahead for them than those bytes could fill.
    Bytes claims;
    for (int level = 0; level < 100; ++level) {
        claims.insert(claims.end(), {0x09, 0xff, 0xff, 0xff, 0xff, 0x01});
    }
    claims.insert(claims.end(), 8'000'000, 0x01);
    const std::int64_t before = residentKilobytes("VmPeak");
    EXPECT_THAT([&] { decodeAmf3(claims); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));
    if (before >= 0) {
        // Memory set aside, whether or not it is ever touched, counts too.
        EXPECT_LT(residentKilobytes("VmPeak") - before, 1'000'000);
    }
}

TEST(Amf3, RefusesANameTwiceInRowsThatReferToTheNamesBeforeThem) {
    // An empty row, then rows of an object's members, each name written out or, as "@n", referring to the n-th string
    // written out; each member holds its place in its row. Gives the bytes, and the rows as they read.
    const auto table = [](const std::vector<std::vector<std::string>>& rows) {
        Bytes bytes = {0x09, static_cast<std::uint8_t>((rows.size() + 1) << 1 | 1), 0x01, 0x0a, 0x0b, 0x01, 0x01};
        Value read = Value::array({Value::object()});
        std::vector<std::string> written;
        for (const std::vector<std::string>& row : rows) {
            bytes.insert(bytes.end(), {0x0a, 0x0b, 0x01});
            Value& members = read.edit(read.length());
            members = Value::object();
            for (std::size_t place = 0; place < row.size(); ++place) {
                std::string name = row[place];
                if (name.starts_with('@')) {
                    bytes.push_back(static_cast<std::uint8_t>(std::stoi(name.substr(1)) << 1));
                    name = written.at(static_cast<std::size_t>(std::stoi(name.substr(1))));
                } else {
                    bytes.push_back(static_cast<std::uint8_t>(name.size() << 1 | 1));
                    bytes.insert(bytes.end(), name.begin(), name.end());
                    written.push_back(name);
                }
                bytes.insert(bytes.end(), {0x04, static_cast<std::uint8_t>(place)});
                members.set(name, static_cast<int>(place));
            }
            bytes.push_back(0x01);
        }
        return std::pair(bytes, read);
    };
    std::vector<std::string> many;
    std::vector<std::string> manyAgain;
    for (char name = 'a'; name <= 'z'; ++name) {
        manyAgain.push_back(fmt::format("@{}", many.size()));
        many.emplace_back(1, name);
    }
    manyAgain.emplace_back("@20");
    // The last name of the last row is the one that comes twice: after names that are those of the row before, in
    // their order, or not; where that row had a name, or past its end; the very string, or the same text written out
    // again.
    for (auto rows : std::vector<std::vector<std::vector<std::string>>>{
             {{"a", "b", "c"}, {"@0", "@1", "@0"}},
             {{"a", "b"}, {"@0", "@1", "@1"}},
             {{"a", "b"}, {"@0", "a"}},
             {{"a", "b", "c"}, {"@1", "@0", "@1"}},
             {{"a", "b"}, {"@1", "@1"}},
             {{"a", "b", "c"}, {"@0", "@1", "@2"}, {"@0", "@1", "@2", "@1"}},
             {{"a", "b", "c"}, {"@0", "@1"}, {"@0", "@1", "@2", "@2"}},
             {{"7", "x"}, {"@0", "@1", "7"}},
             {many, manyAgain}}) {
        const Bytes twice = table(rows).first;
        EXPECT_THAT([&] { decodeAmf3(twice); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("occurs twice")));
        expectCheckingAgrees(twice);
        rows.back().pop_back();
        const auto [once, read] = table(rows);
        EXPECT_EQ(tryDecodeAmf3(once), read);
        EXPECT_EQ(encodeAmf3(*tryDecodeAmf3(once)), encodeAmf3(read));
        expectCheckingAgrees(once);
    }
}

TEST(Amf3, SurvivesMutatedInput) {
    const Bytes seeds[] = {encodeAmf3(sampleOfEveryType()),
                           fromHex("09 07 01 0a 13 03 50 03 78 04 01 0a 01 04 02 0a 02"), fromHex(REFERRING_TABLE)};
    Random random(1);
    int accepted = 0;
    for (int i = 0; i < 100'000; ++i) {
        Bytes bytes = seeds[i % 3];
        for (int change = random.integer(1, 3); change > 0; --change) {
            const auto place = bytes.begin() + random.integer(0, static_cast<int>(bytes.size()) - 1);
            const auto byte = static_cast<std::uint8_t>(random.integer(0, i % 3 ? 15 : 255));
            switch (random.integer(0, 3)) {
            case 0: bytes.erase(place); break;
            case 1: bytes.insert(place, byte); break;
            default: *place = byte;
            }
        }
        if (const auto value = tryDecodeAmf3(bytes)) {
            ++accepted;
            ASSERT_TRUE(tryDecodeAmf3(encodeAmf3(*value)));
        }
        if (i % 4 == 0) {
            expectStreamingAgrees(bytes);
        }
        expectCheckingAgrees(bytes);
        if (testing::Test::HasFailure()) {
            FAIL() << "on " << fmt::format("{:02x}", fmt::join(bytes, " "));
        }
    }
    EXPECT_GT(accepted, 1000);
}

} // namespace rollgrave::test
