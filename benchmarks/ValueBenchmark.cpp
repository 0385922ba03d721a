#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "host/headless/HeadlessHost.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace rollgrave::test {
namespace {

constexpr int GROWN_ROWS = 50'000;

/// The shipped design, with as many more shop rows as a large design holds, under ids from 100,000 up.
const Value& grownDesign() {
    static const Value design = [] {
        host::HeadlessHost host;
        Runtime run(host);
        Value grown = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
        std::vector<Value> rows;
        for (const auto& [id, row] : grown["shop"]) {
            rows.push_back(row);
        }
        for (int id = 100'000; id < 100'000 + GROWN_ROWS; ++id) {
            Value copy = rows[static_cast<std::size_t>(id) % rows.size()];
            copy.set("id", id);
            grown.edit("shop").set(id, std::move(copy));
        }
        return grown;
    }();
    return design;
}

/// The names of a shop row, and one that no row has, as a reader spells them.
std::vector<std::string> rowNames() {
    std::vector<std::string> names = grownDesign()["shop"]["100000"].keys();
    names.emplace_back("missing");
    return names;
}

/// Each name of each row of the grown shop, by `const char*` as the readers of rows look them up.
void ValueRowLookup(benchmark::State& state) {
    const Value& shop = grownDesign()["shop"];
    const std::vector<std::string> names = rowNames();
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto& [id, row] : shop) {
            for (const std::string& name : names) {
                found += row.has(name.c_str()) ? 1 : 0;
                benchmark::DoNotOptimize(row.get(name.c_str()));
            }
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * shop.size() * names.size() * 2));
}
BENCHMARK(ValueRowLookup)->Unit(benchmark::kMillisecond);

/// Each row of the grown shop by its id, as a name (argument 0) or as a number (1).
void ValueTableLookup(benchmark::State& state) {
    const Value& shop = grownDesign()["shop"];
    const std::vector<std::string> ids = shop.keys();
    for (auto _ : state) {
        if (state.range(0) == 0) {
            for (const std::string& id : ids) {
                benchmark::DoNotOptimize(shop.get(id));
            }
        } else {
            for (int id = 100'000; id < 100'000 + GROWN_ROWS; ++id) {
                benchmark::DoNotOptimize(shop.get(id));
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GROWN_ROWS));
}
BENCHMARK(ValueTableLookup)->ArgName("number")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Rows built member by member, then changed member by member, as handlers write the state.
void ValueSetMembers(benchmark::State& state) {
    const Value& shop = grownDesign()["shop"];
    const std::vector<std::string> names = rowNames();
    for (auto _ : state) {
        Value table = Value::object();
        int id = 0;
        for (const auto& [key, row] : shop) {
            Value& made = table.edit(++id);
            for (const std::string& name : names) {
                made.set(name.c_str(), row[name.c_str()]);
            }
            for (const std::string& name : names) {
                made.edit(name.c_str()) = id;
            }
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * shop.size() * names.size() * 2));
}
BENCHMARK(ValueSetMembers)->Unit(benchmark::kMillisecond);

/// A deep copy of the grown design, and freeing it.
void ValueCopy(benchmark::State& state) {
    const Value& design = grownDesign();
    for (auto _ : state) {
        Value copy = design;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(ValueCopy)->Unit(benchmark::kMillisecond);

/// A decoded grown design freed, as a game's teardown frees its design: the decoding is outside the timing.
void ValueFreeDecoded(benchmark::State& state) {
    const Bytes bytes = encodeAmf3(grownDesign());
    for (auto _ : state) {
        state.PauseTiming();
        Value decoded = decodeAmf3(bytes);
        state.ResumeTiming();
        decoded = Value();
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(ValueFreeDecoded)->Unit(benchmark::kMillisecond);

/// The grown design written as AMF3.
void Amf3EncodeDesign(benchmark::State& state) {
    const Value& design = grownDesign();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = encodeAmf3(design).size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(Amf3EncodeDesign)->Unit(benchmark::kMillisecond);

/// The grown design read from its AMF3 bytes: decoded whole (argument 0), or only checked as a log entry is (1). The
/// decoded tree is freed outside the timing.
void Amf3DecodeDesign(benchmark::State& state) {
    const Bytes bytes = encodeAmf3(grownDesign());
    for (auto _ : state) {
        if (state.range(0) == 0) {
            Value decoded = decodeAmf3(bytes);
            benchmark::DoNotOptimize(decoded);
            state.PauseTiming();
            decoded = Value();
            state.ResumeTiming();
        } else {
            benchmark::DoNotOptimize(checkWholeAmf3(bytes));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(Amf3DecodeDesign)->ArgName("check")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
