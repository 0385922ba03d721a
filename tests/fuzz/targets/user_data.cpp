// The player's state as the on-device server keeps it in "user_data.amf", whatever a crash, a damaged disk or a hand
// has left there. The game starts on it beside the rest of a played game's files, and must let the player play.

#include "server/state/PlayerFile.h"
#include "support/StoredStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    fuzz::startWithStored(server::PlayerFile::NAME, ByteView(data, size));
    return 0;
}
