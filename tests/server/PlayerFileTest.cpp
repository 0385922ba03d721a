/*
 * Checks how a player's progress reaches user_data.amf and comes back: registration, later starts,
 * unreadable files, failing writes, and the copies of the state that actions work on. The tests on
 * ServerTest prepare the design or the storage, play through calls, and compare the answers with
 * user() in memory and storedUser() on disk. Faults are injected into the storage, and
 * allowWrites() lifts them. The copy tests at the end drive PlayerFile and Transaction in memory
 * and compare encoded bytes, which also show a changed member order.
 */
#include "server/state/PlayerFile.h"

#include "engine/base/Amf3.h"
#include "server/ServerTest.h"
#include "server/state/PlayerRecord.h"
#include "server/state/Transaction.h"
#include "support/ExpectedProblems.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace rollgrave::test {
namespace {

using PlayerFileTest = ServerTest;

// The first start registers and stores the player; a later one has to read that player back.
// Energy is 7 at first, the limit of 5 plus 2 from the start items. The limit stays 5 after the
// design moves to 9, because it was stored at registration.
TEST_F(PlayerFileTest, RegistersOnceAndKeepsThePlayerAcrossRuns) {
    row("sett", "StartUserItems") = args({{"item1", MONEY}, {"cnt1", 70}, {"item2", ENERGY}, {"cnt2", 2}});
    row("sett", "maxenrg") = 5;
    const Value first = start();
    EXPECT_EQ(first["action"], "register");
    // The player is stored as answered, but for the copies of the design's shop and bank, which every start makes
    // again.
    Value answered = first["user"];
    for (const char* copy : {"shop", "bank", "bank_pos", "boosts"}) {
        EXPECT_TRUE(answered.erase(copy)) << copy;
    }
    EXPECT_EQ(answered, storedUser());
    EXPECT_EQ(first["user"]["regtm"], now());
    EXPECT_EQ(client().getMoney(), 70);
    EXPECT_EQ(client().getEnergy(), 7);
    EXPECT_EQ(countOf("ball_1"), 1);
    EXPECT_TRUE(client().getDailyChests().getChest1().isFreeEnabled());
    EXPECT_FALSE(client().getDailyChests().getChest2().isFreeEnabled());
    call("flash", {}, args({{"music", 0}}));

    row("sett", "maxenrg") = 9;
    EXPECT_FALSE(reopen().has("action"));
    EXPECT_EQ(client().getMoney(), 70);
    EXPECT_EQ(client().getEnergyMax(), 5);
    EXPECT_FALSE(client().getSettings().isMusic());
}

TEST_F(PlayerFileTest, EachStartAnswersTheBankAsTheDesignHoldsItAndThenTheTierOfEachPosition) {
    // A named row comes after those under indices, and a row may lack its tier.
    row("bank", "promo") = args({{"id", "promo"}, {"tier", 4}, {"icon", "bank_item_1"}});
    row("bank", 3).erase("tier");
    // The expected rows are built from the design in its own order, since encoded bytes are
    // compared. Row 3 has lost its tier, so whatever reading an absent member yields goes into the
    // expected row too.
    Value positions = Value::array();
    for (const auto& [id, position] : design["bank"]) {
        positions.edit(id).set("tier", position["tier"]);
    }
    // The answer is logged byte for byte.
    const Value answered = start()["user"];
    EXPECT_EQ(encodeAmf3(answered["bank"]), encodeAmf3(design["bank"]));
    EXPECT_EQ(encodeAmf3(answered["bank_pos"]), encodeAmf3(positions));
    const std::vector<std::string> names = answered.keys();
    const auto listed = std::ranges::find(names, "bank_pos");
    ASSERT_NE(listed, names.end());
    EXPECT_EQ(*std::next(listed), "bank");
    EXPECT_EQ(client().getBank().getById("promo")->getTier(), 4);
}

// takeUserForAnswer() has two results: the answer, with the copies between the members where they
// stood, and the record it leaves behind without them. The address of items is taken before the
// call, because an equal replacement would still pass the byte comparison.
TEST(PlayerRecordTest, HandsTheCopiesOfTheDesignToTheAnswerInTheirPlaceAndForgetsThem) {
    // The answer is logged byte for byte, so the order of its members is kept too.
    const Value rows = Value::object({{7, Value::object({{"id", 7}, {"name", "pack"}})}});
    const Value user = Value::object({{"grp", 2},
                                      {"shop", rows},
                                      {"items", Value::object({{1, 20}})},
                                      {"bank", rows},
                                      {"bank_pos", rows},
                                      {"boosts", rows},
                                      {"regtm", 5}});
    server::PlayerRecord record(Value::object({{"user", user}}));
    const Value* items = record.getUser().find("items");

    EXPECT_EQ(encodeAmf3(record.takeUserForAnswer()), encodeAmf3(user));
    EXPECT_EQ(encodeAmf3(record.root()),
              encodeAmf3(Value::object(
                  {{"user", Value::object({{"grp", 2}, {"items", Value::object({{1, 20}})}, {"regtm", 5}})}})));
    EXPECT_EQ(record.getUser().find("items"), items) << "what stays is not replaced";
}

TEST_F(PlayerFileTest, AClockAt1970AndPutRightLeavesTheRegistrationAsItWas) {
    start();
    const Value registered = user()["regtm"];
    // Brings the clock to 3: with now() at 1000, away is -997 and the clock shows 1000 - 997 = 3.
    // The opposite shift at the next start brings it back, and regtm must survive both starts.
    const double away = 3 - static_cast<double>(now());
    reopen(away);
    reopen(-away);
    EXPECT_EQ(user()["regtm"], registered);
}

// The setting is saved before any registration, so finding saved data must not count as having a
// registered player. The next start still registers and gives the start items, yet keeps the sound
// setting.
TEST_F(PlayerFileTest, ASettingSavedBeforeTheFirstInfoDoesNotCostTheStartItems) {
    connect();
    call("flash", {}, args({{"sound", 0}}));
    EXPECT_EQ(reopen()["action"], "register");
    EXPECT_GT(countOf("Money1"), 0);
    EXPECT_FALSE(client().isSound());
}

TEST_F(PlayerFileTest, SetsEachUnreadableFileAside) {
    // Two ways to be unreadable: bytes that break off, and well-formed data whose user is a number
    // instead of an object.
    const std::vector<Bytes> damaged{toBytes("\x0a\x0b cut off"), encodeAmf3(args({{"user", 7}}))};
    for (size_t index = 0; index < damaged.size(); ++index) {
        ASSERT_TRUE(runtime().storage().write("user_data.amf", damaged[index]));
        EXPECT_EQ(reopen()["action"], "register");
        // The number in the name goes up, index 0 giving 1 and index 1 giving 2, so the second
        // damaged file does not replace the first.
        EXPECT_EQ(runtime().storage().read(fmt::format("user_data.unreadable-{}.amf", index + 1)), damaged[index]);
    }
    EXPECT_THAT(host.console(), testing::HasSubstr("is kept as user_data.unreadable-1.amf"));
    expectProblems(host, {"AMF READ FILE ERROR", "cannot be read and is kept as"});
}

TEST_F(PlayerFileTest, NeverOverwritesAnUnreadableFileThatItCannotMove) {
    ASSERT_TRUE(runtime().storage().write("user_data.amf", toBytes("\xff")));
    // Fails any step for any name, so the damaged file can be neither moved nor replaced. It had
    // to be written before this, as that write would fail too.
    runtime().storage().injectFaults([](std::string_view, Folder::WriteStep) { return true; });
    start();
    // With writing possible again, the next action must first move the damaged file away and then
    // save. Saving straight away would lose its bytes.
    allowWrites();
    call("uname");
    EXPECT_EQ(runtime().storage().read("user_data.unreadable-1.amf"), toBytes("\xff"));
    EXPECT_EQ(storedUser(), user());
    expectProblems(host, {"AMF READ FILE ERROR", "cannot be read and is kept as", "WRITE FILE ERROR",
                          "progress cannot be saved", "cannot append to"});
}

TEST_F(PlayerFileTest, AFailedWriteRefusesTheActionAndTheNextOneTriesAgain) {
    start();
    // A save can fail at creating, writing or renaming, and the outcome must be the same: the
    // action is refused, and the player changes neither in memory nor on disk. The refused win
    // does not count, so the same level is won again afterwards and adds one level.
    for (const auto step : {Folder::WriteStep::Create, Folder::WriteStep::Write, Folder::WriteStep::Rename}) {
        const Value before = user();
        const int level = client().getLevel();
        runtime().storage().injectFaults(
            [step](std::string_view name, Folder::WriteStep at) { return name == "user_data.amf" && at == step; });
        EXPECT_THAT(buy(1), IsRefusal("not_saved", ""));
        EXPECT_THAT(win(level), IsRefusal("not_saved", ""));
        EXPECT_EQ(user(), before);
        EXPECT_EQ(storedUser(), before);
        EXPECT_EQ(client().getLevel(), level);

        allowWrites();
        EXPECT_FALSE(win(level).has("error"));
        EXPECT_EQ(client().getLevel(), level + 1);
        EXPECT_EQ(storedUser(), user());
    }
    expectProblems(host, {"AMF WRITE FILE ERROR", "progress cannot be saved", "AMF ERROR: not_saved\n"});
}

TEST_F(PlayerFileTest, AStartOnAFullDiskShowsThePlayerAndStoresNothingElse) {
    start();
    win(client().getLevel());
    const Value stored = storedUser();
    restart();
    // The faults go in after restart() and before start(), so the start itself meets the failing
    // write. It must still show level 2, stored by the win before the restart, while a further win
    // is refused.
    runtime().storage().injectFaults([](std::string_view name, Folder::WriteStep) { return name == "user_data.amf"; });
    start();
    EXPECT_EQ(client().getLevel(), 2);
    EXPECT_THAT(win(2), IsRefusal("not_saved", ""));
    EXPECT_EQ(client().getLevel(), 2);
    EXPECT_EQ(storedUser(), stored);
    expectProblems(host, {"AMF WRITE FILE ERROR", "progress cannot be saved", "AMF ERROR: not_saved\n"});
}

TEST_F(PlayerFileTest, GetdataServesOnlyPlainFileNames) {
    connect();
    EXPECT_EQ(call("getdata", args({{"data", "data.amf"}})), design);
    // The name is judged by its form: ./data.amf is refused although data.amf is served. The name
    // missing.amf is plain but has no file, and gets no data either.
    for (const char* name : {"../swf/data.amf", "./data.amf", "/etc/passwd", "", "missing.amf"}) {
        EXPECT_TRUE(call("getdata", args({{"data", name}})).isNone()) << name;
    }
    expectProblems(host, {"getdata takes a plain file name"});
}

TEST_F(PlayerFileTest, PlaysOnADesignThatLacksEverythingOptional) {
    design = args({{"items", design["items"]}, {"sett", args({{"stars_events_available", 1}})}});
    start();
    EXPECT_EQ(call("mapstrt", args({{"lvl", 1}}))["rs"], 1);
    win(1, args({{"score", "3:90"}}));
    win(10001, args({{"area", 1}}));
    EXPECT_FALSE(call("resetkeychests").has("error"));
    EXPECT_EQ(client().getLevel(), 2);
    EXPECT_THAT(host.console(), testing::HasSubstr("the design has no drop drop_mapend"));
    expectProblems(
        host, {"the design has no", "daily chest 1 has no drop or no price", "daily chest 2 has no drop or no price"});
}

// An action's copy is made in the storage of the state that was last replaced: whatever that held, the copy is the
// state, member for member, of the same kinds and in its order, and changing it changes nothing stored.
TEST(PlayerFileCopyTest, AnActionsCopyIsTheStateWhateverItIsMadeIn) {
    const auto state = [](Value user) { return Value::object({{"user", std::move(user)}}); };
    // Members that are easy to copy wrongly: an array with a gap between 1 and 3, a long text, an
    // array with a named member, an object with a number as key, and a negative zero, which
    // compares equal to 0.0 but encodes differently.
    const Value now = state(Value::object({{"items", Value::array().set(1, 5).set(3, 7)},
                                           {"name", "a name longer than a short one is kept"},
                                           {"daily_chests", Value::array().set("chest1", Value::object({{"tm", 9}}))},
                                           {"levels", Value::object({{125, 1}})},
                                           {"rate", -0.0}}));
    // Each case is a user that the file holds before now replaces it. Close matches are the hard
    // ones: a text of equal length that differs in its last letter must not pass as the same, nor
    // may members in another order keep that order.
    const struct {
        const char* replaced;
        Value user;
    } cases[] = {
        {"nothing", Value()},
        {"the same members with other values",
         Value::object({{"items", Value::array().set(1, 2).set(3, "7")},
                        {"name", 4},
                        {"daily_chests", Value::array().set("chest1", Value::object({{"tm", 1}}))},
                        {"levels", Value::object({{125, 0}})},
                        {"rate", 0.0}})},
        {"as long a text that differs at its end",
         Value::object({{"items", Value::array().set(1, 5).set(3, 7)},
                        {"name", "a name longer than a short one is kepT"},
                        {"daily_chests", Value::array().set("chest1", Value::object({{"tm", 9}}))},
                        {"levels", Value::object({{125, 1}})},
                        {"rate", -0.0}})},
        {"the members in another order",
         Value::object({{"name", "x"},
                        {"items", Value::array().set(3, 7).set(1, 5)},
                        {"levels", Value::object({{125, 1}})},
                        {"rate", -0.0},
                        {"daily_chests", Value::array().set("chest1", Value::object({{"tm", 9}}))}})},
        {"members of other kinds", Value::object({{"items", Value::object().set(1, 5).set(3, 7)},
                                                  {"name", Value::array({1, 2})},
                                                  {"daily_chests", 3},
                                                  {"levels", Value::array().set(125, 1)},
                                                  {"rate", 0}})},
        {"other members of as many",
         Value::object({{"items", Value::array().set(1, 5).set(2, 7)},
                        {"name", "x"},
                        {"daily_chests", Value::array().set("chest2", Value::object({{"tm", 9}}))},
                        {"levels", Value::object({{125, 1}, {126, 1}})},
                        {"rate", -0.0}})},
    };
    for (const auto& [replaced, user] : cases) {
        server::PlayerFile file = server::PlayerFile::inMemory();
        file.setData(state(user));
        file.setData(now);
        Value copy = file.copyOfData();
        EXPECT_EQ(encodeAmf3(copy), encodeAmf3(now)) << replaced;
        // Edits nested values, because a copy that shared them with the file would look right
        // until it was changed.
        copy.edit("user").edit("items").set(1, 99);
        copy.edit("user").edit("daily_chests").edit("chest1").set("tm", 99);
        EXPECT_EQ(encodeAmf3(file.data()), encodeAmf3(now)) << replaced;
        EXPECT_EQ(encodeAmf3(file.copyOfData()), encodeAmf3(now)) << replaced;
    }
}

// An action's copy copies only what the changes since the copy before it may have touched: whatever the changes were,
// and however the actions overlapped, each copy is the state as it stands.
TEST(PlayerFileCopyTest, EachCopyIsTheStateAfterEveryKindOfChange) {
    server::PlayerFile file = server::PlayerFile::inMemory();
    file.setData(Value::object({{"user", Value::object({{"items", Value::object({{1, 5}})},
                                                        {"shop", Value::array({1})},
                                                        {"chests", Value::object({{"it_0", "1:20"}})},
                                                        {"regtm", 7}})}}));
    const social::Arguments arguments;
    int step = 0;
    // Each action checks its copy against the state that it was made from.
    const auto act = [&](const auto& change, bool commits = true) {
        // Comparing before the change shows whether the copy took in what happened since the last
        // one. With as_const the check uses the reading form of root(), so it does not itself ask
        // for something to change.
        server::Transaction action(file, arguments, 1);
        EXPECT_EQ(encodeAmf3(std::as_const(action.state()).root()), encodeAmf3(file.data())) << "before step " << step;
        change(action);
        if (commits) {
            action.commit();
        }
        ++step;
    };
    using Action = server::Transaction;
    act([](Action& action) { action.state().getItems().set(1, 6); });
    act([](Action& action) { action.setAndReport("name", "a player"); });
    act([](Action& action) { action.state().getChests().edit("it_0") = "1:30"; });
    file.editUserMember("items").set(2, 1);
    // Taken out and made again, as the last member.
    act([](Action& action) {
        action.state().forgetCopiesOfTheDesign();
        action.state().getShop().push(2);
    });
    act([](Action& action) { action.state().getUser().set("regtm", 8); });
    act([](Action& action) { action.state().getItems().set(3, 1); });
    file.editData().edit("user").set("regtm", 9);
    act([](Action& action) { action.setAndReport("regtm", 10); });
    // Item 1 is 6 in the file, and this 0 is dropped with the uncommitted action. A next copy that
    // reused these items without renewing them would show the 0.
    act([](Action& action) { action.state().getItems().set(1, 0); }, false);
    act([](Action& action) {
        action.setAndReport("name", "another");
        // The action goes on after this commit, so item 1 is changed between two commits and must
        // still reach the file with the second.
        action.commitForThisRunAndGoOn();
        action.state().getItems().set(1, 1);
    });
    // Two made from one state: what the first one committed is lost to the second's state, which holds neither
    // change of the first.
    {
        // Both actions start with item 1 at 1 and it_0 at 1:30. The second commit puts its whole
        // state in place, so 2 and 1:40 from the first are undone. The next copy must notice that,
        // although the second action touched neither member.
        server::Transaction first(file, arguments, 1);
        server::Transaction second(file, arguments, 1);
        first.state().getItems().set(1, 2);
        first.state().getChests().edit("it_0") = "1:40";
        first.commit();
        second.setAndReport("name", "second");
        second.commit();
    }
    act([](Action& action) { action.state().getItems().set(1, 3); });
    act([](Action&) {});
    EXPECT_EQ(file.data()["user"]["chests"]["it_0"], "1:30");
    EXPECT_EQ(file.data()["user"]["name"], "second");
}

} // namespace

} // namespace rollgrave::test
