/*
 * Checks that the game takes over a changed design from the server and can be played with it. Each
 * test decodes the shipped design, changes it in memory and hands it to adopt(), which publishes
 * it on a sandbox server inside the process and compares what the game has stored. Then play()
 * runs a fixed script through the main windows, and the parameterized tests add a journey of their
 * own. The helpers at the top edit tables by key or name and remove rows that would point at
 * nothing.
 */
#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "host/Paths.h"
#include "host/net/InProcessHttpClient.h"
#include "host/sandbox/server/SandboxGameServer.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/Script.h"

#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

namespace rollgrave::test {
namespace {

using core::Game;

// Decodes the file anew on each call, so a test may change its design without touching that of
// another.
Value shippedDesign() {
    return decodeAmf3(*Folder(host::executableFolder()).read("swf/data.amf"));
}

// The script is plain text with one command on a line, fed to the session as a stream.
void runScript(playtest::Session& session, std::string_view script) {
    std::istringstream lines{std::string(script)};
    playtest::Script().run(session, lines, "script");
}

/// Every row of a table, to change in place.
void forEachRow(Value& design, const char* table, const std::function<void(Value&)>& change) {
    for (const std::string& key : design[table].keys()) {
        change(design.edit(table).edit(key));
    }
}

/// The key of the row filed under that name.
int namedKey(const Value& design, const char* table, std::string_view name) {
    // Rows are filed under numbers, while the tests know them by the name in "#id". Looking the
    // number up here keeps the tests free of it.
    for (const auto& [key, fields] : design[table]) {
        if (fields["#id"] == Value(std::string(name))) {
            return Value(key).toInt();
        }
    }
    // Marks the test as failed but does not stop it: the caller goes on with key 0.
    ADD_FAILURE() << "no row " << name << " in " << table;
    return 0;
}

/// Leaves out every row of a table that passes.
void eraseRowsWhere(Value& design, const char* table, const std::function<bool(const Value&)>& passes) {
    // Goes through the list of keys and not through the rows, because rows are erased on the way.
    for (const std::string& key : design[table].keys()) {
        if (passes(design[table][key])) {
            design.edit(table).erase(key);
        }
    }
}

/// Leaves out the rows that choose a row that is no longer there.
void eraseChoicesOfMissing(Value& design) {
    // True only for a field that is there and points at a missing row. With bank row 100 gone, a
    // rule with bank 100 passes and is erased, while a rule that has no bank field stays.
    const auto names = [&](const Value& row, const char* field, const char* table) {
        return row.has(field) && !design[table].has(row[field].toInt());
    };
    // Both tables choose through the same three fields, and "adv" is the one whose name differs
    // from its table, "adverts". One dangling field is enough to drop the row.
    for (const char* choosing : {"rules", "level_lose"}) {
        eraseRowsWhere(design, choosing, [&](const Value& row) {
            return names(row, "shop", "shop") || names(row, "bank", "bank") || names(row, "adv", "adverts");
        });
    }
    // Offers point at the bank through "pos", and those without it are kept.
    eraseRowsWhere(design, "actions",
                   [&](const Value& offer) { return offer.has("pos") && !design["bank"].has(offer["pos"].toInt()); });
}

/// The server offers the design once the game asks for it; the next start plays it.
class AdoptedDesignTest : public testing::Test {
protected:
    // Starts a session on an empty storage folder with a server that offers the design, waits, and
    // compares the stored file with what was published. It has to run before play() and playOn(),
    // which use the session that it creates.
    void adopt(const Value& design) {
        const playtest::Session::Options options{.host = {.storageFolder = storage_.path()}, .quiet = true};
        // The server gets the secret from the same build configuration that the session is started
        // with, so both sides hold the same one.
        const auto server = std::make_shared<host::SandboxGameServer>(host::SandboxGameServer::Options{
            .secret = options.host.buildConfig().get("secretKey"), .asksConsent = false});
        server->publish("data.amf", DESIGN_VERSION, design);
        // The design is published before the session starts, so it is there at the first request.
        // The game's HTTP client is replaced by one that calls the server's handle() directly, and
        // the bound pointer keeps the server alive after this method returns.
        session_.emplace(options, [server] {
            providePort<HttpClient>(
                std::make_shared<host::InProcessHttpClient>(std::bind_front(&host::SandboxGameServer::handle, server)));
        });
        runScript(*session_, "wait 10");
        // If nothing was stored, empty bytes are decoded instead.
        Value adopted = decodeAmf3(runtime().storage().read("data.amf").value_or(Bytes()));
        // The stored copy may carry this field beyond what was published, so it is taken out
        // before the two are compared.
        adopted.erase("next_grp");
        ASSERT_EQ(adopted, design);
    }

    /// On the next start: wins a level, opens the shop and the bank, and spins the wheel of extra balls.
    void play(bool spinsWheel = true) {
        runScript(*session_, R"(
            given level 11
            settle
            play
            win
            settle
            tap btn_shop
            until window BankWindowNew
            back
            tap money_panel
            until window BankWindowNew
            back
            until map
        )");
        // The script sets level 11 and wins once, so the user must now stand at 12.
        EXPECT_EQ(Game::getUser().getLevel(), 12);
        if (!spinsWheel) {
            return;
        }
        // This part ends in the middle of a level, at the aim, so a journey that follows it starts
        // from there and not from the map. The mark before the wheel is what the last line
        // compares the number of balls with.
        runScript(*session_, R"(
            play
            shoot -60
            wait 1
            until aim
            mark field.balls
            tap btn_balls_for_ad
            until window WheelWindow
            tap btn_rotate
            until aim
            wait 3
            expect field.balls changed
        )");
    }

    /// Then goes on playing.
    void playOn(std::string_view journey) { runScript(*session_, journey); }

    // One number serves for all tests, since each has a storage folder of its own and meets this
    // version for the first time.
    static constexpr int DESIGN_VERSION = 5000;

private:
    // Declared before the session so that it is destroyed after it: the folder outlasts the
    // session that writes there.
    host::TemporaryFolder storage_;
    std::optional<playtest::Session> session_;
};

// The assertion on erase() also guards the list itself: a table that the shipped design does not
// have fails the test, so a mistyped name cannot go by unseen.
TEST_F(AdoptedDesignTest, EveryTableThatTheGameCanDoWithoutLeftOut) {
    Value design = shippedDesign();
    for (const char* optional : {"stars_event", "tank_prizes", "bonus_levels", "actions", "tutors", "abilities",
                                 "ability_levels", "key_levels", "level_lose", "rules"}) {
        ASSERT_TRUE(design.erase(optional)) << optional;
    }
    adopt(design);
    play();
    EXPECT_TRUE(Game::getStaticData().getStarsEvents().getAll().empty());
}

// Puts several limits into one design, since adopting and playing it once covers them together.
TEST_F(AdoptedDesignTest, EachValueAtTheEdgeOfWhatIsAllowed) {
    Value design = shippedDesign();
    // Steps end at a 0, as the levels against time do.
    design.edit("stars_event").edit(1).set("st_2", 0);
    Value& timedLevels = design.edit("actions").edit(1001).edit("lid");
    // The 0 goes one key past the present size: a list of three levels gets it under key 4.
    timedLevels.set(static_cast<int>(timedLevels.size()) + 1, 0);
    // No row passes, so the lose window offers nothing.
    forEachRow(design, "level_lose", [](Value& offer) { offer.set("payer", 2); });
    // Every chance 0 but those of the rewards that are sold, which would take their price for nothing.
    std::set<int> sold;
    // Both tables name their reward in "drop", so the set holds the drops that are paid for or lie
    // in a daily chest. It must be complete before the loop below, which spares exactly these.
    for (const char* table : {"bank", "daily_chests"}) {
        forEachRow(design, table, [&sold](Value& row) { sold.insert(row["drop"].toInt()); });
    }
    for (const std::string& key : design["drops"].keys()) {
        if (!sold.contains(Value(key).toInt())) {
            // The chances are taken out altogether and not set to 0 one by one, so this also
            // covers a drop without that field.
            design.edit("drops").edit(key).erase("prc");
        }
    }
    forEachRow(design, "adverts", [](Value& advert) {
        // Only adverts with ids above 100 are changed, among them 101, which is looked up at the
        // end.
        if (advert["id"].toInt() > 100) {
            advert.set("slevel", 1);
        }
    });
    forEachRow(design, "bank", [](Value& position) { position.set("sale", 100); });
    adopt(design);
    play();
    // Shows that the running game reads the changed table, and not only that the file was stored.
    EXPECT_EQ(Game::getStaticData().getAdverts().getById(101)->getStartLevel(), 1);
}

/// A design that the packer would not ship, though the game plays it.
struct RelaxedDesign {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite.
    std::string name;
    // Gets a freshly decoded design and changes it in place, before anything is published.
    std::function<void(Value&)> change;
    // False where no advert is left to pay for the wheel, or where the journey has to begin on the
    // map and not inside a level.
    bool spinsWheel = true;
    /// Played after the rest: where the game looks up what the design changes.
    std::string_view journey;
};

/// Starts a level from its window, takes a shot back, loses and goes on for money, and wins.
constexpr std::string_view THROUGH_A_LEVEL = R"(
    given level 13
    given item Money1 200
    settle
    tap btn_play
    until window GameEnterWindow
    tap btn_play
    until aim
    shoot -60
    tap btn_skip
    until aim
    lose
    until window GameLoseWindowOffer
    tap item_2.btn
    until aim
    win
    settle
    until map
)";

/// Three keys bring the chests after a win, which also ends a step of the stars event; all nine are opened.
constexpr std::string_view THROUGH_THE_KEY_CHESTS = R"(
    given level 11
    given item Key 3
    given item Money1 300
    play
    win
    until window GameWinWindow
    tap btn_ok
    until window RewardInfoWithDoubleWindow
    back
    until window KeyMaraphoneWindow
    tap item_0.over_mask
    tap item_1.over_mask
    tap item_2.over_mask
    tap btn_ad
    wait 10
    tap item_3.over_mask
    tap item_4.over_mask
    tap item_5.over_mask
    tap btn_buy
    tap item_6.over_mask
    tap item_7.over_mask
    tap item_8.over_mask
    tap btn_ok
    until map
    expect item.Key 0
)";

/// The first level of the second area, and the level that follows it.
constexpr std::string_view INTO_THE_SECOND_AREA = R"(
    given level 26
    settle
    play
    win
    settle
    until map
    expect level 27
)";

// GoogleTest finds this through the type's namespace and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const RelaxedDesign& design, std::ostream* out) {
    *out << design.name;
}

// Joins the fixture with its parameter, so that one test body serves both lists of designs below.
class RelaxedDesignTest : public AdoptedDesignTest, public testing::WithParamInterface<RelaxedDesign> {};

TEST_P(RelaxedDesignTest, IsAdoptedAndPlayed) {
    Value design = shippedDesign();
    GetParam().change(design);
    adopt(design);
    play(GetParam().spinsWheel);
    // Comes last, since it continues in the session and at the place where play() stopped.
    playOn(GetParam().journey);
}

/// Each item that the game finds by its name and does without: what it would show is not shown.
std::vector<RelaxedDesign> withoutOptionalItems() {
    std::vector<RelaxedDesign> designs;
    for (const std::string name :
         {"item_no_ads", "item_aim", "boost_dec_counter", "boost_add_balls", "boost_remove_bottom_row",
          "boost_add_bombs", "boost_add_blocks", "boost_start_add_balls", "boost_continue", "boost_continue_free",
          "boost_revert_move", "golden_aim_for_level"}) {
        // The name is captured by value because the function runs long after this loop has ended.
        designs.push_back({"Without_" + name,
                           [name](Value& design) {
                               // The row is renamed and not erased, so rows that refer to its
                               // number still find it and only the search by name fails:
                               // "item_aim" becomes "item_aim_old". An item that is not in the
                               // shipped table fails the test in namedKey().
                               design.edit("items").edit(namedKey(design, "items", name)).set("#id", name + "_old");
                           },
                           true, THROUGH_A_LEVEL});
    }
    return designs;
}

// Names each case after its design, as in
// ItemsFoundByName/RelaxedDesignTest.IsAdoptedAndPlayed/Without_item_aim, so a single one can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(ItemsFoundByName, RelaxedDesignTest, testing::ValuesIn(withoutOptionalItems()),
                         [](const testing::TestParamInfo<RelaxedDesign>& info) { return info.param.name; });

// Each entry bends one rule of the tables. Where rows are erased, those that chose them are erased
// too, so the design has a gap but no dangling reference. Where only a field goes, the rows stay
// and nothing has to follow.
INSTANTIATE_TEST_SUITE_P(OutsideTheAuthoringRules, RelaxedDesignTest,
                         testing::Values(
                             // No advert is offered, so there is no wheel to spin.
                             RelaxedDesign{"AdvertRowsLeftOut",
                                           [](Value& design) {
                                               // The table itself stays, but empty, unlike in the
                                               // test above that leaves whole tables out.
                                               design.set("adverts", Value::object());
                                               eraseChoicesOfMissing(design);
                                           },
                                           false},
                             RelaxedDesign{"AdvertButtonsWithoutAReward",
                                           [](Value& design) {
                                               // The adverts can still be chosen by other rows, and
                                               // only their reward is gone.
                                               for (const int kind : {1, 11, 12, 13, 17}) {
                                                   design.edit("adverts").edit(kind).erase("drop");
                                               }
                                           }},
                             RelaxedDesign{"NothingSellsKeysEnergyOrTheUndo",
                                           [](Value& design) {
                                               std::vector<Value> unsold;
                                               for (const char* name : {"Key", "Energy", "boost_revert_move"}) {
                                                   // Kept as Values so that they compare directly with
                                                   // the "item" field of the shop rows.
                                                   unsold.emplace_back(namedKey(design, "items", name));
                                               }
                                               eraseRowsWhere(design, "shop", [&](const Value& sold) {
                                                   return std::ranges::count(unsold, sold["item"]) > 0;
                                               });
                                               // Must follow the erasing, because it judges by the
                                               // shop rows that are left.
                                               eraseChoicesOfMissing(design);
                                           }},
                             RelaxedDesign{"BankPacksWithoutAReward",
                                           [](Value& design) {
                                               // The packs stay on sale in the bank without a drop,
                                               // in contrast to the next entry, where the rows
                                               // themselves go.
                                               for (const int pack : {100, 101, 102}) {
                                                   design.edit("bank").edit(pack).erase("drop");
                                               }
                                           }},
                             RelaxedDesign{"BankPacksLeftOut",
                                           [](Value& design) {
                                               for (const int pack : {100, 101, 102}) {
                                                   design.edit("bank").erase(pack);
                                               }
                                               // Drops the rules, lose offers and actions that
                                               // named one of the three packs.
                                               eraseChoicesOfMissing(design);
                                           }},
                             RelaxedDesign{"RulesNamingNoPosition",
                                           [](Value& design) {
                                               forEachRow(design, "rules", [](Value& rule) {
                                                   // Only these two fields go, so a rule that names an
                                                   // advert keeps it.
                                                   rule.erase("shop");
                                                   rule.erase("bank");
                                               });
                                           }},
                             RelaxedDesign{"LoseOffersNamingNothing",
                                           [](Value& design) {
                                               forEachRow(design, "level_lose", [](Value& offer) {
                                                   for (const char* field : {"shop", "bank", "adv"}) {
                                                       // The row stays in the table with none of its three
                                                       // possible targets.
                                                       offer.erase(field);
                                                   }
                                               });
                                           }},
                             RelaxedDesign{"BallGroupOfTenBalls",
                                           [](Value& design) {
                                               int moved = 0;
                                               forEachRow(design, "items", [&](Value& item) {
                                                   // Stops at ten: of twelve items of this type, the
                                                   // first ten in key order get the value 3 and the
                                                   // other two keep theirs.
                                                   if (item["type"] == Value("balls") && moved < 10) {
                                                       item.set("val", 3);
                                                       ++moved;
                                                   }
                                               });
                                               // Fails when the table has fewer than ten such
                                               // items, as the group would then be smaller than the
                                               // case needs.
                                               ASSERT_EQ(moved, 10);
                                           }},
                             // The last area holds only the levels that the table has.
                             RelaxedDesign{"MapEndingWithAnEnabledArea",
                                           [](Value& design) {
                                               const std::vector<std::string> areas = design["areas"].keys();
                                               Value& last = design.edit("areas").edit(areas.back());
                                               // Both ends become the same level, so the enabled
                                               // area is exactly one level long.
                                               last.set("enabled", 1).set("elevel", last["slevel"]);
                                           }},
                             // Level 26 lies in no area.
                             RelaxedDesign{"AreasWithLevelsBetweenThem",
                                           [](Value& design) { design.edit("areas").edit(2).set("slevel", 27); }, true,
                                           INTO_THE_SECOND_AREA},
                             RelaxedDesign{"AreaIdsWithAGap",
                                           [](Value& design) {
                                               design.edit("areas").erase(3);
                                               // Area 2 now reaches up to level 75 while number 3
                                               // is missing from the ids.
                                               design.edit("areas").edit(2).set("elevel", 75);
                                           },
                                           true, INTO_THE_SECOND_AREA},
                             // Only the first nine chests are shown, and only items are dealt into them.
                             RelaxedDesign{"KeyChestsOfNineItemsAndADrop",
                                           [](Value& design) {
                                               Value& chests =
                                                   design.edit("drops").edit(namedKey(design, "drops", "drop_chest"));
                                               // The entry refers to another drop by its key: key 7
                                               // would give "drops:7". The three lists run side by
                                               // side, so each gets one more element and they keep
                                               // the same length.
                                               chests.edit("it").push(
                                                   fmt::format("drops:{}", namedKey(design, "drops", "some_money")));
                                               chests.edit("cnt").push(0);
                                               chests.edit("prc").push(100);
                                           },
                                           false, THROUGH_THE_KEY_CHESTS}),
                         [](const testing::TestParamInfo<RelaxedDesign>& info) { return info.param.name; });

} // namespace
} // namespace rollgrave::test
