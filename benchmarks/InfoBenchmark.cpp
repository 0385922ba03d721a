#include "core/Game.h"
#include "model/user/UserData.h"
#include "support/ServerRig.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rollgrave::test {
namespace {

/// Adds `count` copies of the design's shop and bank rows under new ids, taking turns among the rows.
void addRows(Value& design, int count) {
    std::vector<std::pair<std::string, Value>> rows;
    for (const char* table : {"shop", "bank"}) {
        for (const auto& [id, row] : design[table]) {
            rows.emplace_back(table, row);
        }
    }
    for (int id = 100'000; id < 100'000 + count; ++id) {
        const auto& [table, row] = rows[static_cast<std::size_t>(id) % rows.size()];
        Value copy = row;
        copy.set("id", id);
        design.edit(table).set(id, std::move(copy));
    }
}

/// The client's reading of the answer to "info" on a design with the argument's number of more shop and bank rows,
/// which the answer holds whole: the player's model built from it.
void ClientReadsInfo(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    ServerRig rig;
    addRows(rig.design, static_cast<int>(state.range(0)));
    const Value info = rig.start();
    for (auto _ : state) {
        model::UserData user;
        user.init(info);
        benchmark::DoNotOptimize(user.getBank().getAll().size());
    }
}
BENCHMARK(ClientReadsInfo)->Arg(0)->Arg(80'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
