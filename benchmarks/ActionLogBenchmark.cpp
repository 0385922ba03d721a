#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "host/headless/HeadlessHost.h"
#include "server/remote/ActionLog.h"
#include "server/remote/LogFrames.h"
#include "support/DamagedLogs.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace rollgrave::test {
namespace {

/// An entry of about the size that a won level leaves in the action log.
Value loggedEntry(int number) {
    return Value::object({
        {"a", "mapend"},
        {"g", Value::object({{"lvl", number % 150 + 1},
                             {"rs", 1},
                             {"score", fmt::format("3:{}", number)},
                             {"seq", number},
                             {"uid", "device-0123456789abcdef"},
                             {"version", "1.0.0"}})},
        {"p", Value::object({{"sts", fmt::format("{:0>160}", number)}})},
        {"r", Value::object({{"rs", 1}, {"tm", 1'700'000'000 + number}, {"user", Value::object({{"level", number}})}})},
    });
}

/// A row of the bank whose members differ from those of the rows around it, as in the design's bank, where most rows
/// hold some of the members and not the others.
Value mixedBankRow(int id) {
    Value row = Value::object({{"id", id}, {"tier", id % 5}, {"soc_val", 0.99 + id % 20}});
    if (id % 7 == 3) {
        row.set("old_value", 1.99 + id % 20).set("sale", id % 3);
    }
    row.set("weight", id % 11);
    if (id % 6 != 5) {
        row.set("item", id % 40 + 1).set("val", 100 + id);
    }
    if (id % 3 == 0) {
        row.set("bonus_val", id % 30);
    }
    if (id % 4 == 1) {
        row.set("show", 1);
    }
    if (id % 5 == 2) {
        row.set("best", 1);
    }
    row.set("icon", fmt::format("bank_icon_{}", id % 12));
    if (id % 2 == 0) {
        row.set("drop", id % 9);
    }
    return row;
}

/// An answer of "info" whose shop and bank hold `rows` rows each, of about the size of the design's own; with
/// `credential`, one row also holds a name that the log leaves out; with `mixed`, the rows of the bank differ in their
/// members, and the rows are kept under ids from 1 on that the two share out, as in the design, rather than from 0.
Value largeAnswer(int rows, bool credential, bool mixed = false) {
    Value shop = Value::array();
    Value bank = Value::array();
    for (int id = 0; id < rows; ++id) {
        shop.set(mixed ? 1 + id : id,
                 Value::object({{"id", id},
                                {"#id", fmt::format("shop_{}", id)},
                                {"item", id % 40 + 1},
                                {"cnt", id % 7 + 1},
                                {"it_in", Value::array({Value::object({{"id", 1}, {"cnt", 50 + id % 90}})})},
                                {"sort", id},
                                {"show", 1}}));
        bank.set(mixed ? 1 + rows + id : id, mixed ? mixedBankRow(id)
                                                   : Value::object({{"id", id},
                                                                    {"tier", id % 5},
                                                                    {"val", 100 + id},
                                                                    {"bonus_val", id % 30},
                                                                    {"soc_val", 0.99 + id % 20},
                                                                    {"old_value", 1.99 + id % 20},
                                                                    {"icon", fmt::format("bank_icon_{}", id % 12)},
                                                                    {"drop", id % 9},
                                                                    {"best", id % 2}}));
    }
    if (credential) {
        bank.edit(rows / 2).set("receipt_token", "hush");
    }
    return Value::object(
        {{"user", Value::object({{"grp", 1}, {"shop", std::move(shop)}, {"bank", std::move(bank)}, {"regtm", 5}})},
         {"tm", 1'700'000'000}});
}

/// Each iteration logs the answer to the query in a log that is new.
void timeAppends(benchmark::State& state, Runtime& run, const social::Query& query, const Value& answer) {
    state.counters["megabytes"] = static_cast<double>(encodeAmf3(answer).size()) / 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        (void)run.storage().remove(server::ActionLog::FILE);
        server::ActionLog log;
        state.ResumeTiming();
        log.append(query, answer);
    }
}

/// Logging one answer of "info" with a large design ("rows" rows in its shop and bank), with and without a credential
/// in it.
void ActionLogAppend(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    run.storage().setFlushing(false);
    const Value answer = largeAnswer(static_cast<int>(state.range(0)), state.range(1) != 0);
    const social::Query query{social::Action::of("info"),
                              social::Arguments(Value::object({{"ssk", "hush"}, {"seq", 1}}))};
    timeAppends(state, run, query, answer);
}
BENCHMARK(ActionLogAppend)
    ->ArgNames({"rows", "credential"})
    ->ArgsProduct({{36'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

/// The same for a bank whose rows differ in their members, each name standing at other places from row to row, and with
/// the rows under ids from 1 on, as the design's are, so that each row goes under a name of its own.
void ActionLogAppendMixedRows(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    run.storage().setFlushing(false);
    const Value answer = largeAnswer(static_cast<int>(state.range(0)), false, true);
    const social::Query query{social::Action::of("info"), social::Arguments(Value::object({{"seq", 1}}))};
    timeAppends(state, run, query, answer);
}
BENCHMARK(ActionLogAppendMixedRows)->ArgName("rows")->Arg(36'000)->Unit(benchmark::kMillisecond);

/// The start of a run that finds an action log from outside, far longer than the game keeps: the argument is its
/// number of entries.
void ActionLogStart(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    run.storage().setFlushing(false);
    Bytes file;
    for (int number = 0; number < state.range(0); ++number) {
        const Bytes frame = *server::LogFrames::frame(loggedEntry(number));
        file.insert(file.end(), frame.begin(), frame.end());
    }
    state.counters["megabytes"] = static_cast<double>(file.size()) / 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        if (!run.storage().write(server::ActionLog::FILE, file)) {
            state.SkipWithError("the log cannot be written");
            return;
        }
        state.ResumeTiming();
        const server::ActionLog log;
        benchmark::DoNotOptimize(log.empty());
    }
}
BENCHMARK(ActionLogStart)->Arg(4000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The start of a run that finds the entry that logging an answer of "info" with a large design (as above) left: the
/// entry is checked whole before the log is taken up.
void ActionLogStartAfterLargeAnswer(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    run.storage().setFlushing(false);
    (void)run.storage().remove(server::ActionLog::FILE);
    {
        server::ActionLog log;
        log.append(social::Query{social::Action::of("info"), social::Arguments(Value::object({{"seq", 1}}))},
                   largeAnswer(static_cast<int>(state.range(0)), false));
    }
    for (auto _ : state) {
        const server::ActionLog log;
        benchmark::DoNotOptimize(log.empty());
    }
}
BENCHMARK(ActionLogStartAfterLargeAnswer)->ArgName("rows")->Arg(36'000)->Unit(benchmark::kMillisecond);

/// The start of a run that finds a damaged action log without an entry: with "damage" 0, 16 MiB of overlapping frame
/// headers, which a file that is read whole may hold; with 1, 70 MiB of bytes that each begin a frame.
void DamagedActionLogStart(benchmark::State& state) {
    host::HeadlessHost host;
    Runtime run(host);
    run.storage().setFlushing(false);
    const Bytes file = state.range(0) == 0 ? overlappingHeaders(server::ActionLog::LONGEST_READ_WHOLE)
                                           : Bytes(std::size_t{70} << 20, 0x0C);
    for (auto _ : state) {
        state.PauseTiming();
        if (!run.storage().write(server::ActionLog::FILE, file)) {
            state.SkipWithError("the log cannot be written");
            return;
        }
        state.ResumeTiming();
        const server::ActionLog log;
        benchmark::DoNotOptimize(log.empty());
    }
    host.takeProblems();
}
BENCHMARK(DamagedActionLogStart)->ArgName("damage")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rollgrave::test
