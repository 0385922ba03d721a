#include "GrownDesign.h"
#include "app/ports/DataFileChecks.h"
#include "app/ports/DesignLookups.h"
#include "core/data/FileLoader.h"
#include "core/data/LevelRecords.h"
#include "core/ports/DataFilePort.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/field/FieldGrid.h"
#include "gameplay/level/LevelRecord.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <map>
#include <string>
#include <utility>

namespace rollgrave::test {
namespace {

/// The loaded game with the shipped levels and texts.
class ShippedContent final : public GameTest {
public:
    ShippedContent() {
        levels = Value();
        boot();
    }

    void start() { boot(); }
    const std::string& log() const { return host.console(); }

private:
    void TestBody() override {}
};

/// The check of a whole shipped file, as a start runs it over a stored copy and an update over its own.
void checkShippedFile(benchmark::State& state, const std::string& fileName) {
    ShippedContent game;
    const Bytes table = *runtime().applicationFolder().read("swf/" + fileName);
    for (auto _ : state) {
        const std::string problem = app::DataFileChecks::problemInFile(fileName, table);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
        }
    }
    state.counters["bytes"] = static_cast<double>(table.size());
}

/// Each level of the table.
void LevelTableCheck(benchmark::State& state) {
    checkShippedFile(state, std::string(core::FileLoader::LEVELS_FILE));
}
BENCHMARK(LevelTableCheck)->Unit(benchmark::kMillisecond);

/// The design: its tables, its map, and a purchase of each row of its shop, its bank and its daily chests.
void DesignCheck(benchmark::State& state) {
    checkShippedFile(state, std::string(core::FileLoader::DATA_FILE));
}
BENCHMARK(DesignCheck)->Unit(benchmark::kMillisecond);

/// The check of every text of the language with the longest words, against the shipped table of that language.
void LanguageCheck(benchmark::State& state) {
    ShippedContent game;
    const std::string name = "lang_de.amf";
    const Bytes table = *runtime().applicationFolder().read("swf/" + name);
    const Value shipped = decodeAmf3(table);
    for (auto _ : state) {
        const std::string problem = app::DataFileChecks::problemInFile(name, table, shipped);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
        }
    }
    state.counters["texts"] = static_cast<double>(shipped.size());
}
BENCHMARK(LanguageCheck)->Unit(benchmark::kMillisecond);

/// The sizes of the large files below: a design and a level table, and the most of levels that a phone keeps.
constexpr std::size_t LARGE_DESIGN = 4 << 20;
constexpr std::size_t LARGE_LEVEL_TABLE = 4'000'000;
constexpr std::size_t LEVEL_TABLE_CAP = 4 << 20;

Bytes shippedFile(std::string_view name) {
    return *runtime().applicationFolder().read("swf/" + std::string(name));
}

/// The shipped design grown by copies of its shop and bank rows to about `size` bytes.
Bytes largeDesign(std::size_t size) {
    const Value shipped = decodeAmf3(shippedFile(core::FileLoader::DATA_FILE));
    constexpr int SAMPLE_ROWS = 1000;
    const std::size_t rowBytes =
        (encodeAmf3(withMoreRows(shipped, SAMPLE_ROWS)).size() - encodeAmf3(shipped).size()) / SAMPLE_ROWS;
    auto count = static_cast<int>((size - encodeAmf3(shipped).size()) / rowBytes);
    Bytes bytes = encodeAmf3(withMoreRows(shipped, count));
    while (bytes.size() > size) {
        // Later ids take more bytes than the sample's.
        count -= static_cast<int>((bytes.size() - size) / rowBytes) + 1;
        bytes = encodeAmf3(withMoreRows(shipped, count));
    }
    return bytes;
}

/// The shipped levels again under new ids until the table holds `size` bytes.
Bytes largeLevelTable(std::size_t size) {
    const Value shipped = decodeAmf3(shippedFile(core::FileLoader::LEVELS_FILE));
    std::vector<Value> records;
    for (const auto& [id, record] : shipped) {
        records.push_back(record);
    }
    Value table = shipped;
    std::size_t grown = shippedFile(core::FileLoader::LEVELS_FILE).size();
    for (int id = 10'000;; ++id) {
        const Value& record = records[static_cast<std::size_t>(id) % records.size()];
        const std::size_t more = encodeAmf3(record).size() + 8;
        if (grown + more > size) {
            break;
        }
        grown += more;
        table.set(id, record);
    }
    return encodeAmf3(table);
}

/// The shipped level table with one more level: the rows of the first level again and again, `rows` of them.
Value withLevelOfRows(Value table, std::size_t rows) {
    const Value& cells = table[1]["d"];
    const std::size_t width = 11;
    const std::size_t cycle = cells[0].size();
    Value kinds = Value::array();
    Value counts = Value::array();
    for (std::size_t cell = 0; cell < rows * width; ++cell) {
        kinds.push(cells[0][cell % cycle]);
        counts.push(cells[1][cell % cycle]);
    }
    table.set(9'999, Value::object({{"m", table[1]["m"]}, {"d", Value::array({kinds, counts})}}));
    return table;
}

/// The shipped levels and one more, as large as a level can be read: a level is decoded alone, within what its bytes
/// allow it to take, which is less than the table's cap.
Bytes tableWithLargestLevel() {
    const Value shipped = decodeAmf3(shippedFile(core::FileLoader::LEVELS_FILE));
    const auto readable = [&shipped](std::size_t rows) {
        const Value table = withLevelOfRows(shipped, rows);
        try {
            core::LevelRecords::played(table[9'999]);
        } catch (const FormatError&) {
            return false;
        }
        return encodeAmf3(table).size() <= LEVEL_TABLE_CAP;
    };
    std::size_t rows = 1;
    std::size_t beyond = 2;
    while (readable(beyond)) {
        rows = beyond;
        beyond *= 2;
    }
    while (beyond - rows > 1) {
        const std::size_t middle = (rows + beyond) / 2;
        (readable(middle) ? rows : beyond) = middle;
    }
    return encodeAmf3(withLevelOfRows(shipped, rows));
}

enum class Large { Design = 1, LevelTable = 2, Level = 3 };

/// The file that a large case is, and its bytes, made anew.
std::pair<std::string, Bytes> makeLargeFile(Large large) {
    switch (large) {
    case Large::Design: return {std::string(core::FileLoader::DATA_FILE), largeDesign(LARGE_DESIGN)};
    case Large::LevelTable: return {std::string(core::FileLoader::LEVELS_FILE), largeLevelTable(LARGE_LEVEL_TABLE)};
    case Large::Level: break;
    }
    return {std::string(core::FileLoader::LEVELS_FILE), tableWithLargestLevel()};
}

/// The same, made once for the run: each repetition of a benchmark would make it again, which takes seconds.
const std::pair<std::string, Bytes>& largeFile(Large large) {
    static std::map<Large, std::pair<std::string, Bytes>> made;
    auto found = made.find(large);
    if (found == made.end()) {
        found = made.emplace(large, makeLargeFile(large)).first;
    }
    return found->second;
}

/// Why the file is refused, judged as the game judges a stored or downloaded copy: a level table a level at a time,
/// a design over the shipped levels.
std::string problemInFile(const std::string& name, const Bytes& bytes, const core::LevelRecords& shippedLevels) {
    const core::DataFilePort& port = core::DataFilePort::get();
    try {
        if (name == core::FileLoader::LEVELS_FILE) {
            core::LevelRecords::read(bytes, [&port](const std::string& key, const Value& record) {
                return port.problemInLevel(Value(key).toInt(), record);
            });
            return {};
        }
        const Value design = decodeAmf3(bytes);
        std::string problem = port.problemInTable(name, design);
        return problem.empty() ? port.problemInMap(design, shippedLevels) : problem;
    } catch (const FormatError& error) {
        return error.what();
    }
}

/// The check of a large file (argument "large" 1, of "file" 1 to 3: a design, a level table, a table with one level as
/// large as a level can be read) and, with "large" 0, of its shipped file as often as it takes to judge as many bytes:
/// the two take equal times when judging costs as much for each byte.
void JudgedLargeFile(benchmark::State& state) {
    ShippedContent game;
    const auto [name, large] = largeFile(static_cast<Large>(state.range(1)));
    const Bytes shipped = shippedFile(name);
    const core::LevelRecords shippedLevels = core::LevelRecords::read(shippedFile(core::FileLoader::LEVELS_FILE));
    const bool judgesLarge = state.range(0) != 0;
    const std::size_t times = judgesLarge ? 1 : (large.size() + shipped.size() / 2) / shipped.size();
    for (auto _ : state) {
        for (std::size_t time = 0; time < times; ++time) {
            const std::string problem = problemInFile(name, judgesLarge ? large : shipped, shippedLevels);
            if (!problem.empty()) {
                state.SkipWithError(problem.c_str());
            }
        }
    }
    state.counters["bytes"] = static_cast<double>(judgesLarge ? large.size() : shipped.size() * times);
}
BENCHMARK(JudgedLargeFile)
    ->ArgNames({"large", "file"})
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A start of the game that finds the large file (argument "stored" 1 to 3, as "file" above) stored under a higher
/// version than the shipped one, after a start that stored it; with "stored" 0, a start with only the shipped files.
void StartWithStoredFile(benchmark::State& state) {
    ShippedContent game;
    const auto large = static_cast<Large>(state.range(0));
    if (state.range(0) != 0) {
        const auto [name, bytes] = largeFile(large);
        if (!runtime().storage().write(name, bytes) ||
            !runtime().storage().write(std::string(core::FileLoader::VERSIONS_FILE),
                                       asBytes(fmt::format(R"({{"{}": 5000}})", name)))) {
            state.SkipWithError("the file cannot be stored");
            return;
        }
        game.start();
        if (game.log().find("the stored " + name + " is refused") != std::string::npos) {
            state.SkipWithError("the stored file was refused");
            return;
        }
    }
    for (auto _ : state) {
        game.start();
    }
}
BENCHMARK(StartWithStoredFile)->ArgName("stored")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The purchases of the shipped design with `range(0)` more shop rows, `range(1)` more bank rows and `range(2)` more
/// subscriptions, each a copy of a shipped row: their cost must grow with the rows, not with their square. Buying a
/// subscription refreshes the player's whole bank.
void PurchaseCheck(benchmark::State& state) {
    ShippedContent game;
    Value design = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    for (int row = 0; row < state.range(0); ++row) {
        design.edit("shop").set(1000 + row, Value(design["shop"][20]).set("id", 1000 + row));
    }
    for (int row = 0; row < state.range(1) + state.range(2); ++row) {
        const int copied = row < state.range(1) ? 1 : 20;
        design.edit("bank").set(1000 + row, Value(design["bank"][copied]).set("id", 1000 + row));
    }
    const app::DesignLookups lookups(design);
    for (auto _ : state) {
        if (const std::string problem = lookups.problemInPurchases(); !problem.empty()) {
            state.SkipWithError(problem.c_str());
        }
    }
    state.counters["rows"] = static_cast<double>(design["shop"].size() + design["bank"].size());
}
BENCHMARK(PurchaseCheck)
    ->Args({0, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({0, 1000, 0})
    ->Args({0, 1000, 100})
    ->Args({0, 2000, 200})
    ->Unit(benchmark::kMillisecond);

/// A level table of one level of that many rows, each a row of zombies that walk to the bottom row.
void LongLevelCheck(benchmark::State& state) {
    ShippedContent game;
    const int rows = static_cast<int>(state.range(0));
    gameplay::LevelRecord level(rows, 10);
    for (const gameplay::Cell cell : gameplay::FieldGrid(rows).cellsOfRows(0, rows - 1)) {
        level.set(cell, {static_cast<int>(gameplay::GameObjectType::LOCKER_MOVABLE), 1});
    }
    const Bytes table = encodeAmf3(Value::object({{1, level.toValue()}}));
    for (auto _ : state) {
        const std::string problem =
            app::DataFileChecks::problemInFile(std::string(core::FileLoader::LEVELS_FILE), table);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
        }
    }
    state.counters["bytes"] = static_cast<double>(table.size());
}
BENCHMARK(LongLevelCheck)->Arg(1'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
