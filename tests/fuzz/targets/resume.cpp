// The resume file: a field between two turns, which the game offers to play on, whatever a crash, a damaged disk or a
// hand has left there. The game starts on it beside the rest of a played game's files, and must let the player play.

#include "gameplay/turn/GameSaveController.h"
#include "support/StoredStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    fuzz::startWithStored(gameplay::GameSaveController::SAVE_FILE, ByteView(data, size));
    return 0;
}
