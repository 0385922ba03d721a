// The versions that "files_version.json" claims for the stored data files, whatever a crash, a damaged disk or a hand
// has left there. The game starts on it beside the rest of a played game's files, and must let the player play.

#include "core/data/FileLoader.h"
#include "support/StoredStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    fuzz::startWithStored(core::FileLoader::VERSIONS_FILE, ByteView(data, size));
    return 0;
}
