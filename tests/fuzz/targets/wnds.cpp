// A frame of the Windows Store's helper program, as its data arrives over the local socket. A packet that decodes is
// read as the adapter reads it, and must encode into a frame that decodes to the same members.

#include "engine/base/Bytes.h"
#include "social/adapters/stores/WNDSPacket.h"
#include "support/FuzzRun.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    using social::WNDSPacket;
    // Unknown members are logged.
    fuzz::run();
    const std::optional<WNDSPacket> packet = WNDSPacket::decode(asText(ByteView(data, size)));
    if (!packet) {
        return 0;
    }
    (void)packet->id();
    (void)packet->code();
    (void)packet->error();
    (void)packet->getCodeDescription();
    (void)packet->getSku();
    (void)packet->getPid();
    (void)packet->getCurrency();
    (void)packet->getOrderId();
    (void)packet->getNeedSkus();
    (void)packet->isConsumed();
    (void)packet->isSignedWith("secret");
    const std::optional<WNDSPacket> again = WNDSPacket::decode(packet->encode());
    if (!again || again->members() != packet->members()) {
        throw std::logic_error("a packet decodes otherwise once encoded");
    }
    return 0;
}
