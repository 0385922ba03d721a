// Any text, as the stores, the native extensions and the web pages send it. What parses must give JSON that parses
// into the same JSON again.

#include "engine/base/Json.h"

#include "support/FuzzRun.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const std::optional<Value> value = tryParseJson(asText(ByteView(data, size)));
    if (!value) {
        return 0;
    }
    const std::string once = toJson(*value);
    const std::optional<Value> again = tryParseJson(once);
    if (!again) {
        throw std::logic_error("parsed JSON gives JSON that does not parse");
    }
    if (toJson(*again) != once) {
        throw std::logic_error("parsed JSON gives other JSON the second time");
    }
    return 0;
}
