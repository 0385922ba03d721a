/*
 * Reads the outline of one level into a level record. The constructor takes the id, then the
 * options, then the rows; the rows come last because they need the ball count, gap, life and
 * amounts that the options set. Objects are found by walking a working copy of the rows, in which
 * the cells of each object are blanked once they are read. Faults are thrown with the place of the
 * heading or of the row.
 */
#include "packer/levels/LevelDrawing.h"

#include "engine/base/Numbers.h"
#include "packer/levels/Glyphs.h"
#include "packer/tables/Cell.h"

#include <algorithm>

namespace rollgrave::packer {
namespace {

/// What one zombie scores, so that every win earns a star.
constexpr int FIRST_STAR_SCORE = 10;
constexpr int MAX_LIFE = 999;

int idOf(const Line& heading) {
    if (heading.word(0) != "level" || !heading.word(2).starts_with('"')) {
        fail(heading.place, R"(a level starts with: level ID "its name" balls=N)");
    }
    return Cell{heading.place, heading.word(1)}.whole();
}

} // namespace

LevelDrawing::LevelDrawing(const Line& heading) : heading_(heading), id_(idOf(heading)) {
    // Reading the id has already proved that there are three words; with fewer, subspan(3) would
    // be undefined.
    for (const std::string& word : std::span(heading.words).subspan(3)) {
        readOption(word);
    }
    readRows();
}

void LevelDrawing::readOption(const std::string& word) {
    // Thus "==3" gives the key "=" and the value "3". A word without a sign becomes a key with an
    // empty value.
    const size_t sign = word.find('=', 1); // "=" is a glyph too
    const std::string key = word.substr(0, sign);
    const Cell value{heading_.place, sign == std::string::npos ? "" : word.substr(sign + 1)};
    const Glyph* glyph = key.size() == 1 ? findGlyph(key[0]) : nullptr;
    // A glyph without a count falls through to the unknown option below.
    if (glyph && glyph->count != Glyph::Count::None) {
        amounts_[glyph->character] = value.whole();
    } else if (key == "balls") {
        balls_ = value.whole();
    } else if (key == "life") {
        life_ = parseNumber(value.place, value.text);
        if (life_ <= 0 || life_ > MAX_LIFE) {
            fail(value.place, "life must be above 0 and at most {}", MAX_LIFE);
        }
    } else if (key == "gap") {
        gap_ = value.whole();
    } else if (key == "stars") {
        const std::vector<Cell> scores = value.pieces(',', 2, "TWO,THREE");
        stars_ = {FIRST_STAR_SCORE, scores[0].whole(), scores[1].whole()};
        // Looks for a neighbour that does not rise: 20,50 passes after the fixed 10, but 10,50
        // fails because the first two are equal.
        if (std::ranges::adjacent_find(stars_, std::greater_equal()) != stars_.end()) {
            fail(value.place, "each star takes a higher score than the one before");
        }
    } else {
        fail(value.place, "unknown option '{}'", key);
    }
}

void LevelDrawing::readRows() {
    std::vector<std::string> unread;
    for (const Line& row : heading_.children) {
        if (row.text.size() != gameplay::GAME_WIDTH || !row.children.empty()) {
            fail(row.place, "a row is {} characters, right above the next", gameplay::GAME_WIDTH);
        }
        unread.push_back(row.text);
    }
    const int drawnRows = static_cast<int>(unread.size());
    // The gap adds rows beyond the drawn ones: 20 drawn rows and a gap of 3 ask for 23, or for
    // VISIBLE_LEVEL_ROWS if that is more.
    record_ = gameplay::LevelRecord(std::max(drawnRows + gap_, gameplay::VISIBLE_LEVEL_ROWS), balls_);
    // Going row by row from the top left, the first cell met of a larger object is its anchor.
    for (int y = 0; y < drawnRows; ++y) {
        for (int x = 0; x < gameplay::GAME_WIDTH; ++x) {
            readObject({x, y}, unread);
        }
    }
}

void LevelDrawing::readObject(gameplay::Cell anchor, std::vector<std::string>& unread) {
    const auto characterAt = [&unread](gameplay::Cell cell) -> char& {
        return unread[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)];
    };
    const Glyph* glyph = findGlyph(characterAt(anchor));
    if (!glyph) {
        fail(placeOf(anchor), "'{}' stands for nothing", characterAt(anchor));
    }
    const gameplay::ObjectKind& kind = gameplay::ObjectKinds::of(glyph->type);
    for (const gameplay::Cell cell : gameplay::cellsOf(anchor, kind.width, kind.height)) {
        const bool drawn = cell.x < gameplay::GAME_WIDTH && cell.y < std::ssize(unread);
        // The range check comes first, as characterAt does not check its indices. The exchange
        // tests a cell and blanks it in one go, so that the other three cells of a 2 x 2 object
        // are not taken for anchors of their own later.
        if (!drawn || std::exchange(characterAt(cell), '.') != glyph->character) {
            fail(placeOf(anchor), "'{}' in column {} must fill {} x {} cells", glyph->character, anchor.x + 1,
                 kind.width, kind.height);
        }
    }
    record_.set(anchor, {kind.id(), countOf(*glyph)});
}

int LevelDrawing::countOf(const Glyph& glyph) const {
    const auto own = amounts_.find(glyph.character);
    const int amount = own == amounts_.end() ? glyph.amount : own->second;
    // An amount of 2 at a life of 2.5 gives 5. An amount of 1 at a life of 0.2 would round to 0
    // and is raised to 1.
    return glyph.count == Glyph::Count::Strength ? std::max(1, roundToInt(amount * life_)) : amount;
}

Place LevelDrawing::placeOf(std::optional<gameplay::Cell> cell) const {
    // Row y of the record is child y of the heading; at() throws std::out_of_range for a y past
    // the drawn rows.
    return cell ? heading_.children.at(static_cast<size_t>(cell->y)).place : heading_.place;
}

Value LevelDrawing::toValue() const {
    Value level = record_.toValue();
    if (!stars_.empty()) {
        level.set("stars", Value::arrayOf(stars_));
    }
    return level;
}

} // namespace rollgrave::packer
