// The account of a guest, as an earlier version left it in the plain file "user.amf", whatever a crash, a damaged disk
// or a hand has left there. The game starts on it beside the rest of a played game's files, and must let the player
// play.

#include "social/adapters/sdk/Identity.h"

#include "support/StoredStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    fuzz::startWithStored(social::Identity::RECORD, ByteView(data, size));
    return 0;
}
