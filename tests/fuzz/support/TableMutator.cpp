#include "support/TableMutator.h"

#include "engine/base/Amf3.h"
#include "gameplay/level/FieldGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace rollgrave::fuzz {
namespace {

/// Texts that a table may hold where a player expects words: blank to the eye, or unprintable.
constexpr std::array<std::string_view, 6> HOSTILE_TEXTS = {
    "", " ", "\xC2\xA0", "\xE2\x80\x8B\xE2\x80\x8B", "\x01\x07\x1B", "%1$s{0}@2 |",
};

/// The deepest that a change reaches below a row: the members of a list inside a field of a row inside a table.
constexpr int DEPTH_BELOW_ROW = 3;
/// Attempts at a change before the input is left as it is.
constexpr int ATTEMPTS = 8;
/// At most so many changes at once, so that a mutant stays near its parent: libFuzzer stacks a few calls besides.
constexpr int MOST_CHANGES = 2;
/// Repeats when the room is not known: some thousands of a short row stay within a few hundred kilobytes.
constexpr int MOST_REPEATS_AS_POWER = 12;
/// Of the room, what repeats fill: an estimate from one copy's bytes, which a little more than this may overrun.
constexpr double ROOM_FILLED = 0.9;

bool isInteger(double number) {
    return std::isfinite(number) && number == std::floor(number) && std::abs(number) < 0x1p62;
}

Value numberValue(double number) {
    return isInteger(number) ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

std::int64_t largestKey(const Value& table) {
    std::int64_t largest = 0;
    for (const std::string& key : table.keys()) {
        largest = std::max(largest, Value(key).toInt64());
    }
    return largest;
}

/// The paths to the numbers, or else the texts, of `value`, at most `depth` steps below it.
void collectLeaves(const Value& value, bool numbers, int depth, std::vector<std::string>& path,
                   std::vector<std::vector<std::string>>& paths) {
    if (numbers ? value.isNumber() : value.isText()) {
        paths.push_back(path);
        return;
    }
    if (!value.isContainer() || depth == 0) {
        return;
    }
    for (const std::string& key : value.keys()) {
        path.push_back(key);
        collectLeaves(value[key], numbers, depth - 1, path, paths);
        path.pop_back();
    }
}

} // namespace

std::string TableMutator::pickKey(const Value& container) {
    const std::vector<std::string> keys = container.keys();
    return keys[static_cast<std::size_t>(random_.integer(0, static_cast<int>(keys.size()) - 1))];
}

Value* TableMutator::pickContainer(Value& top, int depth) {
    Value* container = &top;
    for (int step = 0; step < depth; ++step) {
        if (container->empty() || random_.integer(0, depth) == 0) {
            break;
        }
        Value& member = container->edit(pickKey(*container));
        if (!member.isContainer() || member.empty()) {
            break;
        }
        container = &member;
    }
    return container;
}

Value* TableMutator::pickLeaf(Value& table, bool number) {
    Value& row = table.isContainer() && !table.empty() ? table.edit(pickKey(table)) : table;
    std::vector<std::vector<std::string>> paths;
    std::vector<std::string> path;
    collectLeaves(row, number, DEPTH_BELOW_ROW, path, paths);
    if (paths.empty()) {
        return nullptr;
    }
    Value* leaf = &row;
    for (const std::string& key :
         paths[static_cast<std::size_t>(random_.integer(0, static_cast<int>(paths.size()) - 1))]) {
        leaf = &leaf->edit(key);
    }
    return leaf;
}

bool TableMutator::changeNumber(Value& number) {
    const double value = number.toNumber();
    switch (random_.integer(0, 8)) {
    case 0: number = numberValue(-value); break;
    case 1: number = numberValue(0); break;
    case 2: number = numberValue(value + (random_.integer(0, 1) ? 1 : -1)); break;
    case 3: number = numberValue(value * std::array{2.0, 10.0, 1000.0, 1e6}[random_.integer(0, 3)]); break;
    case 4: number = numberValue(value / 2); break;
    case 5: number = numberValue(std::array{0x1p31, 0x1p53 + 2, -0x1p31, 1e300}[random_.integer(0, 3)]); break;
    case 6: number = Value(value + 0.5); break;
    case 7:
        // A number as text, which a loose reader may still take.
        number = Value(numberValue(value).toText());
        break;
    default: number = Value(std::nan("")); break;
    }
    return true;
}

std::size_t TableMutator::repeats(std::size_t bytes) {
    const std::size_t few = std::size_t{1} << random_.integer(0, MOST_REPEATS_AS_POWER);
    if (room_ == 0 || random_.integer(0, 1) == 0) {
        return few;
    }
    return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(room_) * ROOM_FILLED) /
                                        std::max<std::size_t>(bytes, 1));
}

bool TableMutator::repeatRow(Value& table) {
    if (!table.isContainer() || table.empty()) {
        return false;
    }
    const Value row = table[pickKey(table)];
    const std::int64_t first = largestKey(table) + 1;
    // Each copy takes its own key as well, of some bytes.
    const std::size_t copies = repeats(encodeAmf3(row).size() + 6);
    for (std::size_t copy = 0; copy < copies; ++copy) {
        Value repeated = row;
        const auto id = first + static_cast<std::int64_t>(copy);
        if (repeated.isObject() && repeated.has("id")) {
            repeated.set("id", id);
        }
        table.set(id, std::move(repeated));
    }
    return true;
}

bool TableMutator::repeatLevelRows(Value& table) {
    Value& level = table.has("d") || table.empty() ? table : table.edit(pickKey(table));
    if (!level.isObject() || !level["d"][0].isArray() || !level["d"][1].isArray()) {
        return false;
    }
    Value& kinds = level.edit("d").edit(0);
    Value& counts = level.edit("d").edit(1);
    const auto width = static_cast<std::size_t>(gameplay::GAME_WIDTH);
    const std::size_t rows = std::min(kinds.length(), counts.length()) / width;
    if (rows == 0) {
        return false;
    }
    // One row, or a run of them up to all.
    const auto first = static_cast<std::size_t>(random_.integer(0, static_cast<int>(rows) - 1));
    const std::size_t run =
        random_.integer(0, 1) == 0 ? 1 : static_cast<std::size_t>(random_.integer(1, static_cast<int>(rows - first)));
    const std::size_t from = first * width;
    const std::size_t cells = run * width;
    Value sample = Value::array();
    for (std::size_t cell = from; cell < from + cells; ++cell) {
        sample.push(kinds[cell]);
        sample.push(counts[cell]);
    }
    const std::size_t copies = repeats(encodeAmf3(sample).size());
    for (std::size_t copy = 0; copy < copies; ++copy) {
        for (std::size_t cell = from; cell < from + cells; ++cell) {
            kinds.push(Value(kinds[cell]));
            counts.push(Value(counts[cell]));
        }
    }
    return true;
}

bool TableMutator::mutate(Value& top) {
    if (!top.isContainer() || top.empty()) {
        return false;
    }
    const std::string tableKey = pickKey(top);
    Value& table = top.edit(tableKey);
    Value* container = table.isContainer() && !table.empty() ? &table : &top;
    // A change of a number is nearly as likely as all the changes of shape together, so that a small table's counts
    // and prices are changed about as often as a large one's rows are dropped.
    switch (random_.integer(0, 14)) {
    case 0: // a table
        return top.erase(tableKey);
    case 1: // a row
        return container->erase(pickKey(*container));
    case 2: { // a field, at some depth
        Value* holder = pickContainer(*container, DEPTH_BELOW_ROW);
        return !holder->empty() && holder->erase(pickKey(*holder));
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: { // a number of one row
        Value* number = pickLeaf(*container, true);
        return number && changeNumber(*number);
    }
    case 9: { // a text of one row
        Value* text = pickLeaf(*container, false);
        if (!text) {
            return false;
        }
        const std::size_t length = text->toText().size();
        *text = random_.integer(0, 3) == 0 ? Value(std::string(length << random_.integer(1, 10), 'W'))
                                           : Value(HOSTILE_TEXTS[random_.integer(0, HOSTILE_TEXTS.size() - 1)]);
        return true;
    }
    case 10: { // a field of one row swapped with, or copied from, the same field of another
        if (container == &top || container->size() < 2) {
            return false;
        }
        Value& one = container->edit(pickKey(*container));
        Value& other = container->edit(pickKey(*container));
        if (!one.isObject() || !other.isObject() || one.empty() || &one == &other) {
            return false;
        }
        const std::string field = pickKey(one);
        if (random_.integer(0, 1) == 0 && other.has(field)) {
            std::swap(one.edit(field), other.edit(field));
        } else {
            other.set(field, one[field]);
        }
        return true;
    }
    case 11: { // a reference turned to a row of another table
        Value* holder = pickContainer(*container, DEPTH_BELOW_ROW);
        const Value& elsewhere = top[pickKey(top)];
        if (holder->empty() || !elsewhere.isContainer() || elsewhere.empty()) {
            return false;
        }
        Value& leaf = holder->edit(pickKey(*holder));
        if (!leaf.isNumber()) {
            return false;
        }
        leaf = Value(pickKey(elsewhere)).toInt64();
        return true;
    }
    case 12: // as large as the reader allows
        return repeatRow(*container);
    case 13: // a level as long as the reader allows
        return repeatLevelRows(top.has("d") ? top : *container);
    default: // a row that a table does not expect, or a table in place of a value
        container->set(largestKey(*container) + 1, container == &top ? Value::object() : Value(1));
        return true;
    }
}

std::size_t TableMutator::mutateAmf3(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    std::optional<Value> table = tryDecodeAmf3(ByteView(data, size));
    if (!table || !table->isContainer()) {
        return 0;
    }
    TableMutator mutator(seed, maxSize > size ? maxSize - size : 0);
    const std::size_t room = mutator.room_;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const Random chosen = mutator.random_;
        // The same changes again with half the room, while they make more than fits or than the decoder takes for
        // the bytes, as short rows of many values do.
        for (mutator.room_ = room;; mutator.room_ /= 2) {
            mutator.random_ = chosen;
            Value mutant = *table;
            const int changes = mutator.random_.integer(1, MOST_CHANGES);
            int made = 0;
            for (int change = 0; change < changes; ++change) {
                made += mutator.mutate(mutant) ? 1 : 0;
            }
            if (made == 0) {
                break;
            }
            const Bytes bytes = encodeAmf3(mutant);
            if (bytes.size() <= maxSize && tryDecodeAmf3(bytes)) {
                std::memcpy(data, bytes.data(), bytes.size());
                return bytes.size();
            }
            if (bytes.size() <= size || mutator.room_ == 0) {
                break;
            }
        }
    }
    return 0;
}

} // namespace rollgrave::fuzz
