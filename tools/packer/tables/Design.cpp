/*
 * Builds up the design tables and resolves the references between them. Rows enter through addRow,
 * which records their place for later messages. Cells that name something are looked up in the
 * rows added so far, and reward() may itself add a row to "drops", so reading a cell of another
 * table can make that table grow.
 */
#include "packer/tables/Design.h"

namespace rollgrave::packer {

Place Design::placeOf(const std::string& table, const std::string& key) const {
    const auto found = places_.find({table, key});
    // A row without a recorded place falls back to the file of its table.
    return found != places_.end() ? found->second : Place{fileOf(table)};
}

void Design::addRow(const std::string& table, const std::string& key, Value row, const Place& place) {
    if (data_[table].has(key)) {
        fail(place, "'{}' is already given at {}", key, placeOf(table, key).toString());
    }
    if (const std::string name = row["#id"].textOr(); findNamed(table, name)) {
        fail(place, "the name '{}' is already taken", name);
    }
    // Both checks come first, so a refused row leaves the data and the places untouched.
    data_.edit(table).set(key, std::move(row));
    places_[{table, key}] = place;
}

std::optional<int> Design::findNamed(std::string_view table, std::string_view name) const {
    for (const auto& [key, row] : data_[table]) {
        if (row["#id"] == Value(name)) {
            return Value(key).toInt();
        }
    }
    return std::nullopt;
}

int Design::named(std::string_view table, const Cell& name) const {
    const std::optional<int> id = findNamed(table, name.text);
    if (!id) {
        fail(name.place, "'{}' is not in {}", name.text, fileOf(table));
    }
    return *id;
}

int Design::existing(std::string_view table, const Cell& id) const {
    if (!data_[table].has(id.whole())) {
        fail(id.place, "{} is not in {}", id.text, fileOf(table));
    }
    return id.whole();
}

Design::Goods Design::goods(const Cell& cell) const {
    // Exactly two words are accepted, so an item can only be named here if its name has no space.
    const std::vector<Cell> words = cell.pieces(' ', 2, "count item");
    if (words[0].whole() == 0) {
        fail(cell.place, "'{}' has no count", cell.text);
    }
    return {named("items", words[1]), words[0].whole()};
}

void Design::readEntries(const Cell& cell, Value& drop) const {
    for (Cell entry : cell.pieces(',')) {
        double percent = 100;
        // For "one_boost 50%" the chance is 50 and the entry shrinks to "one_boost". Without a
        // percentage, as in "5 Ticket", the chance stays 100.
        if (const std::string last = entry.pieces(' ').back().text; last.ends_with('%')) {
            percent = parseNumber(cell.place, last.substr(0, last.size() - 1));
            entry.text = std::string(trim(entry.text.substr(0, entry.text.size() - last.size())));
        }
        if (percent <= 0 || percent > 100) {
            fail(cell.place, "a chance lies above 0 and up to 100 per cent");
        }
        // Only drops written further up can be named, which also rules out cycles.
        if (entry.text.find(' ') == std::string::npos) {
            drop.edit("it").push(fmt::format("drops:{}", named("drops", entry)));
            drop.edit("cnt").push(1);
        } else {
            const Goods given = goods(entry);
            drop.edit("it").push(fmt::format("items:{}", given.item));
            drop.edit("cnt").push(given.count);
        }
        // The three lists grow together, so one index finds the item, count and chance of the same
        // entry.
        drop.edit("prc").push(percent);
    }
    if (!drop.has("it")) {
        fail(cell.place, "a reward needs an entry");
    }
}

int Design::reward(const Cell& cell) {
    // A single word names an existing drop. Anything with a space, even "one_boost 50%", becomes a
    // new drop.
    if (cell.text.find(' ') == std::string::npos) {
        return named("drops", cell);
    }
    Value drop = Value::object({{"condition", "AND"}});
    readEntries(cell, drop);
    // Rows of "drops" have no id column and are numbered by the same rule when filed, so the keys
    // run on from 1 without a clash.
    const int id = static_cast<int>(data_["drops"].size()) + 1;
    addRow("drops", std::to_string(id), std::move(drop), cell.place);
    return id;
}

} // namespace rollgrave::packer
