#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace rollgrave::test {
namespace {

/// Work that no change to the game alters, against which the benchmarks of the game are measured in the same run, so
/// that their ratios to it hold on a faster, slower or busier machine: like the game's own work, it sorts, follows
/// pointers in a hash table, builds text and does arithmetic, over some megabytes.
void ReferenceWorkload(benchmark::State& state) {
    constexpr std::size_t COUNT = 200'000;
    for (auto _ : state) {
        std::uint64_t seed = 88172645463325252ULL;
        const auto next = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            return seed;
        };
        std::vector<std::uint32_t> numbers(COUNT);
        for (std::uint32_t& number : numbers) {
            number = static_cast<std::uint32_t>(next());
        }
        std::ranges::sort(numbers);
        std::unordered_map<std::uint32_t, std::string> names;
        for (std::size_t index = 0; index < COUNT; index += 4) {
            names.emplace(numbers[index], std::to_string(numbers[index]));
        }
        double sum = 0;
        for (std::size_t index = 0; index < COUNT; ++index) {
            const auto found = names.find(numbers[(index * 7919) % COUNT]);
            sum += found == names.end() ? 0.5 : static_cast<double>(found->second.size()) / (1.0 + index % 13);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReferenceWorkload)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
