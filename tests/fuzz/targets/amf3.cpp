// Any bytes, as a stored file or a server's answer. What decodes must encode again into bytes that decode.

#include "engine/base/Amf3.h"

#include "engine/base/Json.h"
#include "support/FuzzRun.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    const std::optional<Value> value = tryDecodeAmf3(ByteView(data, size));
    if (!value) {
        return 0;
    }
    if (!tryDecodeAmf3(encodeAmf3(*value))) {
        throw std::logic_error("a decoded value encodes into bytes that do not decode");
    }
    if (!tryParseJson(toJson(*value))) {
        throw std::logic_error("a decoded value gives JSON that does not parse");
    }
    return 0;
}
