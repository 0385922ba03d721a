/*
 * Exercises the loosely typed Value: its conversions, the order and lookup of its members, how
 * copies and moves behave, and its JSON form. Container tests build a value through calls such as
 * set, edit, push and erase, then compare it with a plain model, such as a std::set of indices, or
 * with a second value. Several hold a pointer or reference to a member across later writes,
 * because a member's address must stay put while others are added or erased. AMF3 bytes serve as
 * the strict comparison where equality would be too coarse.
 */
#include "engine/base/Value.h"

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace rollgrave::test {

using testing::ElementsAre;

TEST(Value, ConvertsLoosely) {
    // toInt drops the fraction toward zero, then wraps modulo 2^32 into the signed range: -2.9
    // gives -2, 2147483648 gives -2147483648, and -4294967297, which is -(2^32 + 1), gives -1.
    // Text counts as a number only when all of it, surrounding spaces aside, reads as one, so "
    // 12.5 " gives 12 and "12 apples" gives 0. Truth follows other rules: the text "0" is true
    // although its number is 0.
    const struct {
        Value value;
        bool truthy;
        int whole;
        const char* text;
    } cases[] = {
        {{}, false, 0, "undefined"},
        {nullptr, false, 0, "null"},
        {true, true, 1, "true"},
        {-2.9, true, -2, "-2.9"},
        {std::nan(""), false, 0, "NaN"},
        {1e21, true, -559939584, "1e+21"},
        {1e-7, true, 0, "1e-7"},
        {2147483648, true, -2147483648, "2147483648"},
        {std::int64_t{-4294967297}, true, -1, "-4294967297"},
        // Wrapped as the double that it rounds to, as every number is.
        {std::int64_t{9007199254740993}, true, 0, "9007199254740993"},
        {"", false, 0, ""},
        {"0", true, 0, "0"},
        {" 12.5 ", true, 12, " 12.5 "},
        {"0x1F", true, 31, "0x1F"},
        {"12 apples", true, 0, "12 apples"},
        {Value::array({1, nullptr, "x"}), true, 0, "1,,x"},
        {Value::object(), true, 0, "[object Object]"},
    };
    for (const auto& [value, truthy, whole, text] : cases) {
        EXPECT_EQ(value.truthy(), truthy) << text;
        EXPECT_EQ(value.toInt(), whole) << text;
        EXPECT_EQ(value.toText(), text);
    }
    EXPECT_TRUE(Value("1").looselyEquals(true));
    EXPECT_FALSE(Value(0).looselyEquals(nullptr));
}

// Whatever it held, a value moved from is undefined, as one made anew is, and what it held is where it went.
TEST(Value, AValueMovedFromIsUndefined) {
    const Value kinds[] = {nullptr,
                           true,
                           7,
                           2.5,
                           "a text longer than a short one is",
                           Bytes{1, 2},
                           Date{1.5},
                           Value::object({{"a", 1}}),
                           Value::array({1, "x"})};
    for (const Value& kind : kinds) {
        Value moved = kind;
        const Value constructed = std::move(moved);
        EXPECT_TRUE(moved.isUndefined()) << kind;
        EXPECT_EQ(constructed, kind);
        Value assigned;
        // The move above left moved undefined, so this refills it and moves it out again, covering
        // move assignment as well as move construction.
        assigned = std::move(moved = kind);
        EXPECT_TRUE(moved.isUndefined()) << kind;
        EXPECT_EQ(assigned, kind);
    }
}

TEST(Value, IteratesIndicesAscendingThenNamesAsInserted) {
    // A key counts as an index only in its plain decimal form: the text "2" and the number 2 name
    // the same member, while "02" and -1 are names and keep their insertion order.
    Value value = Value::object({{"b", 1}, {10, 2}, {"a", 3}, {"2", 4}, {"02", 5}, {-1, 6}});
    EXPECT_THAT(value.keys(), ElementsAre("2", "10", "b", "a", "02", "-1"));
    EXPECT_EQ(value[2], 4);
    EXPECT_EQ(value["-1"], 6);

    value.erase(2);
    value.erase("b");
    // Erasing gave up b's old place, so setting it again puts it behind -1.
    value.set("b", 7);
    EXPECT_THAT(value.keys(), ElementsAre("10", "a", "02", "-1", "b"));
    // Length is the highest index plus one, 10 + 1, and leaves names out.
    EXPECT_EQ(value.length(), 11u);
}

TEST(Value, KeepsItsOrderWhateverOrderTheKeysComeIn) {
    // Falling, scattered and rising indices among names, read between the writes as a decoder reads them.
    Value value = Value::object();
    std::vector<std::string> names;
    std::set<int> indices;
    Value* first = nullptr;
    for (int step = 0; step < 300; ++step) {
        // Steps 0 to 99 fall from 1000 to 901, steps 100 to 199 scatter below 1009, and steps 200
        // to 299 rise from 2200 to 2299. A scattered index can land on one already set, as step
        // 107 does with 3959 % 1009 = 932, hence the check before setting.
        const int index = step < 100 ? 1000 - step : step < 200 ? (step * 37) % 1009 : 2000 + step;
        if (!value.has(index)) {
            value.set(index, index * 2);
            indices.insert(index);
        }
        // Index 1000 is set at step 0, so the pointer is taken then and must still match after all
        // the later inserts and the erase.
        first = first ? first : value.find(1000);
        if (step % 7 == 0) {
            names.push_back("n" + std::to_string(step));
            value.set(names.back(), step);
        }
        ASSERT_EQ(value[index], index * 2);
    }
    // Erased from the value first, because the set's element supplies the index.
    value.erase(*std::next(indices.begin(), 5));
    indices.erase(std::next(indices.begin(), 5));
    // push takes the index above the highest, 2299 + 1 = 2300, and fills no gap lower down, so the
    // length becomes 2301.
    value.push("last");
    indices.insert(*indices.rbegin() + 1);

    std::vector<std::string> expected;
    for (const int index : indices) {
        expected.push_back(std::to_string(index));
    }
    expected.insert(expected.end(), names.begin(), names.end());
    EXPECT_EQ(value.keys(), expected);
    EXPECT_EQ(value.size(), expected.size());
    EXPECT_EQ(value.length(), static_cast<std::size_t>(*indices.rbegin()) + 1);
    EXPECT_EQ(first, value.find(1000));
    EXPECT_EQ(Value(value).keys(), expected);
    EXPECT_EQ(Value(value), value);
}

TEST(Value, CopiesAreIndependentAndMembersStayInPlace) {
    Value state;
    // edit turns the undefined state into an object and creates user. The reference is kept across
    // the hundred inserts and the erase below, and the write through it must reach state but not
    // the earlier copy.
    Value& user = state.edit("user").set("level", 1);
    const Value before = state;
    for (int i = 0; i < 100; ++i) {
        state.set("name" + std::to_string(i), i);
    }
    state.erase("name50");
    user.set("level", 2);

    EXPECT_EQ(before["user"]["level"], 1);
    EXPECT_EQ(Value(state)["user"]["level"], 2);
    EXPECT_EQ(state["name99"], 99);
    EXPECT_FALSE(state.has("name50"));

    // The source lives inside the target it replaces, so the assignment must not destroy the
    // member before taking its content.
    state = state["user"];
    EXPECT_EQ(state, Value::object({{"level", 2.0}}));
}

/// Members come and go around the ones held, in a container made new and in a copy, whose members are laid out apart.
TEST(Value, HeldMembersOutliveTheComingAndGoingOfOthers) {
    Value made = Value::object();
    for (int i = 0; i < 300; ++i) {
        // Odd numbers become indices and even ones names, so both sorts of key can be held. The
        // letter follows from the number, n12 carrying forty m's, which lets the final check
        // rebuild each expected member from its key alone.
        made.set(i % 2 ? Key(i) : Key("n" + std::to_string(i)),
                 Value::object({{"i", i}, {"text", std::string(40, 'a' + i % 26)}}));
    }
    Value copy = made;
    for (Value* value : {&made, &copy}) {
        std::vector<std::pair<std::string, const Value*>> held;
        for (const auto& [key, member] : *value) {
            // Choosing by a hash of the key scatters the held members through the container and
            // picks the same keys in made and in copy.
            if (std::hash<std::string>()(key) % 5 == 0) {
                held.emplace_back(key, &member);
            }
        }
        // Each round erases everything not held, including the names the previous round added, so
        // only the last round's 200 remain beside the held members.
        for (int round = 0; round < 3; ++round) {
            for (const std::string& key : value->keys()) {
                if (std::ranges::none_of(held, [&key](const auto& kept) { return kept.first == key; })) {
                    value->erase(key);
                }
            }
            for (int i = 0; i < 200; ++i) {
                value->set("new" + std::to_string(round) + "-" + std::to_string(i), std::string(30, 'x'));
            }
        }
        ASSERT_EQ(value->size(), held.size() + 200);
        for (const auto& [key, member] : held) {
            // held was filled before any "new" name existed, so a key starting with n has its
            // number right after it: n12 gives 12.
            const int i = key[0] == 'n' ? std::stoi(key.substr(1)) : std::stoi(key);
            EXPECT_EQ(value->find(key), member);
            EXPECT_EQ(*member, Value::object({{"i", i}, {"text", std::string(40, 'a' + i % 26)}}));
        }
    }
}

/// A copy made in another tree's storage is the source, byte for byte in every kind, whatever that tree held; the
/// containers that agree with the source's keys stay where they were.
TEST(Value, CopiesInPlaceWhateverTheTargetHeld) {
    // The negative zeros and the NaN are here because ordinary number comparison cannot vouch for
    // them: -0.0 equals 0.0, and NaN equals nothing.
    const Value source = Value::object(
        {{"counts", Value::array().set(1, 5).set(7, 2)},
         {"text", "a text as long as two words of it, and then some"},
         {"kinds", Value::array({nullptr, Value(), true, -0.0, std::nan("7"), Date{-0.0}, Bytes{1, 2, 3}})},
         {"deep", Value::object({{"a", Value::object({{"b", Value::array({1, 2})}})}})}});
    const struct {
        const char* held;
        Value target;
    } cases[] = {
        {"nothing", Value()},
        {"the source", source},
        {"other values of the same kinds",
         Value::object({{"counts", Value::array().set(1, 6).set(7, 2)},
                        {"text", "a text as long as two words of it, and then somE"},
                        {"kinds", Value::array({nullptr, Value(), false, 0.0, 1.0, Date{0}, Bytes{1, 2, 4}})},
                        {"deep", Value::object({{"a", Value::object({{"b", Value::array({1, 3})}})}})}})},
        {"other kinds", Value::object({{"counts", Value::object().set(1, 5).set(7, 2)},
                                       {"text", 3},
                                       {"kinds", Value::array({Value(), nullptr, 1, 0, "nan", 0.0, "\x01"})},
                                       {"deep", Value::object({{"a", Value::array({Value::object()})}})}})},
        {"other keys, and the keys in another order",
         Value::object({{"counts", Value::array().set(7, 2).set(2, 5)},
                        {"kinds", Value::array({nullptr})},
                        {"text", "x"},
                        {"deep", Value::object({{"b", Value::object({{"a", Value::array({1, 2})}})}})}})},
        // An index added between others waits apart from them until the container is walked.
        {"indices added out of order", Value::object({{"counts", Value::array().set(7, 0).set(1, 0)},
                                                      {"text", ""},
                                                      {"kinds", Value::array().set(6, 0).set(0, 0).set(3, 0)}})},
    };
    for (const auto& [held, target] : cases) {
        Value copy = target;
        const Value* counts = copy.find("counts");
        // Worked out before the copy, which can change the keys. The order of the conditions
        // matters: matching top-level keys establish that counts exists before it is dereferenced.
        const bool countsAgree = copy.isObject() && copy.keys() == source.keys() && counts->isArray() &&
                                 counts->keys() == source["counts"].keys();
        copy.copyInPlace(source);
        EXPECT_EQ(encodeAmf3(copy), encodeAmf3(source)) << held;
        const Value& kinds = copy["kinds"];
        EXPECT_TRUE(kinds[2].isBool() && kinds[5].type() == Value::Type::Date && kinds[6].isBytes()) << held;
        EXPECT_TRUE(std::signbit(kinds[3].toNumber()) && std::isnan(kinds[4].toNumber())) << held;
        EXPECT_TRUE(std::signbit(kinds[5].toNumber())) << held;
        if (countsAgree) {
            EXPECT_EQ(copy.find("counts"), counts) << held;
        }
        // A write deep inside the copy would show in the source if the two still shared a nested
        // container.
        copy.edit("deep").edit("a").edit("b").set(0, 9);
        EXPECT_EQ(source["deep"]["a"]["b"][0], 1) << held;
    }
}

/// Names of every length up to past two words, each beside others that differ from it in one byte only, found by name
/// among few members, which are scanned, and among many, which are hashed.
TEST(Value, FindsEachNameByEveryByteOfIt) {
    for (const std::size_t members : {3u, 40u}) {
        for (std::size_t length = 0; length <= 20; ++length) {
            std::string name(length, 'k');
            if (length > 2) {
                // With a zero byte inside, a lookup that stopped at a terminator would see only
                // the first k.
                name[1] = '\0';
            }
            Value row = Value::object();
            std::vector<std::string> others;
            for (std::size_t position = 0; position < length; ++position) {
                others.push_back(name);
                others.back()[position] = 'j';
            }
            // Has the whole of name as its prefix, so only the length tells them apart.
            others.push_back(name + "k");
            // The count reckons with every entry of others, although only the even ones are stored
            // below. At length 20 with 40 members, that gives 18 fillers, then name and 11 of the
            // 21 others, 30 in all.
            for (std::size_t filler = 0; row.size() + others.size() + 1 < members; ++filler) {
                row.set("filler" + std::to_string(filler), -1);
            }
            row.set(name, 1);
            for (std::size_t other = 0; other < others.size(); ++other) {
                // Looked up before it is stored, while its near twins are present. Odd entries are
                // never stored and must still be missing at the end.
                ASSERT_EQ(row[others[other]], Value()) << length << " " << other;
                if (other % 2 == 0) {
                    row.set(others[other], static_cast<int>(other) + 2);
                }
            }
            EXPECT_EQ(row[name], 1) << length;
            EXPECT_TRUE(row.has(std::string_view(name))) << length;
            for (std::size_t other = 0; other < others.size(); ++other) {
                EXPECT_EQ(row[others[other]], other % 2 == 0 ? Value(static_cast<int>(other) + 2) : Value()) << length;
            }
        }
    }
}

/// A table whose ids run on to its last one, after gaps and an id far below: each id found, and none in the gaps.
TEST(Value, FindsTheIdsOfATableWithGaps) {
    Value table = Value::object();
    std::set<int> ids = {3, 7, 8};
    // Goes by 3 from 100 to 199, then by 1 from 202 to 399, leaving gaps such as 101, 102, 200 and
    // 201.
    for (int id = 100; id < 400; id += id < 200 ? 3 : 1) {
        ids.insert(id);
    }
    for (const int id : ids) {
        table.set(id, id);
    }
    // Comes after the ascending inserts and lies below all of them.
    table.set(1, 1);
    ids.insert(1);
    // Runs past 399 so that ids beyond the last one are looked up too.
    for (int id = 0; id < 420; ++id) {
        EXPECT_EQ(table[id], ids.contains(id) ? Value(id) : Value()) << id;
        EXPECT_EQ(table.has(std::to_string(id)), ids.contains(id)) << id;
    }
}

TEST(Json, RoundTripsInOrder) {
    // big is 2^53 + 1, which a double would round to 9007199254740992, so the round trip needs
    // integers kept whole.
    const std::string text = R"({"z":[1,2.5,null,true,{}],"a":"é \"q\"\n","big":9007199254740993})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    // An undefined member is left out, whereas NaN, which JSON cannot express, becomes null.
    EXPECT_EQ(toJson(Value::object({{"gone", {}}, {"nan", std::nan("")}})), R"({"nan":null})");
    EXPECT_EQ(toJson(Value::array().set(2, 1)), "[null,null,1]");
    // Small gaps are written as null, but an array this sparse becomes an object, sparing four
    // billion nulls.
    EXPECT_EQ(toJson(Value::array().set(4'000'000'000, 1)), R"({"4000000000":1})");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // Empty text, an object cut short, a second value after the first, and nesting 100,000 deep,
    // which must end in an ordinary refusal and not in an exhausted stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100'000, '[')}) {
        EXPECT_FALSE(tryParseJson(text));
    }
}

} // namespace rollgrave::test
