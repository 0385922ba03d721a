// A design, as an update or a stored "data.amf" brings it. The check decides whether the game takes it, and one that
// it takes is played on the headless game, from a new player's first level through each area, a boss and the shops:
// what the check lets in must be what the game can play.

#include "app/ports/DataFileChecks.h"
#include "core/data/FileLoader.h"
#include "engine/base/Amf3.h"
#include "support/DesignPlay.h"
#include "support/FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const std::optional<Value> design = tryDecodeAmf3(ByteView(data, size));
    if (!design || !design->isContainer()) {
        return -1;
    }
    fuzz::newRun();
    // As the game judges a design: its tables, and then its map over the level table, here the shipped one.
    static const core::LevelRecords levels =
        core::FileLoader::getInstance().loadLevels().value_or(core::LevelRecords());
    const app::DataFileChecks checks;
    const bool taken = checks.problemInTable(core::FileLoader::DATA_FILE, *design).empty() &&
                       checks.problemInMap(*design, levels).empty();
    fuzz::endRun();
    if (!taken) {
        // Kept out of the corpus, so that the fuzzer changes designs that the game plays.
        return -1;
    }
    fuzz::playDesign(*design);
    return 0;
}
