#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "model/protocol/AMF.h"
#include "support/ServerRig.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace rollgrave::test {
namespace {

constexpr std::size_t FOUR_MIB = 4 << 20;
/// Seven digits each, so that every member of an object of them takes the same ten bytes of AMF3.
constexpr int FIRST_KEY = 1'000'000;
constexpr int AMF3_MEMBER_BYTES = 10;

/// The whole numbers from FIRST_KEY up, as many as `count`, in rising or falling order.
std::vector<int> keys(std::size_t count, bool falling) {
    std::vector<int> result(count);
    for (std::size_t position = 0; position < count; ++position) {
        result[position] = FIRST_KEY + static_cast<int>(falling ? count - 1 - position : position);
    }
    return result;
}

/// An object of about `size` bytes whose members are named by whole numbers, after the given members.
Bytes numberedObject(std::size_t size, bool falling, std::initializer_list<std::pair<Key, Value>> first = {}) {
    Amf3ObjectEncoder object;
    for (const auto& [key, member] : first) {
        object.add(key, member);
    }
    for (const int key : keys(size / AMF3_MEMBER_BYTES, falling)) {
        object.add(key, 0);
    }
    return object.finish();
}

/// 4 MiB of members named by whole numbers, in rising or falling order: the order must not change the cost.
void DecodeNumberedAmf3(benchmark::State& state) {
    const Bytes object = numberedObject(FOUR_MIB, state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeAmf3(object));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * object.size()));
}
BENCHMARK(DecodeNumberedAmf3)->ArgName("falling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A JSON object of 120,000 members named by whole numbers, about 1.2 MB, in rising or falling order.
void DecodeNumberedJson(benchmark::State& state) {
    std::string text = "{";
    for (const int key : keys(120'000, state.range(0) != 0)) {
        text += fmt::format("\"{}\":0,", key - FIRST_KEY);
    }
    text.back() = '}';
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseJson(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(DecodeNumberedJson)->ArgName("falling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A 4 MiB answer to "online" whose members beside the time are named by falling whole numbers, read by the answer
/// reader of a loaded player as the once-a-minute query reads it.
void ReadNumberedOnlineAnswer(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    ServerRig rig;
    rig.start();
    const Value answer = numberedObject(FOUR_MIB, state.range(0) != 0, {{"rs", 1}, {"tm", 1'700'000'000}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::AMF::read(answer));
    }
}
BENCHMARK(ReadNumberedOnlineAnswer)->ArgName("falling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
