/*
 * Checks the level compiler on small drawings and then the levels that ship with the game. A
 * drawing is compiled against a tiny design and read back through LevelRecord, and faulty drawings
 * must fail with the place of the fault. The shipped file is scanned for the first level of every
 * object kind, which is compared with the level of the card that belongs to the kind.
 */
#include "packer/levels/Levels.h"

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/ObjectKinds.h"
#include "host/headless/HeadlessHost.h"
#include "packer/core/Files.h"

#include <gmock/gmock.h>

namespace rollgrave::test {
namespace {

using gameplay::LevelRecord;

/// Compiles a file against a design that names level 1, and whatever `moreTables` adds.
Value compileLevelFile(const std::string& text, const std::string& moreTables = {}) {
    // `moreTables` is pasted in before the closing brace, so it must be empty or begin with a
    // comma. The area runs to level 9 but has enabled 0, and only its first level counts as named:
    // a case below has level 2 refused.
    const Value design = parseJson(R"({"areas": [{"slevel": 1, "elevel": 9, "enabled": 0}])" + moreTables + "}");
    return packer::compileLevels(packer::readOutline("a.levels", text), design);
}

std::map<int, LevelRecord> shippedLevels() {
    // Needs the packed levels in the application folder; value() throws when the file is absent.
    const std::string bytes = packer::readFile(host::HeadlessHost().applicationFolder() + "/swf/levels.amf").value();
    const Value packed = decodeAmf3(Bytes(bytes.begin(), bytes.end()));
    std::map<int, LevelRecord> levels;
    for (const auto& [id, record] : packed) {
        levels.emplace(Value(id).toInt(), LevelRecord::read(record));
    }
    return levels;
}

TEST(LevelDrawings, BecomeRecordsWithLargeObjectsAtTheirAnchors) {
    // life multiplies the counts: 3 becomes 7.5 and is rounded to 8, "o=4" gives 10, and "==2",
    // which sets the sign "=" to 2, gives 5.
    const Value packed = compileLevelFile("level 1 \"A name\" balls=30 life=2.5 o=4 ==2 stars=200,500\n"
                                          "  3o=+#..WWWW\n"
                                          "  BB..uu.....\n"
                                          "  BB.........\n")[1];
    const LevelRecord level = LevelRecord::read(packed);
    std::vector<std::array<int, 4>> objects;
    // anchors() gives one cell for each object, however many cells it covers. WWWW is therefore
    // two objects, at columns 7 and 9, and the square of four B is one, at its upper left cell.
    for (const gameplay::Cell cell : level.anchors()) {
        objects.push_back({cell.x, cell.y, level.at(cell).kind, level.at(cell).count});
    }
    const std::vector<std::array<int, 4>> expected{{0, 0, 1, 8},   {1, 0, 18, 10}, {2, 0, 15, 5},
                                                   {3, 0, 7, 2},   {4, 0, 13, 0},  {7, 0, 21, 10},
                                                   {9, 0, 21, 10}, {0, 1, 23, 20}, {4, 1, 102, 150}};
    EXPECT_EQ(objects, expected);
    // The record has eleven rows although only three are drawn.
    EXPECT_EQ(level.rows(), 11);
    EXPECT_EQ(level.balls(), 30);
    // Only two scores are given; the record puts a 10 in front of them as the first.
    EXPECT_EQ(packed["stars"], Value::array({10, 200, 500}));
}

TEST(LevelDrawings, AreRefusedWithThePlaceOfTheFault) {
    const std::string heading = "level 1 \"A\" balls=9 ";
    const std::string zombie = "\n  .....1.....";
    const std::string empty = "\n  ...........";
    // Columns count from 1: of three W from column 9, the first two make an object and the one in
    // column 11 is left without its other half. The missing level 10001 is reported without a
    // place, since the design asks for it and no line of the drawing is at fault.
    const struct {
        std::string text;
        const char* complaint;
        const char* moreTables = "";
    } cases[] = {
        {"level 1 balls=9" + zombie, "a.levels:1: a level starts with"},
        {heading + "lives=2" + zombie, "a.levels:1: unknown option 'lives'"},
        {heading + "life=0" + zombie, "a.levels:1: life must be"},
        {heading + "stars=90,80" + zombie, "a.levels:1: each star takes a higher score"},
        {"level 1 \"A\"" + zombie, "a.levels:1: a level needs a ball"},
        {heading + zombie + "\n  ..........", "a.levels:3: a row is 11 characters"},
        {heading + "\n  ....~......", "a.levels:2: '~' stands for nothing"},
        {heading + "\n  ........WWW", "a.levels:2: 'W' in column 11 must fill 2 x 1"},
        {heading + "\n  BB.........\n  B1.........", "a.levels:2: 'B' in column 1 must fill 2 x 2"},
        {heading + zombie + "\n  H..........", "a.levels:3: 'H' in column 1 must fill 1 x 2"},
        {heading + zombie + "\n  O.........O", "a.levels:3: a level has one exit portal"},
        {heading + "gap=10\n  #.........." + zombie, "a.levels:2: kind 13 never moves"},
        {heading + "gap=7" + zombie + empty + empty + empty + zombie, "a.levels:2: the empty rows below"},
        {heading + "gap=10" + zombie + zombie, "a.levels:1: a bonus level never", R"(, "bonus_levels": [{"id": 1}])"},
        {heading + zombie + "\n" + heading + zombie, "a.levels:3: level 1 is drawn twice"},
        {"level 2 \"B\" balls=9" + zombie, "a.levels:1: level 2 is named by no design table"},
        {heading + zombie, "name level 10001, which is not drawn", R"(, "bosses": [{"boss_level": 10001}])"},
    };
    for (const auto& broken : cases) {
        // The call is wrapped in a lambda so that the matcher itself can catch the exception and
        // check its type and text.
        EXPECT_THAT([&] { compileLevelFile(broken.text, broken.moreTables); },
                    testing::ThrowsMessage<packer::SourceError>(testing::HasSubstr(broken.complaint)));
    }
}

TEST(ShippedLevels, UseEveryKindAndNoneBeforeItsCard) {
    constexpr int FIRST_OFFER_LEVEL = 30001;
    constexpr int OFFER_OPENS_AT = 20;
    std::map<int, int> firstLevelOfKind;
    for (const auto& [id, level] : shippedLevels()) {
        for (const gameplay::Cell cell : level.anchors()) {
            // try_emplace adds the level only for a kind not met before and otherwise returns the
            // entry that is there; min then lowers it. Levels from 30001 on count as level 20, so
            // a kind first met at level 27 and again in level 30001 ends up at 20.
            int& first = firstLevelOfKind.try_emplace(level.at(cell).kind, id).first->second;
            first = std::min(first, id >= FIRST_OFFER_LEVEL ? OFFER_OPENS_AT : id);
        }
    }
    for (const gameplay::ObjectKind& kind : gameplay::ObjectKinds::all()) {
        // Works both ways: a kind with a role must occur in some level, and a kind whose role is
        // Nothing must occur in none.
        EXPECT_EQ(firstLevelOfKind.contains(kind.id()), kind.role != gameplay::ObjectKind::Role::Nothing) << kind.id();
    }

    // Maps the level of a card to the kinds it covers. A new card or a moved level has to keep the
    // two in step.
    const std::map<int, std::vector<int>> kindsOfCard{{2, {7}},
                                                      {5, {10, 11}},
                                                      {8, {14, 15, 16}},
                                                      {12, {13}},
                                                      {17, {8, 9}},
                                                      {21, {17}},
                                                      {27, {120, 121}},
                                                      {33, {12}},
                                                      {43, {110, 111, 112, 113, 114, 115, 116, 117}},
                                                      {53, {101, 102, 103}},
                                                      {60, {131}},
                                                      {78, {132}},
                                                      {103, {133}}};
    for (const auto& [cardLevel, kinds] : kindsOfCard) {
        const auto firstLevels = kinds | std::views::transform([&](int kind) { return firstLevelOfKind[kind]; });
        // The earliest of the card's kinds must appear exactly at its level, so none comes sooner,
        // though others may come later. A kind found in no level reads as 0 from the map and fails
        // here as well.
        EXPECT_EQ(std::ranges::min(firstLevels), cardLevel) << kinds.front();
    }
}

} // namespace
} // namespace rollgrave::test
