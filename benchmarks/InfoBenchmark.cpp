#include "GrownDesign.h"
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

/// The client's reading of the answer to "info" on a design with the argument's number of more shop and bank rows,
/// which the answer holds whole: the player's model built from it.
void ClientReadsInfo(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    ServerRig rig;
    rig.design = withMoreRows(std::move(rig.design), static_cast<int>(state.range(0)));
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
