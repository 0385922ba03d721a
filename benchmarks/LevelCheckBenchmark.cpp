#include "app/ports/DataFileChecks.h"
#include "core/data/FileLoader.h"
#include "engine/runtime/Runtime.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace rollgrave::test {
namespace {

/// The loaded game with the shipped levels.
class ShippedLevels final : public GameTest {
public:
    ShippedLevels() {
        levels = Value();
        boot();
    }

private:
    void TestBody() override {}
};

/// The check of each level of the shipped table, as a start runs it over a stored copy and an update over its levels.
void LevelTableCheck(benchmark::State& state) {
    ShippedLevels game;
    const Bytes table = *runtime().applicationFolder().read("swf/" + std::string(core::FileLoader::LEVELS_FILE));
    for (auto _ : state) {
        const std::string problem = app::DataFileChecks::problemInFile(core::FileLoader::LEVELS_FILE, table);
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
        }
    }
    state.counters["bytes"] = static_cast<double>(table.size());
}
BENCHMARK(LevelTableCheck)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
