// A user record as a network answers for it, through its page or its SDK: each network's format reads it into a
// profile as the adapters do, and what comes out as an address is one that a browser may open, or nothing.

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "social/Profile.h"
#include "social/adapters/common/FacebookFormats.h"
#include "social/adapters/common/VKFormats.h"
#include "support/FuzzRun.h"

#include <stdexcept>

namespace {

using namespace rollgrave;

void checkAddress(const std::string& address) {
    // A scheme is the same in any case.
    const std::string scheme = toLower(address.substr(0, address.find(':')));
    if (!address.empty() && !((scheme == "http" || scheme == "https") && address.find("://") == scheme.size())) {
        throw std::logic_error("a profile holds an address that is no web address: " + address);
    }
}

void checkProfile(const social::Profile::Fields& fields) {
    for (const std::string* address : {&fields.photo, &fields.photoBig, &fields.photoSmall}) {
        checkAddress(*address);
    }
    (void)social::Profile(fields);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Value> answer = tryParseJson(asText(ByteView(data, size)));
    if (!answer) {
        return 0;
    }
    // The formats look up the networks' hosts in the run's settings.
    fuzz::run();
    social::Profile::Fields facebook = social::FacebookFormats::PROFILE.read(*answer);
    social::FacebookFormats::completeProfile(facebook, *answer);
    checkProfile(facebook);
    checkAddress(facebook.url);
    checkProfile(social::VKFormats::PROFILE.read(*answer));
    (void)social::VKFormats::isPost(*answer);
    return 0;
}
