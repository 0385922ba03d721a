// The device's settings, as a build without the native store keeps them in "appSettings.amf", whatever a crash, a
// damaged disk or a hand has left there. The game starts on it beside the rest of a played game's files, and must let
// the player play.

#include "extensions/device/ApplicationSettings.h"
#include "support/StoredStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    fuzz::startWithStored(extensions::ApplicationSettings::SETTINGS_FILE_PATH, ByteView(data, size));
    return 0;
}
