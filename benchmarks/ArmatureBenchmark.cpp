#include "engine/animation/armature/ArmatureFactory.h"
#include "engine/runtime/Runtime.h"
#include "host/headless/HeadlessHost.h"

#include <benchmark/benchmark.h>

namespace rollgrave {
namespace {

/// A chain of bones, each with a slot and a track that turns it.
Value chainSkeleton(int length) {
    Value chain = Value::object({{"name", "chain"}});
    Value animation = Value::object({{"name", "idle"}, {"duration", 2}});
    for (int bone = 0; bone < length; ++bone) {
        chain.edit("bones").push(Value::object({{"parent", bone - 1}, {"x", 10}}));
        chain.edit("slots").push(Value::object({{"bone", bone}}));
        animation.edit("tracks").push(Value::object(
            {{"bone", bone}, {"channel", "rotation"}, {"ease", "wave"}, {"keys", Value::array({0, 0, 1, 0.2})}}));
    }
    chain.edit("animations").push(animation);
    return Value::object({{"name", "set"}, {"armatures", Value::array({chain})}});
}

/// One tick of a full field of figures with eight moving bones each. Argument: figures.
void Armatures(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    ArmatureFactory factory;
    factory.parseSkeletonData(chainSkeleton(8));
    std::vector<std::shared_ptr<Armature>> figures;
    while (std::ssize(figures) < state.range(0)) {
        figures.emplace_back(factory.buildArmature("chain"))->animation().play();
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& figure : figures) {
            figure->advanceTime(Runtime::TICK_SECONDS);
        }
    }
}
BENCHMARK(Armatures)->Arg(143)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave
