#include "engine/base/Amf3.h"

#include "engine/base/Encoding.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <fstream>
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

} // namespace

TEST(Amf3, MatchesTheWireFormat) {
    const std::pair<Value, const char*> cases[] = {
        {127, "04 7f"},
        {128, "04 81 00"},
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
    for (const auto& [bytes, reason] : cases) {
        const Bytes& input = bytes;
        EXPECT_THAT([&] { decodeAmf3(input); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason)));
    }
}

/// Kilobytes of the process's memory, as the kernel counts it: "VmRSS" now, or "VmHWM" at the peak.
std::int64_t residentKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stoll(line.substr(field.size() + 1));
        }
    }
    return -1;
}

TEST(Amf3, WhatDecodingHoldsIsBoundedByTheInput) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own bookkeeping would be counted too";
#endif
    // An array of a thousand nulls, then two-byte references to it, a megabyte of them.
    Bytes bomb = fromHex("0a 0b 01 0b 66 69 6c 65 73 09 ff ff ff ff 01 09 8f 51 01");
    bomb.insert(bomb.end(), 1000, 0x01);
    while (bomb.size() < 1'000'000) {
        bomb.insert(bomb.end(), {0x09, 0x04});
    }
    std::ofstream peak("/proc/self/clear_refs");
    if (!(peak << "5" << std::flush)) {
        GTEST_SKIP() << "the peak of the process's memory cannot be reset here";
    }
    const std::int64_t before = residentKilobytes("VmRSS");
    EXPECT_THAT([&] { decodeAmf3(bomb); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("expands too far")));
    EXPECT_LT(residentKilobytes("VmHWM") - before, 120'000);

    // Rows of small numbers, as the level table holds them, take the most memory for their size of what we ship.
    Value rows = Value::array();
    for (int row = 0; row < 2000; ++row) {
        Value cells = Value::array();
        for (int cell = 0; cell < 242; ++cell) {
            cells.push((row + cell) % 12);
        }
        rows.push(Value::array({cells}));
    }
    EXPECT_EQ(decodeAmf3(encodeAmf3(rows)), rows);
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

TEST(Amf3, SurvivesMutatedInput) {
    const Bytes seeds[] = {encodeAmf3(sampleOfEveryType()),
                           fromHex("09 07 01 0a 13 03 50 03 78 04 01 0a 01 04 02 0a 02")};
    Random random(1);
    int accepted = 0;
    for (int i = 0; i < 100'000; ++i) {
        Bytes bytes = seeds[i % 2];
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
    }
    EXPECT_GT(accepted, 1000);
}

} // namespace rollgrave::test
