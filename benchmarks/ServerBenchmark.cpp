#include "core/util/Utils.h"
#include "support/ServerRig.h"

#include <benchmark/benchmark.h>

namespace rollgrave::test {
namespace {

/// One won level of a player at the end of the map: router, handler, both files (without waiting for the disk) and
/// the client's reading of the answer. The argument is the number of entries already waiting in the action log.
void LocalAction(benchmark::State& state) {
    host::HeadlessHost host;
    std::optional<Runtime> run(std::in_place, host);
    ServerRig rig;
    rig.start();
    for (int level = 1; level < rig.lastLevel(); ++level) {
        rig.win(level);
    }
    const Value logged = core::Utils::readAmf("logs.amf");
    core::Utils::writeAmf("logs.amf", Value::arrayOf(std::vector(state.range(0), logged[logged.size() - 1])));
    run.reset();
    run.emplace(host);
    rig.start();

    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.win(150, Value::object({{"score", "3:900"}})));
    }
}
BENCHMARK(LocalAction)->Arg(0)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace rollgrave::test
