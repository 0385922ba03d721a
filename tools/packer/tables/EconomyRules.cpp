#include "packer/tables/EconomyRules.h"

#include <algorithm>
#include <initializer_list>

namespace rollgrave::packer {
namespace {

constexpr int BOSS_LEVELS_AFTER = 10000;
constexpr int BONUS_LEVELS_AFTER = 20000;
constexpr int LEVELS_IN_RANGE = 1000;
constexpr int TIMED_OFFERS_AFTER = 1000;
constexpr int FIRST_INTERSTITIAL_KIND = 101;
constexpr int LEVELS_WITHOUT_INTERSTITIALS = 10;
constexpr int STARS_PER_LEVEL = 3;
constexpr size_t MARATHON_DAYS = 7;
constexpr size_t KEY_CHESTS = 9;
constexpr size_t BALLS_PER_PAGE = 9;

/// A packed row with the place of its source.
struct PackedRow {
    int key;
    const Value& fields;
    Place place;

    int operator[](const char* field) const { return fields[field].toInt(); }
    bool has(const char* field) const { return fields.has(field); }
    void require(bool holds, std::string_view rule) const {
        if (!holds) {
            fail(place, "{}", rule);
        }
    }
};

bool isInLevelRange(int level, int after) {
    return level > after && level < after + LEVELS_IN_RANGE;
}

bool isAmong(int number, std::initializer_list<int> numbers) {
    return std::ranges::count(numbers, number) > 0;
}

class EconomyRules {
public:
    explicit EconomyRules(const Design& design) : design_(design) {}

    void check() const {
        checkItems();
        checkDrops();
        checkAdverts();
        checkBank();
        checkShop();
        checkAreas();
        checkLevels();
        checkAids();
        checkOffers();
        checkStarsEvents();
        for (const int chest : {1, 2}) {
            row("daily_chests", chest);
        }
    }

private:
    void checkItems() const {
        for (const char* name :
             {"Money1", "Energy", "Ticket", "Key", "item_no_ads", "item_aim", "boost_dec_counter", "boost_add_balls",
              "boost_remove_bottom_row", "boost_add_bombs", "boost_add_blocks", "boost_start_add_balls",
              "boost_continue", "boost_continue_free", "boost_revert_move", "golden_aim_for_level", "ball_1"}) {
            namedRow("items", name);
        }
        std::map<int, size_t> groupSizes;
        for (const PackedRow& item : rows("items")) {
            if (item.fields["type"] == "balls") {
                item.require(design_.table("ball_groups").has(item["val"]), "a ball's value is a ball group");
                item.require(++groupSizes[item["val"]] <= BALLS_PER_PAGE, "a ball group holds nine balls at most");
            }
        }
        for (const auto& [key, id] : design_.table("sett")["balls"]) {
            const PackedRow ball = row("items", id.toInt());
            if (ball.fields["type"] != "balls" || ball["val"] != 3) {
                fail(design_.placeOf("sett", "balls"), "'{}' is no ball of group 3", ball.fields["#id"].toText());
            }
        }
    }

    void checkDrops() const {
        const PackedRow win = namedRow("drops", "drop_mapend");
        win.require(firstItem(win.key) == namedRow("items", "Money1").key, "the win reward starts with money");

        const PackedRow chests = namedRow("drops", "drop_chest");
        const auto isItem = [](const Value::Entry& entry) { return entry.value.toText().starts_with("items:"); };
        const Value& prizes = chests.fields["it"];
        chests.require(prizes.size() == KEY_CHESTS && std::ranges::all_of(prizes, isItem),
                       "the key chests hold nine items");

        for (const int wheel : {1, 2}) {
            for (int slot = 1; slot <= 6; ++slot) {
                const PackedRow drop = namedRow("drops", fmt::format("drop_lottery{}_slot_{}", wheel, slot));
                const Value& type = design_.table("items")[firstItem(drop.key)]["type"];
                drop.require(type.truthy() && (type == "add_balls") == (wheel == 1),
                             "a slot starts with an item: extra balls on wheel 1, anything else on wheel 2");
            }
        }
    }

    void checkAdverts() const {
        for (const int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 51, 101, 102, 103}) {
            const PackedRow advert = row("adverts", kind);
            advert.require(!isAmong(kind, {3, 8, 10, 15}) || !advert.has("price_item"),
                           "a kind that repeats another reward gives nothing when bought, so it has no price");
            advert.require(!isAmong(kind, {1, 11, 12, 13, 17}) || firstItem(advert["drop"]) != 0,
                           "this kind's button shows the first item of its reward");
            advert.require(kind < FIRST_INTERSTITIAL_KIND || advert["slevel"] > LEVELS_WITHOUT_INTERSTITIALS + 1,
                           "no interstitial may follow one of the first ten levels");
        }
        const int money = namedRow("items", "Money1").key;
        const PackedRow doubling = row("adverts", 2);
        doubling.require(countIn(doubling["drop"], money) == countIn(namedRow("drops", "drop_mapend").key, money),
                         "doubling a win gives the money of drop_mapend");
    }

    void checkBank() const {
        for (const PackedRow& position : rows("bank")) {
            position.require(position.has("item") || position.has("drop"), "a position sells goods or a reward");
            position.require(countIn(position["drop"], position["item"]) >= position["bonus_val"],
                             "the bonus is only displayed, so the reward must hold it");
            position.require(position["days"] == 0 || !position.has("item"), "a subscription pays only its reward");
            position.require(position["sale"] < 100, "a sale is below 100 per cent");
        }
        for (const int pack : {100, 101, 102}) {
            row("bank", pack).require(row("bank", pack).has("drop"), "a pack needs a reward");
        }
    }

    void checkShop() const {
        for (const char* name : {"Key", "Energy", "boost_revert_move"}) {
            const int item = namedRow("items", name).key;
            if (std::ranges::none_of(rows("shop"), [item](const PackedRow& sold) { return sold["item"] == item; })) {
                fail({Design::fileOf("shop")}, "nothing sells '{}'", name);
            }
        }
        for (const PackedRow& rule : rows("rules")) {
            rule.require(rule.has("shop") != rule.has("bank"), "name either a shop or a bank position");
            rule.require(itemSold(rule) == rule["boost"], "the position sells another item");
        }
        const std::vector<PackedRow> offers = rows("level_lose");
        for (const PackedRow& offer : offers) {
            offer.require(offer.has("shop") + offer.has("bank") + offer.has("adv") == 1, "name exactly one offer");
            offer.require(offer.has("adv") || itemSold(offer) == namedRow("items", "boost_continue").key,
                          "the position must sell boost_continue");
        }
        if (std::ranges::none_of(offers,
                                 [](const PackedRow& offer) { return offer.has("shop") && !offer.has("payer"); })) {
            fail({Design::fileOf("level_lose")}, "every player must be able to continue for money: add a shop row");
        }
    }

    void checkAreas() const {
        int nextId = 1;
        int nextLevel = 1;
        for (const PackedRow& area : rows("areas")) {
            area.require(area.key == nextId++ && area["slevel"] == nextLevel, "areas follow one another without a gap");
            nextLevel = area["elevel"] + 1;
            if (area["enabled"] > 0) {
                area.require(area.has("boss") && area.has("drop"), "a playable area needs a boss and a reward");
                area.require(isInLevelRange(row("bosses", area["boss"])["boss_level"], BOSS_LEVELS_AFTER),
                             "an area's boss stands on a level from 10001 to 10999");
                area.require(design_.table("areas").has(nextId), "the map ends with an area that is not enabled");
            }
        }
    }

    void checkLevels() const {
        std::map<int, int> bossesOnLevel;
        for (const PackedRow& boss : rows("bosses")) {
            boss.require(isPlayable(boss["boss_level"]), "no area holds this level or names this boss");
            boss.require(++bossesOnLevel[boss["boss_level"]] == 1, "a level has one boss");
            boss.require(boss["lifes"] > 0, "a boss needs lives");
            boss.require(boss["type"] == 1 || boss["param"] > 0, "types 2 and 3 need their param");
        }
        for (const PackedRow& bonus : rows("bonus_levels")) {
            bonus.require(isInLevelRange(bonus.key, BONUS_LEVELS_AFTER), "bonus levels run from 20001 to 20999");
            bonus.require(isPlayable(bonus["level_past"]), "no area holds this level");
        }
        for (const char* table : {"key_levels", "ability_levels", "tank_prizes"}) {
            for (const PackedRow& level : rows(table)) {
                level.require(isPlayable(level.key), fmt::format("no area holds level {}", level.key));
            }
        }
    }

    void checkAids() const {
        for (const PackedRow& tutor : rows("tutors")) {
            tutor.require(isPlayable(tutor["level"]), "no area holds this level");
            tutor.require(design_.table("items")[tutor["boost"]]["level"].toInt() <= tutor["level"],
                          "the boost is still locked on this level");
        }
        for (const PackedRow& ability : rows("abilities")) {
            ability.require(ability["type"] == 3 ? ability.has("boost") : ability.has("obj_id") && ability["count"] > 0,
                            "type 3 needs a boost, the others an object and a count");
        }
    }

    void checkOffers() const {
        for (const PackedRow& offer : rows("actions")) {
            if (offer.fields["type"] == "dr") {
                offer.require(offer.fields["days"].size() == MARATHON_DAYS, "the marathon has seven days");
            } else if (offer.fields["type"] == "lt") {
                checkTimedLevels(offer);
            } else {
                offer.require(offer["duration"] > 0 && design_.table("bank")[offer["pos"]].has("drop"),
                              "this type needs a duration and a bank position with a reward");
            }
        }
    }

    void checkTimedLevels(const PackedRow& offer) const {
        const Value& levels = offer.fields["lid"];
        offer.require(offer.key > TIMED_OFFERS_AFTER, "the id of levels against time is above 1000");
        offer.require(offer["duration"] > 0 && offer["time"] > 0 && offer.has("rwrd") && !levels.empty(),
                      "this type needs a duration, a time to enter, levels and a reward");
        offer.require(offer.fields["r_time"].size() == levels.size(), "give one deadline for each level");
        offer.require(offer["energy_for_level"] <= design_.table("sett")["maxenrg"].toInt(),
                      "a play costs more energy than ever comes back");
        for (const auto& [position, level] : levels) {
            offer.require(level.toInt() > BONUS_LEVELS_AFTER + LEVELS_IN_RANGE,
                          "an offer's levels lie above 21000, clear of the map's");
        }
    }

    void checkStarsEvents() const {
        for (const PackedRow& event : rows("stars_event")) {
            int previous = 0;
            for (int step = 1; event.fields.has(fmt::format("st_{}", step)); ++step) {
                const int stars = event.fields[fmt::format("st_{}", step)].toInt();
                event.require(stars - previous >= STARS_PER_LEVEL, "steps closer than three stars can go unpaid");
                previous = stars;
            }
        }
    }

    std::vector<PackedRow> rows(const std::string& table) const {
        std::vector<PackedRow> all;
        for (const auto& [key, fields] : design_.table(table)) {
            all.push_back({Value(key).toInt(), fields, design_.placeOf(table, key)});
        }
        return all;
    }

    PackedRow row(const std::string& table, int id) const {
        if (!design_.table(table).has(id)) {
            fail({Design::fileOf(table)}, "the game needs a row {}", id);
        }
        return {id, design_.table(table)[id], design_.placeOf(table, std::to_string(id))};
    }

    PackedRow namedRow(const std::string& table, const std::string& name) const {
        const std::optional<int> id = design_.findNamed(table, name);
        if (!id) {
            fail({Design::fileOf(table)}, "the game needs a row '{}'", name);
        }
        return row(table, *id);
    }

    /// 0 when there is no such drop or it starts with another drop.
    int firstItem(int dropId) const {
        const std::vector<std::string> fields = split(design_.table("drops")[dropId]["it"][0].textOr(), ':');
        return fields.front() == "items" ? Value(fields.back()).toInt() : 0;
    }

    /// How many of the item the drop names directly.
    int countIn(int dropId, int itemId) const {
        const Value& drop = design_.table("drops")[dropId];
        int count = 0;
        for (const auto& [index, entry] : drop["it"]) {
            count += entry == Value(fmt::format("items:{}", itemId)) ? drop["cnt"][index].toInt() : 0;
        }
        return count;
    }

    int itemSold(const PackedRow& choice) const {
        const char* table = choice.has("shop") ? "shop" : "bank";
        return row(table, choice[table])["item"];
    }

    /// A common level of an enabled area, or the level of its boss.
    bool isPlayable(int level) const {
        return std::ranges::any_of(rows("areas"), [&](const PackedRow& area) {
            const int bossLevel = design_.table("bosses")[area["boss"]]["boss_level"].toInt();
            return area["enabled"] > 0 && ((level >= area["slevel"] && level <= area["elevel"]) || level == bossLevel);
        });
    }

    const Design& design_;
};

} // namespace

void checkEconomyRules(const Design& design) {
    EconomyRules(design).check();
}

} // namespace rollgrave::packer
