#include "engine/base/Amf3.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace rollgrave::test {
namespace {

/// {"files": [a thousand nulls, then two-byte references to that list]} of `size` bytes: each reference stands for
/// a thousand values.
Bytes referenceBomb(std::size_t size) {
    Bytes bomb{0x0a, 0x0b, 0x01, 0x0b, 'f',  'i',  'l',  'e',  's', 0x09,
               0xff, 0xff, 0xff, 0xff, 0x01, 0x09, 0x8f, 0x51, 0x01};
    bomb.insert(bomb.end(), 1000, 0x01);
    while (bomb.size() < size) {
        bomb.insert(bomb.end(), {0x09, 0x04});
    }
    return bomb;
}

/// Of about `size` bytes: rows of small whole numbers, as the level table holds them, each under its name.
Bytes levelLikeTable(std::size_t size) {
    Amf3ObjectEncoder table;
    Value row = Value::array();
    for (int cell = 0; cell < 242; ++cell) {
        row.push(cell % 12);
    }
    const std::size_t rows = size / (encodeAmf3(Value::array({row})).size() + 5);
    for (std::size_t index = 0; index < rows; ++index) {
        table.add(fmt::format("{}", index), Value::array({row}));
    }
    return table.finish();
}

/// Measured for the peak of memory, as `/usr/bin/time -v` gives it, with one benchmark run alone: the reference bomb
/// of that many bytes, decoded whole or streamed at "files".
void Amf3ReferenceBomb(benchmark::State& state) {
    const Bytes bomb = referenceBomb(static_cast<std::size_t>(state.range(0)));
    const std::string_view path[] = {"files"};
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(state.range(1) ? decodeAmf3Streamed(bomb, path, [](std::string, Value) {})
                                                    : decodeAmf3(bomb));
            state.SkipWithError("the bomb was taken");
        } catch (const FormatError&) {
        }
    }
}
BENCHMARK(Amf3ReferenceBomb)->ArgsProduct({{4 << 20, 8'000'000}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);

/// A 4 MB table of rows, decoded whole, where it takes more memory than the bound allows for its size, or streamed
/// into a compact form of a byte for each number.
void Amf3LevelLikeTable(benchmark::State& state) {
    const Bytes table = levelLikeTable(4'000'000);
    for (auto _ : state) {
        std::vector<std::vector<std::uint8_t>> rows;
        if (state.range(0)) {
            decodeAmf3Streamed(table, {}, [&](std::string, Value member) {
                std::vector<std::uint8_t>& row = rows.emplace_back();
                for (const auto& [key, number] : member[0]) {
                    row.push_back(static_cast<std::uint8_t>(number.toInt()));
                }
            });
        } else if (const std::optional<Value> whole = tryDecodeAmf3(table)) {
            benchmark::DoNotOptimize(*whole);
        } else {
            state.SkipWithError("the table is refused whole");
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
}
BENCHMARK(Amf3LevelLikeTable)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A post as small as a bank purchase's, decoded as its handler reads it: what decoding costs however little it reads.
void Amf3DecodeSmallPost(benchmark::State& state) {
    const Bytes post = encodeAmf3(Value::object({{"data", "bank_7"}}));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tryDecodeAmf3(post));
    }
    state.counters["bytes"] = static_cast<double>(post.size());
}
BENCHMARK(Amf3DecodeSmallPost);

} // namespace
} // namespace rollgrave::test
