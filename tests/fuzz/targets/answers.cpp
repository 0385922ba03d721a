// An answer of the remote server, as its bytes arrive, which the answer reader decodes and applies to the game of a
// player on the map: their items, progress, offers and the rest that any answer may carry. The game must go on.

#include "host/headless/TemporaryFolder.h"
#include "model/protocol/AMF.h"
#include "playtest/Script.h"
#include "support/StoredStart.h"

namespace {

using namespace rollgrave;

/// Let for what an answer sets going: the HUD's counts, a window it opens.
constexpr double AFTER_SECONDS = 0.5;

playtest::Session& loadedGame() {
    static auto* session = [] {
        static const host::TemporaryFolder storage;
        auto* game = new playtest::Session(fuzz::quietSession(storage.path()), fuzz::keepUnflushed);
        const playtest::Script script;
        for (const std::string_view line : {"play", "win", "settle"}) {
            script.runLine(*game, line);
        }
        return game;
    }();
    return *session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    playtest::Session& game = loadedGame();
    (void)model::AMF::read(Value(Bytes(data, data + size)));
    game.wait(AFTER_SECONDS);
    return 0;
}
