#include "editor/levels/LevelTable.h"

#include "core/Game.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "gameplay/level/LevelRules.h"
#include "model/tables/levels/LevelIds.h"
#include "model/user/progress/UserLevel.h"

namespace rollgrave::editor::LevelTable {

using gameplay::LevelRecord;

namespace {

/// Far beyond any playable level; it keeps a slip of the finger from asking for millions of cells.
constexpr int MOST_ROWS = 200;
constexpr std::string_view CLIPBOARD_PREFIX = "rollgrave/object:";

core::LevelRecords& table() {
    return core::Game::levels();
}

} // namespace

std::optional<LevelRecord> find(int id) try { return LevelRecord::read(table().get(id)); } catch (const FormatError&) {
    return std::nullopt;
}

void update(int id, const LevelRecord& level) {
    Value record = table().get(id);
    record.merge(level.toValue());
    table().set(id, record);
}

void replace(int id, const LevelRecord& level) {
    table().set(id, level.toValue());
}

void remove(int id) {
    for (; model::LevelIds::isCommon(id) && !table().get(id + 1).isNone(); ++id) {
        table().set(id, table().get(id + 1));
    }
}

void apply(int id, int balls, int rows, std::string_view stars) {
    const auto old = find(id);
    if (!old) {
        return;
    }
    LevelRecord resized(std::clamp(rows, 1, MOST_ROWS), balls);
    for (int y = 0; y < std::min(old->rows(), resized.rows()); ++y) {
        for (int x = 0; x < gameplay::GAME_WIDTH; ++x) {
            resized.set({x, y}, old->at({x, y}));
        }
    }
    update(id, resized);

    Value scores = Value::array();
    for (const std::string& score : split(stars, " ")) {
        scores.push(Value(score).toInt());
    }
    Value record = table().get(id);
    record.set("stars", scores);
    table().set(id, record);
}

std::string starsText(int id) {
    const Value record = table().get(id);
    const Value stars =
        record["stars"].isArray() ? record["stars"] : Value::arrayOf(model::UserLevel::generateStarScores(record));
    return replaceAll(stars.toText(), ",", " ");
}

std::string toClipboardText(const LevelRecord& level) {
    return std::string(CLIPBOARD_PREFIX) + toJson(level.toValue());
}

std::optional<LevelRecord> fromClipboardText(std::string_view text) {
    if (!text.starts_with(CLIPBOARD_PREFIX)) {
        return std::nullopt;
    }
    const LevelRecord level = LevelRecord::read(parseJson(text.substr(CLIPBOARD_PREFIX.size())));
    if (level.rows() > MOST_ROWS) {
        throw FormatError("the level has too many rows");
    }
    if (const auto misfits = gameplay::findMisfits(level); !misfits.empty()) {
        throw FormatError(misfits.front().message);
    }
    return level;
}

} // namespace rollgrave::editor::LevelTable
