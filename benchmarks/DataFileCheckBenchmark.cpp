#include "app/ports/DataFileChecks.h"
#include "app/ports/DesignLookups.h"
#include "core/data/FileLoader.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/field/FieldGrid.h"
#include "gameplay/level/LevelRecord.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace rollgrave::test {
namespace {

/// The loaded game with the shipped levels and texts.
class ShippedContent final : public GameTest {
public:
    ShippedContent() {
        levels = Value();
        boot();
    }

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

/// The purchases of the shipped design with `range(0)` more shop rows and `range(1)` more bank rows, each a copy of a
/// shipped one: their cost must grow with the rows, not with their square.
void PurchaseCheck(benchmark::State& state) {
    ShippedContent game;
    Value design = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    for (int row = 0; row < state.range(0); ++row) {
        design.edit("shop").set(1000 + row, Value(design["shop"][20]).set("id", 1000 + row));
    }
    for (int row = 0; row < state.range(1); ++row) {
        design.edit("bank").set(1000 + row, Value(design["bank"][1]).set("id", 1000 + row));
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
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({0, 1000})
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
