#include "core/Game.h"
#include "core/analytics/ServerLogs.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/display/Stage.h"
#include "host/Paths.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "support/ExpectedProblems.h"
#include "support/GameTest.h"
#include "support/LoopbackGameTest.h"
#include "support/ScriptedProtectedStorage.h"

#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <set>

namespace rollgrave::app {
namespace {

using core::Game;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* SIGNING_CONSTANT = "a-secret-of-this-test";

/// The whole game against a real HTTP server.
class StartUpTest : public test::LoopbackGameTest {
protected:
    StartUpTest() : LoopbackGameTest(SIGNING_CONSTANT) {}
};

/// Works from the address on the wire, with none of the transport's code.
bool hasRightSignature(const std::string& url) {
    std::vector<std::string> arguments;
    std::string sent;
    for (const std::string& argument : split(url.substr(url.find('?') + 1), "&")) {
        if (argument.starts_with("sig=")) {
            sent = argument.substr(4);
        } else {
            arguments.push_back(percentDecode(argument));
        }
    }
    std::ranges::sort(arguments);
    return sent == md5Hex(join(arguments, "") + SIGNING_CONSTANT);
}

TEST_F(StartUpTest, TheDeviceRegistersOnceAndLogsInAtEveryStart) {
    boot();
    host.run(6);
    const std::string uid = social::Social::uid();
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(Game::getUser().getLevel(), 1);
    EXPECT_TRUE(Game::getStage().touchable());

    boot();
    host.run(6);
    EXPECT_EQ(social::Social::uid(), uid);
    EXPECT_THAT(server.calls("reg_guest.php"), SizeIs(1));
    for (const char* everyStart : {"get_profile.php", "get_update", "online", "fllogs2"}) {
        EXPECT_THAT(server.calls(everyStart), SizeIs(2)) << everyStart;
    }
    for (const HttpRequest& request : server.http.requests()) {
        EXPECT_TRUE(hasRightSignature(request.url)) << request.url;
    }
    const Value arguments = server.calls("online").back().arguments;
    EXPECT_EQ(arguments["uid"], Value(uid));
    EXPECT_EQ(arguments["sn"], Value("and"));
    EXPECT_EQ(arguments["fv"], Value("1.0.0"));
    EXPECT_NEAR(arguments["tm"].toNumber(), static_cast<double>(host.unixMilliseconds()) / 1000 - 6, 2);
    EXPECT_THAT(arguments["ssk"].toText(), testing::MatchesRegex("[0-9]+:[0-9]+"));
}

TEST_F(StartUpTest, ADirectAdapterRegistersItsGuestOnceAndTheGameReportsUnderIt) {
    test::ScriptedProtectedStorage vault;
    providePorts = [&, provideNetwork = providePorts] {
        provideNetwork();
        providePort<ProtectedStorage>(vault);
    };
    for (const char* network : {"mfb_dual", "and_fb", "wnds"}) {
        SCOPED_TRACE(network);
        config.set("network", network);
        const std::size_t earlierUploads = server.calls("fllogs2").size();
        boot();
        host.run(6);
        EXPECT_THAT(server.calls("reg_guest.php"), SizeIs(1));
        ASSERT_THAT(server.calls("fllogs2"), SizeIs(earlierUploads + 1));
        EXPECT_EQ(server.calls("fllogs2").back().arguments["uid"].toText(), vault.records["user.amf"]["uid"].toText());
    }
}

Value shippedTexts() {
    return decodeAmf3(*runtime().applicationFolder().read("swf/lang_en.amf"));
}

TEST_F(StartUpTest, AnUpdateMergesALevelAndRefusesForeignFileNames) {
    const host::TemporaryFolder outer;
    host.setup().storageFolder = outer.path() + "/storage";
    const Value changed = Value::object({{"m", 99}, {"d", levels[2]["d"]}});
    server.sandbox.publish("../escaped.amf", 1000, Value::object());
    server.sandbox.publish("user_data.amf", 1000, Value::object({{"planted", 1}}));
    server.sandbox.publish("levels.amf", 1000, Value::object({{2, changed}}));
    levels = Value::object({{1, levels[1]}, {2, levels[2]}});
    boot();
    Value texts = shippedTexts();
    texts.set("game_name", "Rollgrave II");
    server.sandbox.publish("lang_en.amf", 1000, texts);

    for (const char* start : {"first start", "second start"}) {
        SCOPED_TRACE(start);
        boot();
        EXPECT_EQ(Game::levels().toValue(), Value::object({{1, levels[1]}, {2, changed}}));
        EXPECT_EQ(core::tr("game_name"), "Rollgrave II");
        EXPECT_FALSE(core::Utils::readAmf("user_data.amf").has("planted"));
        EXPECT_FALSE(std::filesystem::exists(outer.path() + "/escaped.amf"));
    }
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["levels.amf"], Value(1000));
    test::expectProblems(host, {"error parsing server answer ../escaped.amf: not a data file",
                                "error parsing server answer user_data.amf: not a data file"});
}

/// The key of the row of a design table with that model id.
int rowNamed(const Value& table, std::string_view modelId) {
    for (const auto& [key, row] : table) {
        if (row["#id"] == Value(modelId)) {
            return Value(key).toInt();
        }
    }
    ADD_FAILURE() << "no row " << modelId;
    return 0;
}

TEST_F(StartUpTest, ADesignThatTheGameCannotPlayIsNeitherAdoptedNorClaimed) {
    levels = nullptr;
    boot();
    const Value shipped = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    const Value shippedVersion = server.calls("get_update").back().amfBody()["ver"]["data.amf"];
    const auto changed = [&shipped](const std::function<void(Value&)>& change) {
        Value design = shipped;
        change(design);
        return design;
    };
    const Value withoutTicket = changed([](Value& design) { design.edit("items").erase(3); });
    // Each row that the game finds by its name, filed under another.
    const auto renamed = [&changed](const char* table, std::string_view name) {
        return changed([table, name](Value& design) {
            design.edit(table).edit(rowNamed(design[table], name)).set("#id", fmt::format("{}_old", name));
        });
    };
    const Value unplayable[] = {
        withoutTicket,
        // The bank and the money panel fail without money, the map without tickets, the energy window without
        // energy; keys picked up are lost and the key chests never come; a start without the first ball fails.
        renamed("items", "Money1"),
        renamed("items", "Ticket"),
        renamed("items", "Energy"),
        renamed("items", "Key"),
        renamed("items", "ball_1"),
        // A win would grant nothing, the key chests could not be dealt, a spin of the wheel would give nothing.
        renamed("drops", "drop_mapend"),
        renamed("drops", "drop_chest"),
        renamed("drops", "drop_lottery2_slot_3"),
        // The ninth chest would hold nothing, and opening it fails.
        changed([](Value& design) {
            Value& chests = design.edit("drops").edit(rowNamed(design["drops"], "drop_chest"));
            for (const char* field : {"it", "cnt", "prc"}) {
                Value eight = Value::array();
                for (int chest = 0; chest < 8; ++chest) {
                    eight.push(chests[field][chest]);
                }
                chests.set(field, eight);
            }
        }),
        // The wheel shows the first item of each slot, and a slot that starts with a drop empties it.
        changed([](Value& design) {
            const Value money = Value::array({fmt::format("drops:{}", rowNamed(design["drops"], "some_money"))});
            design.edit("drops").edit(rowNamed(design["drops"], "drop_lottery1_slot_3")).set("it", money);
        }),
        // The build draws the map's areas 1 to 7 alone: the map would show no island for an area 9, and its levels
        // would stand on no back, so that none could start; an area to come needs its island as well.
        changed([](Value& design) {
            Value last = design["areas"][7];
            last.set("id", 9).set("enabled", 1);
            design.edit("areas").erase(7);
            design.edit("areas").set(9, last);
        }),
        changed([](Value& design) {
            design.edit("areas").set(8, Value::object({{"id", 8}, {"slevel", 176}, {"elevel", 200}, {"enabled", 0}}));
        }),
        Value::object({{"x", 1}}),
        // A new player's first level would stand in no area, and everybody else's map would offer nothing to play.
        changed([](Value& design) { design.erase("areas"); }),
        changed([](Value& design) { design.set("areas", Value::object()); }),
        changed([](Value& design) {
            for (const std::string& key : design["areas"].keys()) {
                design.edit("areas").edit(key).set("enabled", 0);
            }
        }),
        // The boss of the first area would stand on a level that the table lacks, and area 7 on levels that it lacks.
        changed([](Value& design) { design.edit("bosses").edit(1).set("boss_level", 10099); }),
        changed([](Value& design) { design.edit("areas").edit(7).set("enabled", 1); }),
        // Area 4 would run backwards, from 152 to 100, and stand behind the disabled area 7 on the map, so that levels
        // 76 to 100 stand in no area and the player who wins level 75 is offered nothing to play.
        changed([](Value& design) { design.edit("areas").edit(4).set("slevel", 152); }),
        // The field draws a boss, and the window that announces it, with the armature that its row names, and takes
        // the effects of its moves from the same name: a boss of the second type would throw bullets that the build
        // lacks, one of the third would land in dust that it lacks, and one of a name that the build has not at all,
        // here unprintable, would stand on its field unseen.
        changed([](Value& design) { design.edit("bosses").edit(2).set("anim", "boss_6"); }),
        changed([](Value& design) { design.edit("bosses").edit(6).set("anim", "boss_2"); }),
        changed([](Value& design) {
            const Value second = design["bosses"][2]["anim"];
            design.edit("bosses").edit(2).set("anim", design["bosses"][6]["anim"]);
            design.edit("bosses").edit(6).set("anim", second);
        }),
        changed([](Value& design) { design.edit("bosses").edit(4).set("anim", "\x01\x07\x1b"); }),
        changed([](Value& design) { design.edit("bosses").edit(7).erase("anim"); }),
        // Roulette reels that the game passes over, naming no boost and no object: a boost's reel that places
        // objects, and one that places them that uses a boost, swapped, and a reel with no boost or no kind at all.
        changed([](Value& design) {
            const Value third = design["abilities"][3]["type"];
            design.edit("abilities").edit(3).set("type", design["abilities"][9]["type"]);
            design.edit("abilities").edit(9).set("type", third);
        }),
        changed([](Value& design) {
            design.edit("abilities").edit(11).set("boost", std::numeric_limits<double>::quiet_NaN());
        }),
        changed([](Value& design) {
            design.edit("abilities").edit(8).set("type", std::numeric_limits<double>::quiet_NaN());
        }),
        // A page of the balls shop unlocked by no item: the game leaves the page out, and its balls in no group.
        changed([](Value& design) { design.edit("ball_groups").edit(1).set("it", 0); }),
        // Purchases that would take their price and grant nothing, or less than nothing.
        changed([](Value& design) { design.edit("shop").edit(20).set("cnt", -10); }),
        changed([](Value& design) { design.edit("shop").edit(20).set("cnt", 0); }),
        changed([](Value& design) { design.edit("shop").edit(20).edit("it_in").edit(0).set("cnt", -120); }),
        changed([](Value& design) { design.edit("bank").edit(1).set("val", -500); }),
        changed([](Value& design) { design.edit("daily_chests").edit(1).set("price_item_cnt", -150); }),
        // A daily chest and a bank pack whose rewards give no entry a chance: each roll keeps nothing, so they take
        // their price, coins or real money, and grant nothing every time.
        changed(
            [](Value& design) { design.edit("drops").edit(rowNamed(design["drops"], "common_chest")).erase("prc"); }),
        changed([](Value& design) { design.edit("drops").edit(design["bank"][201]["drop"].toInt()).erase("prc"); }),
        // The same of a subscription, which is bought from a bank of its own row alone, and of one among others.
        changed([](Value& design) { design.edit("drops").edit(design["bank"][20]["drop"].toInt()).erase("prc"); }),
        changed([](Value& design) {
            design.edit("bank").set(21, Value(design["bank"][20]).set("id", 21));
            design.edit("bank").edit(21).set("drop", rowNamed(design["drops"], "common_chest"));
            design.edit("drops").edit(rowNamed(design["drops"], "common_chest")).erase("prc");
        }),
        // Chests of skins alone: a player who owns every ball is dealt the skin itself, which is worth nothing.
        changed([](Value& design) {
            design.edit("drops").set(rowNamed(design["drops"], "epic_chest"),
                                     Value::object({{"condition", "AND"},
                                                    {"it", Value::array({"items:42"})},
                                                    {"cnt", Value::array({1})},
                                                    {"prc", Value::array({100})}}));
        }),
        changed([](Value& design) {
            design.edit("drops").set(rowNamed(design["drops"], "common_chest"),
                                     Value::object({{"condition", "OR"},
                                                    {"it", Value::array({"items:41", "items:42"})},
                                                    {"cnt", Value::array({1, 1})},
                                                    {"prc", Value::array({50, 50})}}));
        }),
        // Purchases that the client never sends, for it never holds energy as a count that pays. The second chest is
        // refused only when it is bought as a player who has opened it before, and so pays.
        changed([](Value& design) { design.edit("daily_chests").edit(2).set("price_item", 2); }),
        changed([](Value& design) { design.edit("shop").edit(20).edit("it_in").edit(0).set("id", 2); }),
        changed([](Value& design) { design.edit("shop").edit(design["shop"].keys().front()).set("item", 999); }),
        changed([](Value& design) { design.edit("items").set(1, "x"); }),
        changed([](Value& design) {
            const std::string first = design["drops"].keys().front();
            Value& drop = design.edit("drops").edit(first);
            drop.edit("it").push("drops:" + first);
            drop.edit("cnt").push(0);
            drop.edit("prc").push(0);
        }),
        changed([](Value& design) {
            // Drops 5001 to 5040 each list the one below twice: one roll of the top one would grant 2^40 items.
            Value& drops = design.edit("drops");
            drops.set(5000, Value::object({{"condition", "AND"},
                                           {"it", Value::array({"items:3"})},
                                           {"cnt", Value::array({1})},
                                           {"prc", Value::array({100})}}));
            for (int id = 5001; id <= 5040; ++id) {
                const std::string below = fmt::format("drops:{}", id - 1);
                drops.set(id, Value::object({{"condition", "AND"},
                                             {"it", Value::array({below, below})},
                                             {"cnt", Value::array({0, 0})},
                                             {"prc", Value::array({100, 100})}}));
            }
        }),
    };
    int version = 1000;
    for (const Value& update : unplayable) {
        SCOPED_TRACE(toJson(update).substr(0, 80));
        server.sandbox.publish("data.amf", ++version, update);
        for (const char* start : {"the start that is offered it", "the next start"}) {
            SCOPED_TRACE(start);
            boot();
            EXPECT_TRUE(Game::getStaticData().getItems().getTicket());
            EXPECT_EQ(Game::getUser().getBank().getAll().size(), shipped["bank"].size());
            EXPECT_FALSE(runtime().storage().exists("data.amf"));
        }
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], shippedVersion);
    }

    // A stored copy that fails counts as missing.
    ASSERT_TRUE(runtime().storage().write("data.amf", encodeAmf3(withoutTicket)));
    ASSERT_TRUE(runtime().storage().write("files_version.json", asBytes(R"({"data.amf": 5000})")));
    boot();
    EXPECT_TRUE(Game::getStaticData().getItems().getTicket());
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], shippedVersion);
    test::expectProblems(host, {"[FileLoader] update file data.amf refused, the copy in use is kept: ",
                                "[Drops] drop 1 leads back to itself through drop 1",
                                "[FileLoader] the stored data.amf is refused: "});
}

/// The shipped design, so changed.
Value shippedDesign(const std::function<void(Value&)>& change = {}) {
    Value design = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    if (change) {
        change(design);
    }
    return design;
}

/// A level of two rows of 11 cells: each pair gives a kind and its count, from the top left.
Value levelOf(std::vector<std::pair<int, int>> cells, const Value& balls = 10) {
    cells.resize(22);
    Value kinds = Value::array();
    Value counts = Value::array();
    for (const auto& [kind, count] : cells) {
        kinds.push(kind);
        counts.push(count);
    }
    return Value::object({{"m", balls}, {"d", Value::array({kinds, counts})}});
}

TEST_F(StartUpTest, ADesignWithinWhatTheGamePlaysIsAdoptedAndClaimed) {
    levels = nullptr;
    boot();
    const int money = rowNamed(shippedDesign()["items"], "Money1");
    const std::pair<const char*, std::function<void(Value&)>> changes[] = {
        {"without stars events", [](Value& design) { design.erase("stars_event"); }},
        {"without tank prizes", [](Value& design) { design.erase("tank_prizes"); }},
        {"without bonus levels", [](Value& design) { design.erase("bonus_levels"); }},
        {"without offers", [](Value& design) { design.erase("actions"); }},
        {"without tutors", [](Value& design) { design.erase("tutors"); }},
        {"a stars step of 0 ends the steps", [](Value& design) { design.edit("stars_event").edit(1).set("st_2", 0); }},
        {"levels against time that end in 0",
         [](Value& design) {
             Value& levels = design.edit("actions").edit(1001).edit("lid");
             levels.set(static_cast<int>(levels.size()) + 1, 0);
         }},
        {"a lose offer that no row fills",
         [](Value& design) {
             for (const std::string& key : design["level_lose"].keys()) {
                 design.edit("level_lose").edit(key).set("payer", 2);
             }
         }},
        {"drops without chances that nothing sells",
         [](Value& design) {
             std::set<int> sold;
             for (const char* table : {"bank", "daily_chests"}) {
                 for (const auto& [key, row] : design[table]) {
                     sold.insert(row["drop"].toInt());
                 }
             }
             for (const std::string& key : design["drops"].keys()) {
                 if (!sold.contains(Value(key).toInt())) {
                     design.edit("drops").edit(key).erase("prc");
                 }
             }
         }},
        // A player who owns every ball is dealt the coins in place of the skin.
        {"a chest of a skin and coins",
         [money](Value& design) {
             Value& chest = design.edit("drops").edit(rowNamed(design["drops"], "epic_chest"));
             chest.set("it", Value::array({"items:42", fmt::format("items:{}", money)}));
             chest.set("cnt", Value::array({1, 50}));
             chest.set("prc", Value::array({100, 100}));
         }},
        // One roll of it grants its first entry.
        {"a bank pack that picks one entry, none with a chance",
         [](Value& design) {
             design.edit("drops").edit(design["bank"][201]["drop"].toInt()).set("condition", "OR").erase("prc");
         }},
        {"an interstitial from level 5", [](Value& design) { design.edit("adverts").edit(101).set("slevel", 5); }},
        {"a sale of 100 per cent", [](Value& design) { design.edit("bank").edit(1).set("sale", 100); }},
        {"subscriptions of other lengths beside the shipped one",
         [](Value& design) {
             for (const int days : {1, 7, 90}) {
                 design.edit("bank").set(20 + days, Value(design["bank"][20]).set("id", 20 + days).set("days", days));
             }
         }},
        {"a shop row that sells nothing",
         [money](Value& design) {
             const Value price = Value::array({Value::object({{"id", money}, {"cnt", 10}})});
             design.edit("shop").set(98, Value::object({{"id", 98}, {"cnt", 1}, {"it_in", price}}));
             design.edit("shop").set(99, Value::object({{"id", 99}, {"#id", "retired"}}));
         }},
        {"unused drops of nothing",
         [](Value& design) {
             design.edit("drops").set(900, Value::object({{"condition", "AND"}, {"it", Value::array()}}));
             design.edit("drops").set(901, Value::object({{"condition", "OR"}}));
         }},
        {"row ids as numeric text",
         [](Value& design) {
             for (const char* table : {"items", "shop", "bank", "areas", "bosses", "adverts", "ball_groups"}) {
                 for (const std::string& key : design[table].keys()) {
                     if (design[table][key].has("id")) {
                         design.edit(table).edit(key).set("id", key);
                     }
                 }
             }
         }},
        // A boss of the first type throws nothing and raises no dust, so any boss's figure will do for it; a row on a
        // level that an earlier row takes is never met.
        {"a boss of the first type in the art of another",
         [](Value& design) { design.edit("bosses").edit(1).set("anim", "boss_3"); }},
        {"a boss that stands behind another on its level",
         [](Value& design) {
             Value shadowed = design["bosses"][7];
             shadowed.set("id", 13).set("anim", "retired");
             design.edit("bosses").set(13, shadowed);
         }},
        {"a win reward that starts with tickets",
         [money](Value& design) {
             Value& win = design.edit("drops").edit(rowNamed(design["drops"], "drop_mapend"));
             win.set("it", Value::array({"items:3", fmt::format("items:{}", money)}));
             win.set("cnt", Value::array({2, 25}));
             win.set("prc", Value::array({100, 100}));
         }},
    };
    int version = 1000;
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        const Value update = shippedDesign(apply);
        server.sandbox.publish("data.amf", ++version, update);
        boot();
        boot();
        Value adopted = tryDecodeAmf3(runtime().storage().read("data.amf").value_or(Bytes())).value_or(nullptr);
        adopted.erase("next_grp");
        EXPECT_EQ(adopted, update);
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], Value(version));
    }
    // The last design plays: a win now pays tickets first.
    EXPECT_EQ(Game::getStaticData().getDrops().getByModelId("drop_mapend")->getItems().front().getItem(),
              Game::getStaticData().getItems().getTicket());
}

TEST_F(StartUpTest, ItemsThatTheDesignNoLongerListsAreKeptWithoutAWord) {
    boot();
    // A boost of an earlier design, which the player still holds.
    constexpr int RETIRED_BOOST = 77;
    Value state = core::Utils::readAmf("user_data.amf");
    state.edit("user").edit("items").set(RETIRED_BOOST, 4);
    state.edit("user").edit("chests").set("it_8", fmt::format("{}:1", RETIRED_BOOST));
    state.edit("user").edit("stars_event").set("rwrd_2", fmt::format("{}:1", RETIRED_BOOST));
    ASSERT_TRUE(core::Utils::writeAmf("user_data.amf", state));
    for (const char* start : {"the first start", "the next start"}) {
        SCOPED_TRACE(start);
        boot();
        EXPECT_EQ(core::Utils::readAmf("user_data.amf")["user"]["items"][RETIRED_BOOST], Value(4));
    }
}

TEST_F(StartUpTest, ADesignIsJudgedOverTheLevelsThatComeWithIt) {
    levels = nullptr;
    boot();
    Value areaSeven = Value::object();
    for (int level = 152; level <= 175; ++level) {
        areaSeven.set(level, levelOf({{1, 1}}));
    }
    Value opened = shippedDesign([](Value& design) { design.edit("areas").edit(7).set("enabled", 1); });
    server.sandbox.publish("data.amf", 1000, opened);
    server.sandbox.publish("levels.amf", 1000, areaSeven);
    boot();
    boot();
    EXPECT_TRUE(Game::getStaticData().getAreas().getById(7)->isEnabled());
    EXPECT_EQ(Game::levels().get(175), areaSeven[175]);
    for (const char* file : {"data.amf", "levels.amf"}) {
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"][file], Value(1000)) << file;
    }
}

/// The list without the members whose `field` holds `name`.
Value withoutNamed(const Value& list, const char* field, const std::string& name) {
    Value kept = Value::array();
    for (const auto& [index, member] : list) {
        if (member[field] != Value(name)) {
            kept.push(member);
        }
    }
    return kept;
}

/// A copy of the shipped build in `folder`, without the armature or symbol of that name.
void copyBuildWithout(const std::string& folder, const std::string& name) {
    std::filesystem::copy(host::executableFolder() + "/swf", folder + "/swf", std::filesystem::copy_options::recursive);
    Folder build(folder);
    const std::string symbolsFile = "swf/hud/hud_symbols";
    ASSERT_TRUE(
        build.write(symbolsFile, encodeAmf3(withoutNamed(decodeAmf3(*build.read(symbolsFile)), "className", name))));
    for (const char* set : {"animations", "window_anims", "areas_anims"}) {
        const std::string skeletonFile = fmt::format("swf/animations/{}_ske.amf", set);
        Value skeleton = decodeAmf3(*build.read(skeletonFile));
        skeleton.set("armatures", withoutNamed(skeleton["armatures"], "name", name));
        ASSERT_TRUE(build.write(skeletonFile, encodeAmf3(skeleton)));
    }
}

TEST_F(StartUpTest, AnAreaCanBeOpenedOnlyOnceTheBuildHoldsTheArtOfItsLevels) {
    // The map shows area 7 locked, from its island, before its levels have the back that they stand on or their
    // entrance. Its levels are there, so that only its art is wanting.
    levels = decodeAmf3(*Folder(host::executableFolder()).read("swf/levels.amf"));
    for (int level = 152; level <= 175; ++level) {
        levels.set(level, levels[151]);
    }
    for (const char* lacking : {"area_back_7", "area_entrance_7"}) {
        SCOPED_TRACE(lacking);
        const host::TemporaryFolder build;
        copyBuildWithout(build.path(), lacking);
        host.setup().applicationFolder = build.path();
        const Value shipped = decodeAmf3(*Folder(build.path()).read("swf/data.amf"));
        Value opened = shipped;
        opened.edit("areas").edit(7).set("enabled", 1);
        Value stillLocked = shipped;
        stillLocked.erase("stars_event");
        server.sandbox.publish("data.amf", 1000, opened);
        boot();
        boot();
        EXPECT_FALSE(runtime().storage().exists("data.amf"));
        EXPECT_LT(server.calls("get_update").back().amfBody()["ver"]["data.amf"].toInt(), 1000);

        server.sandbox.publish("data.amf", 1001, stillLocked);
        boot();
        boot();
        EXPECT_TRUE(Game::getStaticData().getStarsEvents().getAll().empty());
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], Value(1001));
        ASSERT_TRUE(runtime().storage().remove("data.amf"));
        ASSERT_TRUE(runtime().storage().remove("files_version.json"));
    }
    test::expectProblems(host, {"update file data.amf refused, the copy in use is kept: areas 7: its levels have no "});
}

TEST_F(StartUpTest, ALevelIsTakenAsTheFieldBuildsIt) {
    constexpr int BLOCK_22 = 23;
    constexpr int TRAP_22 = 103;
    // The block covers the zombie beside it, and a zombie stands in the trap's cells.
    const Value covered = levelOf({{BLOCK_22, 3}, {1, 1}});
    const Value onTrap = levelOf({{0, 0}, {TRAP_22, 50}, {1, 2}, {0, 0}, {1, 1}});
    server.sandbox.publish("levels.amf", 1000, Value::object({{3, covered}, {4, onTrap}}));
    boot();
    boot();
    EXPECT_EQ(Game::levels().get(3), covered);
    EXPECT_EQ(Game::levels().get(4), onTrap);
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["levels.amf"], Value(1000));

    // A copy that an earlier build stored is taken whole.
    Value stored = levels;
    stored.set(5, covered);
    ASSERT_TRUE(runtime().storage().write("levels.amf", encodeAmf3(stored)));
    ASSERT_TRUE(runtime().storage().write("files_version.json", asBytes(R"({"levels.amf": 5000})")));
    boot();
    EXPECT_EQ(Game::levels().get(5), covered);
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["levels.amf"], Value(5000));
}

TEST_F(StartUpTest, AnAnswerLargerThanAnyTheServerSendsIsRefused) {
    boot();
    const Value shipped = decodeAmf3(*runtime().applicationFolder().read("swf/lang_en.amf"));
    int version = 1000;
    for (const auto& [megabytes, taken] : {std::pair{3, true}, std::pair{5, false}}) {
        SCOPED_TRACE(megabytes);
        Value texts = shipped;
        // Under a key that no window shows, so that only the size of the answer decides.
        texts.set("unshown", "Rollgrave " + std::string(static_cast<std::size_t>(megabytes) << 20, 'I'));
        server.sandbox.publish("lang_en.amf", ++version, texts);
        boot();
        EXPECT_EQ(core::tr("unshown") == texts["unshown"].textOr(), taken);
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["lang_en.amf"] == Value(1001), !taken);
    }
    test::expectProblems(host, {"onError url = ", "onError attempts = ", "[FileLoader] no data update"});
}

TEST_F(StartUpTest, ALevelThatIsNoLevelIsRefusedAndTheEarlierOneKept) {
    const Value changed = Value::object({{"m", 99}, {"d", levels[2]["d"]}});
    const Value cut =
        Value::object({{"m", 5}, {"d", Value::array({Value::array({0, 1, 0}), Value::array({0, 1, 0})})}});
    const Value unplayable = Value::object(
        {{5, "x"},
         {6, cut},
         {7, levelOf({{1, 1}}, 0)},
         {8, levelOf({{1, 1}}, "lots")},
         {9, levelOf({{999, 1}})},
         {10, levelOf({{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {23, 1}})}});
    Value update = unplayable;
    update.set(2, changed);
    update.set("lvl", changed);
    server.sandbox.publish("levels.amf", 1000, update);
    const Value earlier = levels;

    for (const char* start : {"first start", "second start"}) {
        SCOPED_TRACE(start);
        boot();
        EXPECT_EQ(Game::levels().get(2), changed);
        for (const std::string& kept : unplayable.keys()) {
            EXPECT_EQ(Game::levels().get(std::stoll(kept)), earlier[kept]) << kept;
        }
        EXPECT_EQ(Game::levels().size(), earlier.size());
    }
    EXPECT_LT(server.calls("get_update").back().amfBody()["ver"]["levels.amf"].toInt(), 1000);
    test::expectProblems(host, {"[FileLoader] update level refused, the earlier one is kept: "});
}

TEST_F(StartUpTest, ALanguageWithoutATextThatTheGameShowsIsNeitherAdoptedNorClaimed) {
    boot();
    const Value shippedVersion = server.calls("get_update").back().amfBody()["ver"]["lang_en.amf"];
    const auto changed = [](const std::function<void(Value&)>& change) {
        Value texts = shippedTexts();
        change(texts);
        return texts;
    };
    const Value unshowable[] = {
        Value::object({{"x", "y"}}),
        changed([](Value& texts) { texts.erase("shop"); }),
        changed([](Value& texts) { texts.set("level_title", " "); }),
        changed([](Value& texts) { texts.set("shop", "Shop|"); }),
        changed([](Value& texts) { texts.set("shop", 7); }),
    };
    int version = 1000;
    for (const Value& update : unshowable) {
        SCOPED_TRACE(toJson(update).substr(0, 80));
        server.sandbox.publish("lang_en.amf", ++version, update);
        for (const char* start : {"the start that is offered it", "the next start"}) {
            SCOPED_TRACE(start);
            boot();
            EXPECT_EQ(core::tr("shop"), "Shop");
            EXPECT_THAT(core::tr("level_title"), testing::StartsWith("Level"));
            EXPECT_FALSE(runtime().storage().exists("lang_en.amf"));
        }
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["lang_en.amf"], shippedVersion);
    }
    test::expectProblems(host, {"[FileLoader] update file lang_en.amf refused, the copy in use is kept: the text "});
}

TEST_F(StartUpTest, TheGameLoadsAtOnceWhenTheServerIsDownOrTalksGarbage) {
    const auto expectQuickStart = [this](const char* situation, std::initializer_list<std::string_view> problems) {
        SCOPED_TRACE(situation);
        boot();
        EXPECT_LT(runtime().loop().now(), 1);
        EXPECT_GT(Game::getUser().getEnergy(), 0);
        EXPECT_TRUE(core::Settings::get().NEED_GDPR_FROM_SERVER);
        host.run(6);
        EXPECT_TRUE(Game::getStage().touchable());
        test::expectProblems(host, problems);
    };
    server.http.setHandler([](const HttpRequest&) {
        return HttpResponse{200, toBytes("<html>Sign in to use this hotspot</html>")};
    });
    expectQuickStart("a captive portal",
                     {"register error", "[ServerController] error", "AMF ERROR: \n", "Error while save logs_tmp.amf",
                      "AMF READ ERROR: <html>Sign in to use this hotspot</html>",
                      "error parsing server answer <html>Sign in to use this hotspot</html>",
                      "[FileLoader] error parsing server answer null"});
    server.http.setHandler([](const HttpRequest&) { return HttpResponse{200, {0x0A, 0x0B, 0xFF}}; });
    expectQuickStart("a cut-off answer",
                     {"register error", "[ServerController] error", "AMF ERROR: \n", "Error while save logs_tmp.amf",
                      "AMF READ ERROR: ", "error parsing server answer "});
    server.http.setHandler([](const HttpRequest&) { return HttpResponse{503}; });
    expectQuickStart("an overloaded server",
                     {"register error", "[ServerController] error", "AMF ERROR: \n", "Error while save logs_tmp.amf",
                      "AMF READ ERROR: ", "error parsing server answer "});
    config.set("serverUrl", "http://127.0.0.1:1/");
    expectQuickStart("nobody listening",
                     {"register error", "onError url", "onError attempts", "[ServerController] error",
                      "Sending logs to server failed", "Error while save logs_tmp.amf", "[FileLoader] no data update"});
}

TEST_F(StartUpTest, ASilentServerCostsThreeSeconds) {
    server.http.setHandler([](const HttpRequest&) { return HttpResponse(); });
    launch();
    // Unlike the host's steps, bare ticks do not wait for the network.
    while (!Game::isLoaded() && runtime().loop().now() < 10) {
        runtime().tick();
    }
    EXPECT_NEAR(runtime().loop().now(), 3.2, 0.2);
    EXPECT_TRUE(Game::getStage().touchable());
}

TEST_F(StartUpTest, UncaughtErrorsPostOneCrashLogWithoutSecretsAndTheGameGoesOn) {
    boot();
    host.step();
    const Value online = server.calls("online").at(0).arguments;
    const std::vector<std::string> secrets{SIGNING_CONSTANT, online["auth_key"].toText(), online["ssk"].toText(),
                                           core::Utils::readAmf("user.amf")["mauth_key"].toText(), "ada@mail.example"};
    core::ServerLogs::feedback(Value::object({{"star", 2}, {"email", "ada@mail.example"}}));
    for (const HttpRequest& request : server.http.requests()) {
        runtime().loop().post([url = request.url] { throw std::runtime_error("choked on " + url); });
    }
    host.run(2.9);
    EXPECT_THAT(server.calls("crash_log.php"), SizeIs(0));
    runtime().loop().post([] { throw std::runtime_error(fmt::format("and on {}", SIGNING_CONSTANT)); });
    host.run(60);

    const std::vector<host::ServerCall> reports = server.calls("crash_log.php");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].arguments["uid"], Value(Game::getUser().getUid()));
    const std::string log(asText(decompressZlib(reports[0].body).value()));
    EXPECT_THAT(log,
                testing::AllOf(HasSubstr("[DLM] loadSocial"), HasSubstr("choked on http"), HasSubstr("and on ***")));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(log + host.console(), Not(HasSubstr(secret)));
    }
    EXPECT_THAT(server.calls("online"), SizeIs(2));
    // Each thrown error is both caught by the run and logged.
    test::expectProblems(host, {"choked on http", "and on "});
}

} // namespace
} // namespace rollgrave::app
