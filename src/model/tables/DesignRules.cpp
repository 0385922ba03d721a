/*
 * Tests the design tables rule by rule and reports the first rule that is broken. The two
 * functions at the end hand a list of checks to check(), which runs it on a Rules object over the
 * design. A check that passes just returns, while a broken rule throws a DesignProblem that
 * check() catches and returns as the result. The order of the checks matters: shapes come first,
 * then references, then the rows needed by name, and the economy rules read rows on the strength
 * of those. Nothing here changes or copies the design.
 */
#include "model/tables/DesignRules.h"

#include "engine/base/Text.h"
#include "model/tables/levels/LevelIds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fmt/format.h>
#include <initializer_list>
#include <map>

namespace rollgrave::model {
namespace {

// Exclusive bound for the ids of "lt" offers: 1000 is refused, 1001 is the first that passes.
constexpr int TIMED_OFFERS_AFTER = 1000;
// Advert kinds from this number on must obey the rule about their first level in checkAdverts; of
// the kinds listed there, these are 101, 102 and 103.
constexpr int FIRST_INTERSTITIAL_KIND = 101;
// The advert's "slevel" must exceed this by more than one, so 12 is the lowest that passes.
constexpr int LEVELS_WITHOUT_INTERSTITIALS = 10;
// Smallest distance between two steps of a stars event, and between zero and the first step.
constexpr int STARS_PER_LEVEL = 3;
constexpr size_t MARATHON_DAYS = 7;
// A lower bound on the item entries of drop_chest for a playable design, and the exact number of
// its entries for an authored one.
constexpr size_t KEY_CHESTS = 9;
constexpr size_t BALLS_PER_PAGE = 9;

/// Rows filed under a whole number, their id where they have one.
constexpr std::array NUMBERED_TABLES{
    "items", "drops",        "shop",      "bank",   "rules",   "adverts",     "ball_groups", "level_lose",  "bosses",
    "areas", "bonus_levels", "abilities", "tutors", "actions", "stars_event", "tank_prizes", "daily_chests"};
/// Levels filed as keys.
constexpr std::array LEVEL_SETS{"key_levels", "ability_levels"};

/// A field that holds the key of a row of another table.
struct Reference {
    // The table whose rows are walked; the field is read from each of them and looked up as a key
    // in the target table.
    const char* table;
    const char* field;
    const char* target;
};

// Only plain fields of a row stand here. References inside lists or numbered fields (drop entries,
// prices, days, steps) need a walk of their own, which checkReferences does after this list. A new
// field that holds a row's key belongs here.
constexpr Reference REFERENCES[] = {
    {"shop", "item", "items"},         {"bank", "item", "items"},
    {"bank", "drop", "drops"},         {"rules", "boost", "items"},
    {"rules", "shop", "shop"},         {"rules", "bank", "bank"},
    {"adverts", "drop", "drops"},      {"adverts", "price_item", "items"},
    {"ball_groups", "it", "items"},    {"level_lose", "adv", "adverts"},
    {"level_lose", "shop", "shop"},    {"level_lose", "bank", "bank"},
    {"areas", "boss", "bosses"},       {"areas", "drop", "drops"},
    {"abilities", "boost", "items"},   {"tutors", "boost", "items"},
    {"actions", "pos", "bank"},        {"actions", "rwrd", "drops"},
    {"tank_prizes", "drop", "drops"},  {"daily_chests", "price_item", "items"},
    {"daily_chests", "drop", "drops"},
};

/// Ends the check at the first broken rule.
[[noreturn]] void fail(std::string table, std::string key, std::string message) {
    // The exception is the result itself: check() catches it by type and returns it. An empty key
    // marks a problem of the whole table.
    throw DesignProblem{std::move(table), std::move(key), std::move(message)};
}

/// A row with the table and key that it stands under.
struct PackedRow {
    // The numeric form of the key, used for lookups and comparisons; `name` below keeps the text
    // for the report.
    int key;
    // Refers into the design and is not a copy, so a row may be passed about or dropped freely,
    // but must not outlive the design.
    const Value& fields;
    std::string table;
    std::string name;

    int operator[](const char* field) const { return fields[field].toInt(); }
    bool has(const char* field) const { return fields.has(field); }
    // Throws with this row's own table and key. The rule's text is an argument, so a formatted
    // message is built even when the rule holds.
    void require(bool holds, std::string_view rule) const {
        if (!holds) {
            fail(table, name, std::string(rule));
        }
    }
};

// At most nine digits, so that the number fits an int: 999999999 passes and a tenth digit is
// refused. A sign, a space or an empty text is refused too.
bool isWholeNumber(std::string_view text) {
    return !text.empty() && text.size() < 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// A row's own id, given as a number or as its digits, is the key that the row stands under.
bool isFiledUnder(const Value& id, const std::string& key) {
    // A text id must match the key character for character, so "07" does not stand under "7". A
    // numeric id is compared with the key's number.
    return id.isText() ? id.toText() == key : id == Value(Value(key).toInt());
}

/// A rule that names the ids of one range of levels.
std::string rangeRule(std::string_view levels, int after) {
    // Both ends of a range are exclusive. If `after` were 2000 and RANGE 1000, the text would read
    // "from 2001 to 2999".
    return fmt::format("{} from {} to {}", levels, after + 1, after + LevelIds::RANGE - 1);
}

// Looks at the prefix alone: "items:12" counts, "drops:12" does not. That the number names a row
// is checkReferences' concern.
bool isItemEntry(const Value::Entry& entry) {
    return entry.value.toText().starts_with("items:");
}

bool isAmong(int number, std::initializer_list<int> numbers) {
    return std::ranges::count(numbers, number) > 0;
}

// Each check either returns or throws at its first broken rule, so a later check may rely on what
// an earlier one has established. A new check belongs after those that prove the rows it reads.
class Rules {
public:
    explicit Rules(const Value& design) : design_(design) {}

    /// What the running game looks up and cannot do without.
    void checkPlayable() const {
        // Must come first: the other two turn keys into numbers and walk lists, which makes sense
        // only once keys are known to be digits and lists to be lists.
        checkShapes();
        checkReferences();
        checkNamedRows();
    }

    /// What keeps the economy and the map as their designer means them, on top of what the game needs.
    void checkAuthoring() const {
        // checkPlayable lets most tables be left out, so their presence is settled before it.
        // Otherwise a missing table would be reported as a missing row, or not at all.
        for (const char* name : NUMBERED_TABLES) {
            requireTable(name);
        }
        for (const char* name : LEVEL_SETS) {
            requireTable(name);
        }
        requireTable("sett");
        // From here on a non-zero reference listed in REFERENCES is known to lead to a row, which
        // the checks below use without asking again.
        checkPlayable();
        checkFixedRows();
        checkMap();
        // Runs before checkShop, which narrows "at least one" to "exactly one", so a row that
        // offers nothing gets the plainer message.
        checkChoices();
        // Relies on checkMap: once the ids run without a gap, looking for the next id is enough to
        // find the last area.
        checkMapEnd();
        checkBalls();
        checkRewards();
        checkAdverts();
        checkBank();
        checkShop();
        checkAreas();
        checkLevels();
        checkAids();
        checkOffers();
        checkStarsEvents();
    }

private:
    /// Every table that is given holds rows of the shape that its reader expects; only the daily chests must be given.
    void checkShapes() const {
        requireTable("daily_chests");
        for (const char* name : NUMBERED_TABLES) {
            requireShapeOf(name);
            for (const auto& [key, fields] : table(name)) {
                // A row without an id needs only a numeric key. Under the key "12", an id of 12 or
                // "12" passes and 13 fails.
                const bool filed = isWholeNumber(key) && (!fields.has("id") || isFiledUnder(fields["id"], key));
                if (!fields.isObject() || !filed) {
                    fail(name, key, "a row is an object filed under its id");
                }
            }
        }
        for (const char* name : LEVEL_SETS) {
            requireShapeOf(name);
            // Just the key carries the level; the value beside it is not examined.
            for (const auto& [key, flag] : table(name)) {
                if (!isWholeNumber(key)) {
                    fail(name, key, "a level is a whole number");
                }
            }
        }
        requireShapeOf("sett");
        for (const PackedRow& drop : rows("drops")) {
            const Value& entries = drop.fields["it"];
            // An absent list passes, but one that is given must match the entries in number: three
            // entries need three counts. countIn pairs an entry with its count by index and
            // depends on this.
            const auto listsEach = [&](const char* field) {
                const Value& list = drop.fields[field];
                return list.isNone() || (list.isArray() && list.size() == entries.size());
            };
            // A drop of no entries grants nothing, whatever its condition.
            drop.require((entries.isNone() || (entries.isArray() && entries.length() == entries.size())) &&
                             listsEach("cnt") && listsEach("prc"),
                         "a drop lists its entries, and a count and a chance for each where it gives them");
        }
        // A row that sells no item is passed over, whatever else it holds.
        for (const PackedRow& position : rows("shop")) {
            if (!position.fields["item"].truthy()) {
                continue;
            }
            // checkReferences reads an "id" from each part of the price, so each part has to be an
            // object, and a position that sells an item cannot have an empty price.
            const Value& price = position.fields["it_in"];
            position.require(
                price.isArray() && !price.empty() &&
                    std::ranges::all_of(price, [](const Value::Entry& entry) { return entry.value.isObject(); }),
                "a shop position lists its price");
        }
    }

    void requireTable(const char* name) const {
        if (!table(name).isContainer()) {
            fail(name, {}, "the table is missing");
        }
    }

    /// A table left out reads as an empty one.
    void requireShapeOf(const char* name) const {
        // Tells a table that is absent, which passes, from one given as something else, such as a
        // number or a text, which fails.
        if (!table(name).isNone()) {
            requireTable(name);
        }
    }

    void checkReferences() const {
        for (const Reference& reference : REFERENCES) {
            for (const PackedRow& referring : rows(reference.table)) {
                const Value& target = referring.fields[reference.field];
                // A falsy field means "no reference" and passes. A shop row with item 12 needs a
                // row 12 in items, while one with item 0 names nothing and is left alone.
                referring.require(!target.truthy() || table(reference.target).has(target.toInt()),
                                  fmt::format("'{}' names no row of {}", reference.field, reference.target));
            }
        }
        for (const PackedRow& drop : rows("drops")) {
            for (const auto& [index, entry] : drop.fields["it"]) {
                const std::vector<std::string> fields = split(entry.textOr(), ":");
                // The size is tested first because the other tests read the second part.
                // "items:12" splits into a table and a number, and the first part then serves as
                // the name of the table to search; "items:12:3" has three parts and fails.
                const bool names = fields.size() == 2 && (fields[0] == "items" || fields[0] == "drops") &&
                                   isWholeNumber(fields[1]) && table(fields[0]).has(Value(fields[1]).toInt());
                drop.require(names, fmt::format("the entry '{}' names no item or drop", entry.textOr()));
            }
        }
        for (const PackedRow& position : rows("shop")) {
            // The same rows are skipped as in checkShapes, which did not look at their price
            // lists; the two conditions must stay alike.
            if (!position.fields["item"].truthy()) {
                continue;
            }
            for (const auto& [index, price] : position.fields["it_in"]) {
                position.require(table("items").has(price["id"].toInt()), "the price names no item");
            }
        }
        for (const PackedRow& offer : rows("actions")) {
            for (const auto& [day, reward] : offer.fields["days"]) {
                // Unlike the plain references, a 0 is not excused here: every day that is listed
                // must name a drop.
                offer.require(table("drops").has(reward["rwrd"].toInt()), "a day's reward names no drop");
            }
        }
        for (const PackedRow& event : rows("stars_event")) {
            // Steps are numbered from 1 and the walk ends at the first that reads as 0, so with
            // st_1, st_2 and st_4 the last is not looked at.
            for (int step = 1; event[fmt::format("st_{}", step).c_str()] != 0; ++step) {
                event.require(table("drops").has(event[fmt::format("drop_{}", step).c_str()]),
                              "a step's reward names no drop");
            }
        }
        for (const char* setting : {"StartUserItems", "balls"}) {
            for (const auto& [key, id] : table("sett")[setting]) {
                // Keys that do not begin with "item" are passed over. For "balls", checkBalls
                // later looks up every entry, whatever its key.
                if (key.starts_with("item") && !table("items").has(id.toInt())) {
                    fail("sett", setting, fmt::format("{} names no item", key));
                }
            }
        }
    }

    /// The rows that the game finds by name or by id and cannot do without.
    void checkNamedRows() const {
        // The returned row is dropped on purpose: namedRow throws when the name is not found, so
        // the call is the check.
        for (const char* name : {"Money1", "Energy", "Ticket", "Key", "ball_1"}) {
            namedRow("items", name);
        }

        namedRow("drops", "drop_mapend");
        const PackedRow chests = namedRow("drops", "drop_chest");
        // Other drops may stand among the entries, and more than nine items are accepted;
        // checkFixedRows is stricter. The cast avoids comparing a signed count with an unsigned
        // one.
        chests.require(std::ranges::count_if(chests.fields["it"], isItemEntry) >=
                           static_cast<std::ptrdiff_t>(KEY_CHESTS),
                       "the key chests hold nine items");
        for (const int wheel : {1, 2}) {
            for (int slot = 1; slot <= 6; ++slot) {
                const PackedRow drop = namedRow("drops", fmt::format("drop_lottery{}_slot_{}", wheel, slot));
                // firstItem gives 0 for a slot that starts with another drop, so such a slot fails
                // unless items has a row 0.
                drop.require(table("items")[firstItem(drop.key)].truthy(), "the wheel shows the first item of a slot");
            }
        }
        for (const int chest : {1, 2}) {
            row("daily_chests", chest);
        }
    }

    /// The rows that the game shows by id or by name where it finds them, and the goods that the shop should always
    /// sell.
    void checkFixedRows() const {
        for (const char* name :
             {"item_no_ads", "item_aim", "boost_dec_counter", "boost_add_balls", "boost_remove_bottom_row",
              "boost_add_bombs", "boost_add_blocks", "boost_start_add_balls", "boost_continue", "boost_continue_free",
              "boost_revert_move", "golden_aim_for_level"}) {
            namedRow("items", name);
        }
        // The temporary row ends with this statement, but its `fields` refers into the design, so
        // the reference to the prizes stays valid.
        const Value& prizes = namedRow("drops", "drop_chest").fields["it"];
        if (prizes.size() != KEY_CHESTS || !std::ranges::all_of(prizes, isItemEntry)) {
            fail("drops", "drop_chest", "the key chests are nine items, one for each");
        }
        for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 51, 101, 102, 103}) {
            const PackedRow advert = row("adverts", kind);
            // For the other kinds the reward may start with another drop, or be left out
            // altogether.
            advert.require(!isAmong(kind, {1, 11, 12, 13, 17}) || firstItem(advert["drop"]) != 0,
                           "this kind's button shows the first item of its reward");
        }
        for (const int pack : {100, 101, 102}) {
            row("bank", pack).require(row("bank", pack).has("drop"), "a pack needs a reward");
        }
        for (const char* name : {"Key", "Energy", "boost_revert_move"}) {
            const int item = namedRow("items", name).key;
            // Compares items by number, so a shop row counts whatever its price; one row for each
            // of the three goods is enough.
            if (std::ranges::none_of(rows("shop"), [item](const PackedRow& sold) { return sold["item"] == item; })) {
                fail("shop", {}, fmt::format("nothing sells '{}'", name));
            }
        }
    }

    /// Rows that offer a position must name one.
    void checkChoices() const {
        for (const PackedRow& rule : rows("rules")) {
            rule.require(rule.has("shop") || rule.has("bank"), "name a shop or a bank position");
        }
        for (const PackedRow& offer : rows("level_lose")) {
            offer.require(offer.has("shop") || offer.has("bank") || offer.has("adv"), "name an offer");
        }
    }

    void checkMap() const {
        int nextId = 1;
        int nextLevel = 1;
        for (const PackedRow& area : rows("areas")) {
            // Areas are taken in the order of the table, so one stored as 2, 1 fails even if its
            // levels fit. If area 1 ends at level 20, area 2 must have "slevel" 21.
            area.require(area.key == nextId++ && area["slevel"] == nextLevel, "areas follow one another without a gap");
            nextLevel = area["elevel"] + 1;
        }
    }

    void checkMapEnd() const {
        for (const PackedRow& area : rows("areas")) {
            if (area["enabled"] > 0) {
                // With areas 1 to 5, an enabled area 5 looks for area 6 and fails; the last area
                // must therefore be one that is not enabled.
                area.require(table("areas").has(area.key + 1), "the map ends with an area that is not enabled");
            }
        }
    }

    void checkBalls() const {
        std::map<int, size_t> groupSizes;
        for (const PackedRow& item : rows("items")) {
            if (item.fields["type"] == "balls") {
                // The ball is counted before the comparison, so the ninth of a group passes and
                // the tenth fails. Groups are told apart by "val", whose reference is checked in
                // the second pass.
                item.require(++groupSizes[item["val"]] <= BALLS_PER_PAGE, "a ball group holds nine balls at most");
            }
        }
        for (const PackedRow& item : rows("items")) {
            if (item.fields["type"] == "balls") {
                item.require(table("ball_groups").has(item["val"]), "a ball's value is a ball group");
            }
        }
        for (const auto& [key, id] : table("sett")["balls"]) {
            // Throws by itself when the id has no row in items, which checkReferences has not
            // ruled out for keys that do not start with "item".
            const PackedRow ball = row("items", id.toInt());
            if (ball.fields["type"] != "balls" || ball["val"] != 3) {
                fail("sett", "balls", fmt::format("'{}' is no ball of group 3", ball.fields["#id"].toText()));
            }
        }
    }

    void checkRewards() const {
        const PackedRow win = namedRow("drops", "drop_mapend");
        win.require(firstItem(win.key) == namedRow("items", "Money1").key, "the win reward starts with money");
        for (const int wheel : {1, 2}) {
            for (int slot = 1; slot <= 6; ++slot) {
                const PackedRow drop = namedRow("drops", fmt::format("drop_lottery{}_slot_{}", wheel, slot));
                const Value& type = table("items")[firstItem(drop.key)]["type"];
                // Compares two truths: on wheel 1 the first item must be of type "add_balls", on
                // wheel 2 it must not.
                drop.require((type == "add_balls") == (wheel == 1),
                             "a slot starts with an item: extra balls on wheel 1, anything else on wheel 2");
            }
        }
    }

    void checkAdverts() const {
        for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 51, 101, 102, 103}) {
            const PackedRow advert = row("adverts", kind);
            advert.require(!isAmong(kind, {3, 8, 10, 15}) || !advert.has("price_item"),
                           "a kind that repeats another reward gives nothing when bought, so it has no price");
            // Kinds below 101 pass at once. For the rest "slevel" must be greater than 11.
            advert.require(kind < FIRST_INTERSTITIAL_KIND || advert["slevel"] > LEVELS_WITHOUT_INTERSTITIALS + 1,
                           "no interstitial may follow one of the first ten levels");
        }
        const int money = namedRow("items", "Money1").key;
        const PackedRow doubling = row("adverts", 2);
        // Both sums count money that the drops name directly. If drop_mapend gives 50, the drop of
        // advert 2 must come to 50 as well; money inside a nested drop is not seen on either side.
        doubling.require(countIn(doubling["drop"], money) == countIn(namedRow("drops", "drop_mapend").key, money),
                         "doubling a win gives the money of drop_mapend");
    }

    void checkBank() const {
        for (const PackedRow& position : rows("bank")) {
            position.require(position.has("item") || position.has("drop"), "a position sells goods or a reward");
            // A position for item 5 with a bonus of 20 needs a drop whose "items:5" entries add up
            // to at least 20.
            position.require(countIn(position["drop"], position["item"]) >= position["bonus_val"],
                             "the bonus is only displayed, so the reward must hold it");
            position.require(position["days"] == 0 || !position.has("item"), "a subscription pays only its reward");
            // A sale of 99 passes and 100 does not; no lower bound is tested.
            position.require(position["sale"] < 100, "a sale is below 100 per cent");
        }
    }

    void checkShop() const {
        for (const PackedRow& rule : rows("rules")) {
            // Must precede itemSold, which looks in the shop when a row names both and in the bank
            // when it names neither.
            rule.require(rule.has("shop") != rule.has("bank"), "name either a shop or a bank position");
            rule.require(itemSold(rule) == rule["boost"], "the position sells another item");
        }
        const std::vector<PackedRow> offers = rows("level_lose");
        for (const PackedRow& offer : offers) {
            // The three truths add up as 0 or 1 each, so a row with both a shop and a bank
            // position gives 2 and fails.
            offer.require(offer.has("shop") + offer.has("bank") + offer.has("adv") == 1, "name exactly one offer");
            // An advert sells no position, and the test stops at it: itemSold would go on to look
            // for a bank row that such an offer does not name.
            offer.require(offer.has("adv") || itemSold(offer) == namedRow("items", "boost_continue").key,
                          "the position must sell boost_continue");
        }
        // A row with a "payer" field does not count, nor does a bank or advert offer; at least one
        // shop row must be free of that condition.
        if (std::ranges::none_of(offers,
                                 [](const PackedRow& offer) { return offer.has("shop") && !offer.has("payer"); })) {
            fail("level_lose", {}, "every player must be able to continue for money: add a shop row");
        }
    }

    void checkAreas() const {
        for (const PackedRow& area : rows("areas")) {
            if (area["enabled"] > 0) {
                // Comes before the lookup of the boss, so that an area without one is reported as
                // such and not as a missing row of bosses. Areas that are not enabled may lack
                // both.
                area.require(area.has("boss") && area.has("drop"), "a playable area needs a boss and a reward");
                area.require(LevelIds::isBoss(row("bosses", area["boss"])["boss_level"]),
                             rangeRule("an area's boss stands on a level", LevelIds::BOSS_AFTER));
            }
        }
    }

    void checkLevels() const {
        std::map<int, int> bossesOnLevel;
        for (const PackedRow& boss : rows("bosses")) {
            // Passes for a level within an enabled area, or for the boss level of the boss that an
            // enabled area names. A boss on a level of its own that no area refers to is thus
            // caught.
            boss.require(isPlayable(boss["boss_level"]), "no area holds this level or names this boss");
            boss.require(++bossesOnLevel[boss["boss_level"]] == 1, "a level has one boss");
            boss.require(boss["lifes"] > 0, "a boss needs lives");
            boss.require(boss["type"] == 1 || boss["param"] > 0, "types 2 and 3 need their param");
        }
        for (const PackedRow& bonus : rows("bonus_levels")) {
            bonus.require(LevelIds::isBonus(bonus.key), rangeRule("bonus levels run", LevelIds::BONUS_AFTER));
            bonus.require(isPlayable(bonus["level_past"]), "no area holds this level");
        }
        // In these three tables the row's key is itself the level.
        for (const char* table : {"key_levels", "ability_levels", "tank_prizes"}) {
            for (const PackedRow& level : rows(table)) {
                level.require(isPlayable(level.key), fmt::format("no area holds level {}", level.key));
            }
        }
    }

    void checkAids() const {
        for (const PackedRow& tutor : rows("tutors")) {
            tutor.require(isPlayable(tutor["level"]), "no area holds this level");
            // A boost whose own level is 8 cannot be taught on level 5, but can on level 8.
            tutor.require(table("items")[tutor["boost"]]["level"].toInt() <= tutor["level"],
                          "the boost is still locked on this level");
        }
        for (const PackedRow& ability : rows("abilities")) {
            // The condition chooses by type: type 3 is asked for its boost alone, and any other
            // type for both an object and a positive count.
            ability.require(ability["type"] == 3 ? ability.has("boost") : ability.has("obj_id") && ability["count"] > 0,
                            "type 3 needs a boost, the others an object and a count");
        }
    }

    void checkOffers() const {
        for (const PackedRow& offer : rows("actions")) {
            // "dr" and "lt" have rules of their own; any other type falls to the last branch and
            // must lead to a bank position with a reward.
            if (offer.fields["type"] == "dr") {
                offer.require(offer.fields["days"].size() == MARATHON_DAYS, "the marathon has seven days");
            } else if (offer.fields["type"] == "lt") {
                checkTimedLevels(offer);
            } else {
                offer.require(offer["duration"] > 0 && table("bank")[offer["pos"]].has("drop"),
                              "this type needs a duration and a bank position with a reward");
            }
        }
    }

    void checkTimedLevels(const PackedRow& offer) const {
        const Value& levels = offer.fields["lid"];
        offer.require(offer.key > TIMED_OFFERS_AFTER, "the id of levels against time is above 1000");
        offer.require(offer["duration"] > 0 && offer["time"] > 0 && offer.has("rwrd") && !levels.empty(),
                      "this type needs a duration, a time to enter, levels and a reward");
        // Only the numbers are compared: three levels need three deadlines.
        offer.require(offer.fields["r_time"].size() == levels.size(), "give one deadline for each level");
        // A cost equal to the limit still passes.
        offer.require(offer["energy_for_level"] <= table("sett")["maxenrg"].toInt(),
                      "a play costs more energy than ever comes back");
        for (const auto& [position, level] : levels) {
            offer.require(level.toInt() > LevelIds::OFFER_AFTER,
                          fmt::format("an offer's levels lie above {}, clear of the map's", LevelIds::OFFER_AFTER));
        }
    }

    void checkStarsEvents() const {
        for (const PackedRow& event : rows("stars_event")) {
            int previous = 0;
            // Goes on while the field exists, whatever its value, whereas checkReferences stops at
            // 0. A step given as 0 is therefore reached here and fails the distance rule.
            for (int step = 1; event.fields.has(fmt::format("st_{}", step)); ++step) {
                const int stars = event.fields[fmt::format("st_{}", step)].toInt();
                // Steps at 3, 6 and 10 pass; 3 and 5 fail, being two apart. As the distance must
                // be positive, this also keeps the steps in rising order.
                event.require(stars - previous >= STARS_PER_LEVEL, "steps closer than three stars can go unpaid");
                previous = stars;
            }
        }
    }

    // Gives the rows in table order, and none for a table left out, so a loop over it checks
    // nothing. Keys become numbers here, which relies on checkShapes having accepted them. The
    // list is built anew at each call.
    std::vector<PackedRow> rows(const std::string& name) const {
        std::vector<PackedRow> all;
        for (const auto& [key, fields] : table(name)) {
            all.push_back({Value(key).toInt(), fields, name, key});
        }
        return all;
    }

    // Never returns an absent row: it throws with an empty key, since there is no row to point at.
    PackedRow row(const std::string& name, int id) const {
        if (!table(name).has(id)) {
            fail(name, {}, fmt::format("the game needs a row {}", id));
        }
        return {id, table(name)[id], name, std::to_string(id)};
    }

    // Searches the table for the "#id" field and takes the first match, so of two rows with one
    // name the later is not seen. The closing fail does not return, which is why no value follows
    // it.
    PackedRow namedRow(const std::string& name, const std::string& rowName) const {
        for (const auto& [key, fields] : table(name)) {
            if (fields["#id"] == Value(rowName)) {
                return row(name, Value(key).toInt());
            }
        }
        fail(name, {}, fmt::format("the game needs a row '{}'", rowName));
    }

    /// 0 when there is no such drop or it starts with another drop.
    int firstItem(int dropId) const {
        // Only the first entry decides: "items:12" gives 12, and "drops:4" gives 0 without
        // following that drop.
        const std::vector<std::string> fields = split(table("drops")[dropId]["it"][0].textOr(), ":");
        return fields.front() == "items" ? Value(fields.back()).toInt() : 0;
    }

    /// How many of the item the drop names directly.
    int countIn(int dropId, int itemId) const {
        const Value& drop = table("drops")[dropId];
        int count = 0;
        for (const auto& [index, entry] : drop["it"]) {
            // An item listed twice counts twice: counts of 10 and 5 give 15. Entries that name
            // another drop add nothing, even if that drop holds the item.
            count += entry == Value(fmt::format("items:{}", itemId)) ? drop["cnt"][index].toInt() : 0;
        }
        return count;
    }

    int itemSold(const PackedRow& choice) const {
        // Prefers the shop when both are given, so callers first make sure that the row names one
        // position.
        const char* table = choice.has("shop") ? "shop" : "bank";
        return row(table, choice[table])["item"];
    }

    /// A common level of an enabled area, or the level of its boss.
    bool isPlayable(int level) const {
        // Both ends of an area's range belong to it. Areas that are not enabled count for neither
        // their levels nor their boss.
        return std::ranges::any_of(rows("areas"), [&](const PackedRow& area) {
            const int bossLevel = table("bosses")[area["boss"]]["boss_level"].toInt();
            return area["enabled"] > 0 && ((level >= area["slevel"] && level <= area["elevel"]) || level == bossLevel);
        });
    }

    const Value& table(std::string_view name) const { return design_[name]; }

    // Not owned: the design must outlive this object and each row taken from it.
    const Value& design_;
};

// The try covers the whole body, so a rule broken at any depth ends up in the handler. Other
// exceptions pass through to the caller.
std::optional<DesignProblem> check(const Value& design, void (Rules::*rules)() const) try {
    if (!design.isObject()) {
        return DesignProblem{{}, {}, "the design is no table of tables"};
    }
    (Rules(design).*rules)();
    return std::nullopt;
} catch (const DesignProblem& problem) {
    return problem;
}

} // namespace

std::optional<DesignProblem> findUnplayable(const Value& design) {
    return check(design, &Rules::checkPlayable);
}

// Covers all that findUnplayable tests, but asks for the tables first, so the two may name
// different problems for the same design.
std::optional<DesignProblem> findDesignProblem(const Value& design) {
    return check(design, &Rules::checkAuthoring);
}

} // namespace rollgrave::model
