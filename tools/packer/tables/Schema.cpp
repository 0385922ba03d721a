/*
 * Describes the source tables as data: which columns a table has, whether they are required and
 * how a cell is turned into fields of the packed row. The small factories at the top return
 * readers bound to a field name, and the functions after them read cells with a notation of their
 * own. The lists at the bottom combine both into schemas. Readers may look up or add rows in the
 * design, so the order of the tables matters, and some look at fields of their own row, so the
 * order of columns matters too.
 */
#include "packer/tables/Schema.h"

#include "model/tables/levels/GameObjectType.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace rollgrave::packer {
namespace {

using Read = Column::Read;
constexpr bool REQUIRED = true;

// Writes nothing, but having the column in the schema lets a table carry notes for its authors.
Read asNote() {
    return [](const Cell&, Design&, Value&) {};
}

// The reader keeps only the pointer, so the key has to outlive it, as a string literal does. The
// same holds for the other factories.
Read asText(const char* key) {
    return [key](const Cell& cell, Design&, Value& row) { row.set(key, cell.text); };
}

Read asWhole(const char* key) {
    return [key](const Cell& cell, Design&, Value& row) { row.set(key, cell.whole()); };
}

Read asDecimal(const char* key) {
    return [key](const Cell& cell, Design&, Value& row) { row.set(key, parseNumber(cell.place, cell.text)); };
}

Read asSeconds(const char* key) {
    return [key](const Cell& cell, Design&, Value& row) { row.set(key, cell.seconds()); };
}

// A cell with one number fills both fields with it.
Read asRange(const char* firstKey, const char* lastKey) {
    return [=](const Cell& cell, Design&, Value& row) {
        row.set(firstKey, cell.range().first).set(lastKey, cell.range().second);
    };
}

// The cell is compared with the text of a choice, but the choice itself is stored. For the choices
// 1 and 2, "1" writes the number 1 and "01" is refused.
Read asOneOf(const char* key, std::vector<Value> choices) {
    return [key, choices = std::move(choices)](const Cell& cell, Design&, Value& row) {
        std::vector<std::string> texts;
        for (const Value& choice : choices) {
            if (texts.emplace_back(choice.toText()) == cell.text) {
                row.set(key, choice);
                return;
            }
        }
        fail(cell.place, "'{}' is none of {}", cell.text, fmt::join(texts, ", "));
    };
}

// The cell holds a name and the row gets the id behind it, so the packed data does not depend on
// the spelling of names.
Read asNameIn(const char* table, const char* key) {
    return [=](const Cell& cell, Design& design, Value& row) { row.set(key, design.named(table, cell)); };
}

// Unlike asNameIn, this expects the id itself and only checks that the table has it.
Read asIdIn(const char* table, const char* key) {
    return [=](const Cell& cell, Design& design, Value& row) { row.set(key, design.existing(table, cell)); };
}

Read asGoods(const char* itemKey, const char* countKey) {
    return [=](const Cell& cell, Design& design, Value& row) {
        const Design::Goods goods = design.goods(cell);
        row.set(itemKey, goods.item).set(countKey, goods.count);
    };
}

// Stores the id of a drop. A cell that lists entries adds that drop to the design first.
Read asReward(const char* key) {
    return [key](const Cell& cell, Design& design, Value& row) { row.set(key, design.reward(cell)); };
}

// The row being read is itself the drop, so the entries go straight into it and no further drop is
// made.
void readDropEntries(const Cell& cell, Design& design, Value& row) {
    design.readEntries(cell, row);
}

void readShopPrice(const Cell& cell, Design& design, Value& row) {
    const Design::Goods price = design.goods(cell);
    // The price is a list with a single entry, an object of item id and count.
    row.edit("it_in").push(Value::object({{"id", price.item}, {"cnt", price.count}}));
}

void readPriceSlot(const Cell& cell, Design& design, Value& row) {
    // Borrowed for its check of the cell. The number it stores is replaced at once, so that "2"
    // ends up as "boost:item2".
    asOneOf("data", {1, 2, 3})(cell, design, row);
    row.set("data", "boost:item" + cell.text);
}

// Shared by abilities and boss spawns. An unknown id is refused, and so are two kinds that the
// model knows.
void checkObjectKind(const Cell& cell) {
    const auto kind = model::gameObjectTypeById(cell.whole());
    if (!kind || kind == model::GameObjectType::EMPTY || kind == model::GameObjectType::TICKET_INGAME_MOVABLE) {
        fail(cell.place, "{} is no kind of object that can be placed", cell.text);
    }
}

void readAbilityObject(const Cell& cell, Design&, Value& row) {
    const bool hasCount = cell.text.find(':') != std::string::npos;
    const std::vector<Cell> fields = cell.pieces(':', hasCount ? 2 : 1, "kind:count");
    checkObjectKind(fields[0]);
    // With a count, both halves are rebuilt from their numbers, which also checks the count and
    // turns "3 : 2" into "3:2".
    row.set("obj_id", hasCount ? fmt::format("{}:{}", fields[0].whole(), fields[1].whole()) : cell.text);
}

// Bands are separated by semicolons, and a band lists its spawns after the equals sign. "50 =
// 3:20:1:2" files the text "3:20:1:2" in the list under 50. Two bands with the same percentage
// share one list.
void readSpawnBands(const Cell& cell, Design&, Value& row) {
    for (const Cell& band : cell.pieces(';')) {
        const std::vector<Cell> sides = band.pieces('=', 2, "per cent = spawns");
        for (const Cell& spawn : sides[1].pieces(' ')) {
            const std::vector<Cell> fields = spawn.pieces(':', 4, "kind:chance:least:most");
            checkObjectKind(fields[0]);
            // Reading the fields as numbers also proves that they are numbers, so the spawn can be
            // stored as it was written.
            if (fields[1].whole() == 0 || fields[2].whole() > fields[3].whole()) {
                fail(cell.place, "'{}' needs a chance, and its least count before its most", spawn.text);
            }
            row.edit("zmb").edit(sides[0].whole()).push(spawn.text);
        }
    }
}

void readOfferLevels(const Cell& cell, Design&, Value& row) {
    // Positions start at 1, so "5-7" becomes 1: 5, 2: 6 and 3: 7.
    int position = 1;
    for (const int level : cell.levels()) {
        row.edit("lid").set(position++, level);
    }
}

void readOfferDeadlines(const Cell& cell, Design&, Value& row) {
    for (const Cell& time : cell.pieces(' ')) {
        // "4h 2d" gives 14400 and 172800, in the order written.
        row.edit("r_time").push(time.seconds());
    }
}

// A day is numbered by its position among the rewards, starting at 1. Empty pieces are dropped
// before counting, so a trailing semicolon adds no day, and "d" ends as the number of days.
void readMarathonDays(const Cell& cell, Design& design, Value& row) {
    int day = 0;
    for (const Cell& reward : cell.pieces(';')) {
        row.edit("days").set(++day, Value::object({{"rwrd", design.reward(reward)}}));
    }
    row.set("d", day);
}

// "10 = 5 Ticket; 20 = 9 Ticket" writes st_1 and st_2 as 10 and 20, with drop_1 and drop_2 holding
// the ids of the rewards. The counter goes up in the first line of a step and is reused in the
// second.
void readStarSteps(const Cell& cell, Design& design, Value& row) {
    int step = 0;
    for (const Cell& entry : cell.pieces(';')) {
        const std::vector<Cell> sides = entry.pieces('=', 2, "stars = reward");
        row.set(fmt::format("st_{}", ++step), sides[0].whole());
        row.set(fmt::format("drop_{}", step), design.reward(sides[1]));
    }
}

void readLevelSet(const Cell& cell, Design&, Value& row) {
    row.set("levels", Value::arrayOf(cell.levels()));
}

void readTutorCard(const Cell& cell, Design&, Value& row) {
    row.set("text_key", fmt::format("tutor_{}_text", cell.text));
    // Works only because "boost" stands before "card" in the schema. A card with a boost gets no
    // title or image of its own.
    if (!row.has("boost")) {
        row.set("title_key", fmt::format("tutor_{}_title", cell.text));
        row.set("img", fmt::format("img/tutor/{}.png", cell.text));
    }
}

void readSettingValue(const Cell& cell, Design& design, Value& row) {
    // The key decides how the value is read, so the "key" column has to come before "value" in the
    // schema.
    const std::string key = row["key"].toText();
    Value& value = row.edit("value");
    int number = 0;
    // Gives numbered pairs: "5 Ticket, 2 Key" fills item1 and cnt1, then item2 and cnt2.
    if (key == "StartUserItems") {
        for (const Cell& entry : cell.pieces(',')) {
            const Design::Goods goods = design.goods(entry);
            value.set(fmt::format("item{}", ++number), goods.item);
            value.set(fmt::format("cnt{}", number), goods.count);
        }
    } else if (key == "balls") {
        for (const Cell& ball : cell.pieces(' ')) {
            value.set(fmt::format("item{}", ++number), design.named("items", ball));
        }
    } else if (key == "ad_source") {
        for (const Cell& partner : cell.pieces(' ')) {
            value.set(fmt::format("ad_source{}", ++number), partner.text);
        }
    } else if (key == "rate_us_window" || key == "rewards_disable_interstitial") {
        // Ranges are written out, so "3-5" is stored as the list 3, 4, 5.
        value = Value::arrayOf(cell.levels());
    } else {
        // The first character decides for the remaining settings. "30m" starts with a digit and
        // becomes 1800, while other text is kept as it is. A text that starts with a digit must
        // therefore be a valid time.
        value = toNumber(cell.text.substr(0, 1)) ? Value(cell.seconds()) : Value(cell.text);
    }
}

// The field "id" is also the key under which a row is filed, so two rows of a table cannot share
// it.
Column idColumn() {
    return {"id", asWhole("id"), REQUIRED};
}

// Items come first because drops, shop and bank name them. Drops precede the bank and adverts,
// whose rewards refer to them, and "rules" and "level_lose" follow the tables they point into.
std::vector<Schema> tradeSchemas() {
    return {
        {"items",
         {idColumn(),
          {"name", asText("#id"), REQUIRED},
          {"type", asText("type"), REQUIRED},
          {"value", asWhole("val")},
          {"strength", asWhole("val_ten")},
          {"level", asWhole("level")}}},
        {"drops",
         {{"name", asText("#id"), REQUIRED},
          {"roll", asOneOf("condition", {"AND", "OR"}), REQUIRED},
          {"entries", readDropEntries, REQUIRED}}},
        {"shop",
         {idColumn(),
          {"name", asText("#id"), REQUIRED},
          {"goods", asGoods("item", "cnt"), REQUIRED},
          {"price", readShopPrice, REQUIRED}}},
        {"bank",
         {idColumn(),
          {"tier", asWhole("tier"), REQUIRED},
          {"price", asDecimal("soc_val"), REQUIRED},
          {"was", asDecimal("old_value")},
          {"sale", asWhole("sale")},
          {"weight", asWhole("weight"), REQUIRED},
          {"goods", asGoods("item", "val")},
          {"bonus", asWhole("bonus_val")},
          {"show", asWhole("show")},
          {"best", asOneOf("best", {1, 2})},
          {"days", asWhole("days")},
          {"icon", asText("icon"), REQUIRED},
          {"reward", asReward("drop")}}},
        {"rules",
         {{"item", asNameIn("items", "boost"), REQUIRED},
          {"slot", readPriceSlot, REQUIRED},
          {"shop", asNameIn("shop", "shop")},
          {"bank", asIdIn("bank", "bank")}}},
        {"adverts",
         {idColumn(),
          {"note", asNote()},
          {"daily", asWhole("cnt"), REQUIRED},
          {"level", asWhole("slevel"), REQUIRED},
          {"value", asWhole("intst_pause")},
          {"price", asGoods("price_item", "price_item_cnt")},
          {"reward", asReward("drop")},
          {"quiet", asWhole("time_past_from_reward")},
          {"spared", asWhole("min_weight")},
          {"report", asOneOf("af_ad_watched", {0, 1})}}},
        {"ball_groups", {idColumn(), {"price", asGoods("it", "cnt"), REQUIRED}, {"radius", asWhole("size"), REQUIRED}}},
        {"level_lose",
         {{"left", asOneOf("pos1", {0, 1})},
          {"right", asOneOf("pos2", {0, 1})},
          {"payer", asOneOf("payer", {0, 1})},
          {"advert", asIdIn("adverts", "adv")},
          {"ready", asOneOf("ad_available", {0, 1})},
          {"shop", asNameIn("shop", "shop")},
          {"bank", asIdIn("bank", "bank")}}},
    };
}

// Bosses stand before the areas that refer to them. The two level sets have no id, since their
// levels become the keys.
std::vector<Schema> mapSchemas() {
    return {
        {"bosses",
         {idColumn(),
          {"level", asWhole("boss_level"), REQUIRED},
          {"type", asOneOf("type", {1, 2, 3}), REQUIRED},
          {"armature", asText("anim"), REQUIRED},
          {"lives", asWhole("lifes"), REQUIRED},
          {"param", asWhole("param")},
          {"calls", asRange("zcnt_min", "zcnt_max"), REQUIRED},
          {"spawns", readSpawnBands, REQUIRED}}},
        {"areas",
         {idColumn(),
          {"levels", asRange("slevel", "elevel"), REQUIRED},
          {"enabled", asOneOf("enabled", {0, 1}), REQUIRED},
          {"boss", asIdIn("bosses", "boss")},
          {"reward", asReward("drop")}}},
        {"bonus_levels", {idColumn(), {"after", asWhole("level_past"), REQUIRED}}},
        {"key_levels", {{"levels", readLevelSet, REQUIRED}}, Schema::Layout::LevelSet},
        {"ability_levels", {{"levels", readLevelSet, REQUIRED}}, Schema::Layout::LevelSet},
        {"abilities",
         {idColumn(),
          {"note", asNote()},
          {"type", asOneOf("type", {1, 2, 3}), REQUIRED},
          {"count", asWhole("count")},
          {"object", readAbilityObject},
          {"boost", asNameIn("items", "boost")}}},
        {"tutors",
         {{"level", asWhole("level"), REQUIRED},
          {"move", asWhole("move"), REQUIRED},
          {"boost", asNameIn("items", "boost")},
          {"card", readTutorCard, REQUIRED}}},
    };
}

// In "tank_prizes" the level is written as "id", so a level can have only one prize row. The same
// holds for the two ids of "daily_chests".
std::vector<Schema> rewardSchemas() {
    return {
        {"actions",
         {idColumn(),
          {"type", asOneOf("type", {"dr", "ga", "sk", "lt"}), REQUIRED},
          {"level", asWhole("slevel"), REQUIRED},
          {"duration", asSeconds("duration")},
          {"bank", asIdIn("bank", "pos")},
          {"after", asSeconds("reg_tm")},
          {"open", asSeconds("time")},
          {"energy", asWhole("energy_for_level")},
          {"levels", readOfferLevels},
          {"deadlines", readOfferDeadlines},
          {"reward", asReward("rwrd")},
          {"days", readMarathonDays}}},
        {"stars_event", {idColumn(), {"steps", readStarSteps, REQUIRED}}},
        {"tank_prizes",
         {{"level", asWhole("id"), REQUIRED},
          {"colour", asOneOf("colour", {1, 2, 3, 4}), REQUIRED},
          {"reward", asReward("drop"), REQUIRED}}},
        {"daily_chests",
         {{"id", asOneOf("id", {1, 2}), REQUIRED},
          {"level", asWhole("slevel"), REQUIRED},
          {"wait", asSeconds("time"), REQUIRED},
          {"price", asGoods("price_item", "price_item_cnt"), REQUIRED},
          {"reward", asReward("drop"), REQUIRED}}},
        {"sett", {{"key", asText("key"), REQUIRED}, {"value", readSettingValue, REQUIRED}}, Schema::Layout::Settings},
    };
}

} // namespace

std::vector<Schema> allSchemas() {
    std::vector<Schema> schemas;
    // The trade tables lead, because both other groups look up items or drops, and offers also
    // refer to the bank.
    for (const std::vector<Schema>& group : {tradeSchemas(), mapSchemas(), rewardSchemas()}) {
        schemas.insert(schemas.end(), group.begin(), group.end());
    }
    return schemas;
}

} // namespace rollgrave::packer
