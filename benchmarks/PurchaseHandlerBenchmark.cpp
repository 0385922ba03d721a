#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "model/tables/StaticData.h"
#include "server/ScratchPlayer.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace rollgrave::test {
namespace {

/// The loaded game with the shipped levels and texts.
class LoadedGame final : public GameTest {
public:
    LoadedGame() {
        levels = Value();
        boot();
    }

private:
    void TestBody() override {}
};

/// One purchase through the device's own handler, by a player over the shipped design who can always pay: of the shop's
/// row 20 (argument 0), of the bank's row 4, coins with a drop of one entry (1), and of its row 100, coins with a drop
/// of three entries (2), each with the copy of the player that an action works on. A check of a design makes such a
/// purchase of each row of its shop and bank for each of its buyers, which its figures show only summed up.
void PurchaseByHandler(benchmark::State& state) {
    LoadedGame game;
    const Value shipped = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    server::ScratchPlayer player(std::make_shared<model::StaticData>(shipped));
    const model::Items& items = core::Game::getStaticData().getItems();
    player.give(*items.getMoneyItem(), 2'000'000'000);
    const char* const bankRows[] = {"", "4", "100"};
    const Value post = encodeAmf3(Value::object({{"data", bankRows[state.range(0)]}}));
    const auto buy = [&] {
        return state.range(0) == 0 ? player.call("itembuy", Value::object({{"shopid", "20"}, {"count", 1}}))
                                   : player.call("payment", Value::object(), post);
    };
    if (const Value answer = buy(); answer.has("error")) {
        state.SkipWithError(answer["error"].toText().c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(buy());
    }
}
BENCHMARK(PurchaseByHandler)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rollgrave::test
