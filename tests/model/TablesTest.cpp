/*
 * Feeds small hand-written designs and player answers, given as JSON, to the static tables and the
 * player's model, and checks what lookups and rolls return. Most tests replace rows through
 * design(), add player data through applyUser(), then ask tables() or user(), so the order of
 * these calls matters. What the code logs gathers in host, which the tests share through their
 * fixture. A test that provokes problems names them to expectProblems at its end, once the calls
 * that log them have run.
 */
#include "model/ModelTest.h"
#include "support/ExpectedProblems.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace rollgrave::test {

using namespace model;

class Tables : public ModelTest {
protected:
    // With 4000 rolls a share of 0.5 has a standard deviation of about 0.008, so the tolerance of
    // 0.03 in share() is nearly four of them. Fewer rolls would need a wider tolerance.
    static constexpr int ROLLS = 4000;

    /// The share of the rolls that gave each item list.
    static std::map<std::string, double> rollShares(int dropId) {
        std::map<std::string, double> shares;
        for (int roll = 0; roll < ROLLS; ++roll) {
            // An outcome that is never rolled gets no key, so matching the whole map also catches
            // outcomes that should not occur. The keys are in text order, and expected shares must
            // be listed that way. A drop that grants nothing has no value() and would throw here.
            shares[text(tables().getDrops().getById(dropId)->getDrop().value())] += 1.0 / ROLLS;
        }
        return shares;
    }

    static auto share(const std::string& outcome, double expected) {
        return testing::Pair(outcome, testing::DoubleNear(expected, 0.03));
    }
};

TEST_F(Tables, ItemListsSkipWhatNamesNoItem) {
    // What is written, what is read, and the lines that the pieces naming no item leave in the log.
    const struct {
        const char* written;
        const char* read;
        std::vector<std::string> logged;
    } cases[]{
        {"1:10|2:1", "1:10|2:1", {}},
        {"", "", {"item not found \n"}},
        {"2", "2:0", {}},
        {"1:2|999:1|x:y|2:-3", "1:2|2:-3", {"item not found 999\n", "item not found x\n"}},
    };
    // Only the id decides whether a piece stays: "2" has no count and reads as 2:0, and the
    // negative count of "2:-3" is kept as it is.
    for (const auto& [written, read, logged] : cases) {
        SCOPED_TRACE(written);
        // The console keeps growing over the cases, so the length before the call marks where this
        // case's own lines begin.
        const std::size_t before = host.console().size();
        EXPECT_EQ(text(Items::parseItemCount(written)), read);
        const std::string log = host.console().substr(before);
        for (const std::string& line : logged) {
            // The line break at the end of the expected text pins the end of the message: "item
            // not found " with an empty id cannot match the line about 999.
            EXPECT_THAT(log, HasSubstr(" " + line));
        }
        // Counting line breaks rules out extra messages, which the substring checks above would
        // let pass.
        EXPECT_EQ(std::ranges::count(log, '\n'), static_cast<std::ptrdiff_t>(logged.size())) << log;
    }
    EXPECT_EQ(text(Items::getItemsFromServerDrop(parseJson(R"({"1": 5, "998": 1, "2": 6})"))), "1:5|2:6");
    EXPECT_THAT(host.console(), HasSubstr("unknown Item id in drop 998"));
    // A list may name an item that the design has since dropped: that is no problem, only the drop of an answer is.
    expectProblems(host, {"unknown Item id in drop 998"});
}

TEST_F(Tables, EachLevelAtTheEndsOfAnAreaBelongsToItAndTheAreaStaysCurrentUntilItsBossIsBeaten) {
    // The small design: area 1 holds levels 1-3 and closes with the boss level 10001, area 2 holds 4-5.
    const std::pair<int, int> levels[]{{1, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const auto& [level, area] : levels) {
        ASSERT_NE(tables().getAreas().getByLevel(level), nullptr) << level;
        EXPECT_EQ(tables().getAreas().getByLevel(level)->getId(), area) << level;
    }
    EXPECT_EQ(tables().getAreas().getByLevel(6), nullptr);
    EXPECT_EQ(tables().getBosses().getByLevel(10001), tables().getAreas().getById(1)->getBoss());

    struct Progress {
        const char* won; ///< added to what the rows before won
        int current;     ///< the current area's id
        bool commonLevelsDone;
    };
    // The steps build on each other. Levels 1 and 2 leave area 1 open, level 3 completes its
    // common levels, and only the boss 10001 makes area 2 current. After levels 4 and 5 area 2
    // stays current, with its common levels done.
    const Progress steps[]{
        {"{}", 1, false},
        {R"({"1": 1, "2": 1})", 1, false},
        {R"({"3": 1})", 1, true},
        {R"({"10001": 1})", 2, false},
        {R"({"4": 1, "5": 1})", 2, true},
    };
    for (const Progress& step : steps) {
        SCOPED_TRACE(step.won);
        // Doubled braces are how fmt writes a single one, so the fourth step sends {"levels":
        // {"10001": 1}}.
        applyUser(fmt::format(R"({{"levels": {}}})", step.won));
        const UserArea* current = user().getAreas().getCurrent();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->getId(), step.current);
        EXPECT_EQ(current->isFinishedCommonLevels(), step.commonLevelsDone);
    }
}

TEST_F(Tables, ItemsAreFoundByTypeAndJoinTheirBallGroup) {
    EXPECT_EQ(tables().getItems().getFirstByType(ItemType::BALLS), item(BALL_1));
    // No item here has the type ADD_BALLS, yet the next line finds the boost that adds balls, so
    // that boost cannot be looked up by this type.
    EXPECT_EQ(tables().getItems().getFirstByType(ItemType::ADD_BALLS), nullptr);
    EXPECT_EQ(tables().getItems().getBoostAddBalls()->getValue(), 7);
    EXPECT_THAT(item(BALL_2)->getBallGroup()->getBalls(), ElementsAre(item(BALL_1), item(BALL_2)));
}

TEST_F(Tables, AnItemIsFoundByItsIdAsTheLastRowWithItWhereverTheIdLies) {
    // Ids close together and far apart, below zero, and two of them given twice.
    const Items items(parseJson(R"({
        "a": {"id": 3, "#id": "three"}, "b": {"id": 7, "#id": "seven"}, "c": {"id": 3, "#id": "three again"},
        "d": {"id": 2000000000, "#id": "far"}, "e": {"id": -4, "#id": "below"}, "f": {"id": 500, "#id": "middle"},
        "g": {"id": 2000000000, "#id": "far again"}})"));
    const std::pair<int, const char*> found[]{
        {3, "three again"}, {7, "seven"}, {500, "middle"}, {2000000000, "far again"}, {-4, "below"}};
    for (const auto& [id, name] : found) {
        ASSERT_NE(items.getById(id), nullptr) << id;
        EXPECT_EQ(items.getById(id)->getModelId(), name);
    }
    // These are neighbours of real ids, gaps between them and both ends of int. A lookup by offset
    // from the lowest id, -4, would overflow at the largest int, and one that takes the nearest
    // row would return 499 or 501 as 500.
    for (const int id :
         {0, 2, 4, 8, 499, 501, 1999999999, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(items.getById(id), nullptr) << id;
    }
}

TEST_F(Tables, ABankRowIsTheBanksMemberWhateverOrderItIsAskedInAndWhicheverBankIsHeld) {
    StaticData design(parseJson(R"({"bank": {"1": {"weight": 1}, "2": {"weight": 2}, "20": {"weight": 20},
        "x": {"weight": 30}, "y": {"weight": 40}}})"));
    // Of the design's other tables, only the daily chests must be there.
    host.takeProblems();
    // Addresses are compared, not contents: getBankRow() must return the very member that the bank
    // holds, not an equal copy. For an id that is missing, both ways must lead to the same object
    // too.
    const auto expectRows = [&design](std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            EXPECT_EQ(&design.getBankRow(id), &design.getBank()[id]) << id;
        }
    };
    // In order twice over, out of order, missing, and spelt otherwise than the key.
    expectRows({"1", "2", "20", "x", "y", "1", "2", "y", "x", "20", "3", "", "2", "02", "20", "x", "z", "y"});
    EXPECT_EQ(design.getBankRow("y")["weight"].toInt(), 40);
    EXPECT_TRUE(design.getBankRow("3").isUndefined());

    // Given a bank of one row in the middle of a walk, and given back the whole bank.
    expectRows({"1", "2"});
    // exchangeBank() hands back the bank it replaces. The one put in holds just row 20, with
    // weight 21 instead of 20, so the weight tells which bank answered.
    Value whole = design.exchangeBank(Value::object().set("20", Value::object({{"weight", 21}})));
    EXPECT_EQ(design.getBankRow("20")["weight"].toInt(), 21);
    expectRows({"20", "x", "1"});
    // The old bank is moved back in, and row 20 must show its weight of 20 again.
    design.exchangeBank(std::move(whole));
    expectRows({"x", "y", "1", "20"});
    EXPECT_EQ(design.getBankRow("20")["weight"].toInt(), 20);

    // Given another bank for good, and another after that with the same keys.
    for (int round = 0; round < 2; ++round) {
        // In the second round the keys are the same but the bank is a new one. A row remembered
        // from the round before would match by key and still belong to the replaced bank.
        design.exchangeBank(parseJson(R"({"2": {"weight": 5}, "x": {"weight": 6}})"));
        expectRows({"2", "x", "1", "2", "y", "x"});
        EXPECT_EQ(design.getBankRow("x")["weight"].toInt(), 6);
    }
}

// Under AND each entry is held against its own chance, while under OR the chances are weights and
// one entry is taken. An unknown condition such as XOR yields no drop at all.
TEST_F(Tables, DropsRollByTheirCondition) {
    design(R"({"drops": {
        "1": {"condition": "AND", "it": ["items:1", "items:2", "items:3"], "cnt": [1, 2, 3], "prc": [100, 50, 20]},
        "2": {"condition": "OR", "it": ["items:1", "items:2", "drops:3"], "cnt": [1, 2, 9], "prc": [0, 10, 30]},
        "3": {"condition": "OR", "it": ["items:4", "items:1"], "cnt": [4, 1]},
        "4": {"condition": "XOR", "it": ["items:1"]}}})");

    // One draw serves all entries: the rarest never comes without the commoner one.
    EXPECT_THAT(rollShares(1), ElementsAre(share("1:1", 0.5), share("1:1|2:2", 0.3), share("1:1|2:2|3:3", 0.2)));
    // The weights 0, 10 and 30 add up to 40, so item 2 comes in 10/40 = 0.25 of the rolls and the
    // nested drop in 30/40 = 0.75. Drop 3 has no chances and gives its first entry, with its own
    // count of 4: the 9 beside "drops:3" is not used.
    EXPECT_THAT(rollShares(2), ElementsAre(share("2:2", 0.25), share("4:4", 0.75)));
    EXPECT_EQ(tables().getDrops().getById(4)->getDrop(), std::nullopt);

    const Drop* nesting = tables().getDrops().getById(2);
    // The three listings differ. getItems() gives the direct items, even item 1 with its chance of
    // 0, and leaves the nested drop out. getAllItemsCount() adds what the nested drop gives, 4:4.
    // getAllItems() leaves out item 1, which cannot be rolled.
    EXPECT_EQ(text(nesting->getItems()), "1:1|2:2");
    EXPECT_EQ(text(nesting->getAllItemsCount(true, true)), "1:1|2:2|4:4");
    EXPECT_THAT(nesting->getAllItems(), ElementsAre(item(KEY), item(BOOST)));
}

TEST_F(Tables, ADropGrantsWhereARollCanReachAnEntryOfACount) {
    // Without chances an AND drop reaches no entry (drop 1), but an OR drop takes its first (drop
    // 3). In drops 4 and 5 that first entry has a count of 0, so nothing is granted although the
    // second has a count of 2. Drop 6 is sure to roll drop 1, which is empty, and cannot reach
    // drop 3.
    design(R"({"drops": {
        "1": {"condition": "AND", "it": ["items:1", "items:2"], "cnt": [1, 2]},
        "2": {"condition": "AND", "it": ["items:1", "items:2"], "cnt": [1, 2], "prc": [0, 0.5]},
        "3": {"condition": "OR", "it": ["items:1", "items:2"], "cnt": [1, 2]},
        "4": {"condition": "OR", "it": ["items:1", "items:2"], "cnt": [0, 2], "prc": [0, 0]},
        "5": {"condition": "OR", "it": ["items:1", "items:2"], "cnt": [0, 2], "prc": [10, 0]},
        "6": {"condition": "AND", "it": ["drops:1", "drops:3"], "prc": [100, 0]},
        "7": {"condition": "AND", "it": ["drops:3"], "prc": [100]},
        "8": {"condition": "XOR", "it": ["items:1"], "cnt": [1], "prc": [100]},
        "9": {"condition": "AND", "it": ["items:999", "drops:999"], "cnt": [1, 1], "prc": [100, 100]}}})");
    // Drop, whether it grants anything, and whether it grants anything but the key.
    const std::tuple<int, bool, bool> cases[] = {{1, false, false}, {2, true, false},  {3, true, true},
                                                 {4, false, false}, {5, false, false}, {6, false, false},
                                                 {7, true, true},   {8, false, false}, {9, false, false}};
    // KEY is item 2. Drop 2 can reach nothing else, its item 1 having a chance of 0, so it grants
    // something but nothing that passes this filter.
    const auto notKey = [](const Item& granted) { return &granted != item(KEY); };
    for (const auto& [id, grants, grantsOther] : cases) {
        const Drop* drop = tables().getDrops().getById(id);
        EXPECT_EQ(drop->grantsAnything(), grants) << id;
        EXPECT_EQ(drop->grantsAnything(notKey), grantsOther) << id;
    }
}

TEST_F(Tables, DropsThatContainEachOtherStillEnd) {
    design(R"({"drops": {"1": {"condition": "AND", "it": ["drops:2", "drops:1"], "prc": [100, 100]},
                         "2": {"condition": "AND", "it": ["drops:1", "items:2"], "cnt": [0, 1], "prc": [100, 100]}}})");
    // Entries that lead back to a drop already being rolled add nothing, while the rest of the
    // list still counts: drop 2 is entered once and gives its item 2.
    EXPECT_EQ(text(tables().getDrops().getById(1)->getDrop().value()), "2:1");
    expectProblems(host, {"drop 1 leads back to itself through drop 2", "drop 1 leads back to itself through drop 1"});
}

TEST_F(Tables, DropsNestedDeepLoadAtOnceAndACycleIsFound) {
    // Each drop lists the one below it twice, so a walk that followed every way down would take 2^64 steps.
    Value drops =
        Value::object({{1, parseJson(R"({"condition": "AND", "it": ["items:2"], "cnt": [1], "prc": [100]})")}});
    // As the condition is OR, a roll follows just one of the two ways at each level and ends at
    // drop 1 with a single 2:1.
    for (int id = 2; id <= 64; ++id) {
        const std::string below = fmt::format("drops:{}", id - 1);
        drops.set(id,
                  Value::object(
                      {{"condition", "OR"}, {"it", Value::array({below, below})}, {"prc", Value::array({50, 50})}}));
    }
    design(toJson(Value::object({{"drops", drops}})));
    EXPECT_EQ(text(tables().getDrops().getById(64)->getDrop().value()), "2:1");
    EXPECT_TRUE(tables().getDrops().getById(64)->grantsAnything());
    // Reaching the same drop by two ways is no cycle; only a way that returns to a drop it came
    // through is.
    EXPECT_EQ(Drops::findCycle(drops), std::nullopt);

    // Putting drop 64 into drop 1 closes the ring over all 64 drops. The new entry has no chance
    // of its own in "prc", and the cycle is reported all the same.
    drops.edit(1).edit("it").push("drops:64");
    EXPECT_EQ(Drops::findCycle(drops), 1);
    EXPECT_EQ(Drops::findCycle(parseJson(R"({"7": {"condition": "OR", "it": ["drops:7"]}})")), 7);
    expectProblems(host, {"drop 1 leads back to itself", "drop 7 leads back to itself through drop 7"});
}

TEST_F(Tables, ADropThatDoublesAtEachStepEndsAtOnceAndGrantsNothing) {
    // Each drop lists the one below twice at 100 per cent: a full roll of the top one would grant 2^40 items.
    const auto doubling = [](int depth) {
        Value drops =
            Value::object({{1, parseJson(R"({"condition": "AND", "it": ["items:2"], "cnt": [1], "prc": [100]})")}});
        for (int id = 2; id <= depth; ++id) {
            const std::string below = fmt::format("drops:{}", id - 1);
            drops.set(id, Value::object({{"condition", "AND"},
                                         {"it", Value::array({below, below})},
                                         {"prc", Value::array({100, 100})}}));
        }
        return drops;
    };
    const Value drops = doubling(40);
    design(toJson(Value::object({{"drops", drops}})));
    // Drop n gives 2^(n-1) entries: drop 16 gives 32768 and drop 17 gives 65536. So 17 is the
    // first one over the bound, and changing that bound moves this number and the sizes checked
    // below.
    EXPECT_EQ(Drops::findTooLarge(drops), 17);
    EXPECT_EQ(tables().getDrops().getById(40)->getDrop(), std::nullopt);
    EXPECT_THAT(host.console(), HasSubstr("drop 40 may grant more than one roll can hold"));
    // The drops below the bound still roll whole: 2^15 entries in one list.
    EXPECT_THAT(tables().getDrops().getById(16)->getDrop().value(), testing::SizeIs(1 << 15));
    EXPECT_EQ(Drops::findTooLarge(doubling(16)), std::nullopt);
    expectProblems(host, {"drop 40 may grant more than one roll can hold, so it grants nothing"});
}

TEST_F(Tables, BossesSpawnFromTheBandOfTheirLostLives) {
    design(R"({"bosses": [{"id": 1, "lifes": 100, "zmb": {"60": ["2:50:4:4", "99:50:1:1"], "7": ["1:50:1:3"]}},
                          {"id": 2, "lifes": 0, "zmb": {"10": ["1:50:1:1"]}}, {"id": 3, "lifes": 5}]})");
    const Bosses& bosses = tables().getBosses();
    // Boss 1 has 100 lives. At 93 it has lost 7, which still falls in band "7" with object 1; at
    // 92 it has lost 8 and moves to band "60". At 20 it has lost 80, beyond the last band, which
    // then stays in force. The bands are written out of order, so they must be sorted as numbers:
    // as text "60" comes before "7".
    for (const auto& [lives, kind] : {std::pair{100, 1}, {93, 1}, {92, 2}, {20, 2}}) {
        EXPECT_EQ(bosses.getById(1)->getRandomGeneratedGameObject(lives)->getType(), GameObjectType(kind)) << lives;
    }
    // The piece "2:50:4:4" leaves getRandomLifes() one possible value, 4. Object 99 shares this
    // band but is unknown and left out, so the pick is always object 2.
    EXPECT_EQ(bosses.getById(1)->getRandomGeneratedGameObject(1)->getRandomLifes(), 4);
    // Boss 2 has zero lives and still gets its object, whereas boss 3 has no bands and gets null.
    EXPECT_NE(bosses.getById(2)->getRandomGeneratedGameObject(0), nullptr);
    EXPECT_EQ(bosses.getById(3)->getRandomGeneratedGameObject(5), nullptr);
    EXPECT_THAT(host.console(), HasSubstr("ERROR : boss generate unknown object 99"));
    expectProblems(host, {"boss generate unknown object 99"});
}

TEST_F(Tables, StarsEventsFollowInIdOrder) {
    design(R"({"stars_event": [{"id": 3}, {"id": 1}, {"id": 2}]})");
    // The next event is the one with the lowest id above the completed one. After 3, the last, it
    // stays at 3, and 7, which names no row, starts again from 1.
    for (const auto& [completed, next] : {std::pair{0, 1}, {1, 2}, {3, 3}, {7, 1}}) {
        EXPECT_EQ(tables().getStarsEvents().getNextAvailable(completed)->getId(), next) << completed;
    }
}

TEST_F(Tables, LoseOffersAreTheFirstRowsThatSuitThePlayer) {
    design(R"({"level_lose": [{"pos1": 1, "payer": 2, "adv": 1}, {"pos1": 1, "ad_available": 1, "adv": 4},
                              {"pos1": 1, "payer": 0, "shop": 9, "bank": 7}, {"pos1": 1, "pos2": 1, "payer": 1, "bank": 7}]})");
    applyUser(R"({"shop": [{"id": 9, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 5}]}], "bank": [{"id": 7}]})");

    const auto offers = tables().getLoseLevelData().getCurrentLooseData();
    // The first two rows do not suit this player, and the third does because it wants someone who
    // has not paid. It names both a shop item and a bank row, and the offer carries the shop item
    // alone.
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers.at(1).getShopItem(), user().getShop().getShopItemById(9));
    EXPECT_EQ(offers.at(1).getBankItem(), nullptr);

    // A payment makes the player suit the fourth row instead. Its "pos2" puts the offer at key 2,
    // where it brings bank row 7.
    applyUser(R"({"tpay": 5})");
    EXPECT_EQ(tables().getLoseLevelData().getCurrentLooseData().at(2).getBankItem()->getId(), "7");
}

// Id 77 exists in no table. Whatever refers to it must disappear or fall back to something usable,
// and leave a problem in the log.
TEST_F(Tables, RowsWithBrokenReferencesAreLeftOut) {
    design(R"({"ball_groups": [{"id": 1, "it": 77}], "tank_prizes": {"3": {"drop": 77}, "4": {"drop": 1}},
               "abilities": [{"id": 1, "type": 3, "boost": 77}, {"id": 2, "type": 1, "obj_id": "77"},
                             {"id": 3, "type": 1, "obj_id": "7:2"}],
               "daily_chests": {"1": {"drop": 1, "price_item": 1}}, "areas": [{"id": 1, "boss": 77, "drop": 77}]})");
    applyUser(
        R"({"shop": [{"id": 1, "item": 77, "it_in": [{"id": 1}]}, {"id": 2, "item": 4, "it_in": [{"id": 77}, {"id": 1}]},
                           {"id": 3, "item": 4}], "balls": {"active_ball": 77}, "wheel": {"1": [1, 77]}})");

    EXPECT_THAT(tables().getBallGroups().getAll(), IsEmpty());
    EXPECT_EQ(tables().getTankPrizes().getTankByLevelId(3), nullptr);
    EXPECT_NE(tables().getTankPrizes().getTankByLevelId(4), nullptr);
    // Abilities 1 and 2 name neither a known boost nor a known object, so each random pick can
    // only be ability 3.
    EXPECT_THAT(tables().getAbilities().getRandom(3), testing::Each(tables().getAbilities().getById(3)));
    EXPECT_GT(tables().getDailyChests().getMinLevel(), 1000);
    // An area whose boss is unknown counts the boss as beaten; otherwise the player could never
    // leave it.
    EXPECT_TRUE(user().getAreas().getById(1)->isBossFinished());
    // Shop row 2 is lost as a whole although one of its two prices is valid, and row 3 has no
    // price.
    EXPECT_THAT(user().getShop().getPricesByItemId(BOOST), IsEmpty());
    // An unknown active ball falls back to the first ball.
    EXPECT_EQ(user().getBalls().getActiveBall(), item(BALL_1));
    EXPECT_THAT(user().getWheel().getItemsByType(UserAdType::ADD_BALLS_START.getId()), IsEmpty());
    expectProblems(host, {"drop not found 77", "boss not found 77", "item not found 77",
                          "ability 1 names no boost and no object", "ability 2 names no boost and no object",
                          "daily chest 2 has no drop or no price", "no prize in wheel slot 1"});
}

} // namespace rollgrave::test
