// Any bytes, as a stored file or a server's answer. What decodes must encode again into bytes that decode. Streaming
// the top, or its first member that is a container, must refuse what decoding whole refuses and give what it gives,
// except that it may take what runs out of memory only when held whole. An object split into its members, each written
// again alone, must give the members that decoding it whole gives. Checking whether one value takes up the bytes must
// judge them as reading them whole does, and stop where it stops.

#include "engine/base/Amf3.h"

#include "engine/base/Json.h"
#include "support/FuzzRun.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace rollgrave;

/// What streaming gives, with the members handed over put back where they were read; none when it refuses.
std::optional<Value> streamedAndPutBack(ByteView bytes, std::span<const std::string_view> path,
                                        std::optional<std::string>& firstContainer) {
    std::vector<std::pair<std::string, Value>> taken;
    std::optional<Value> rest;
    try {
        rest = decodeAmf3Streamed(bytes, path, [&](std::string key, Value member) {
            if (!firstContainer && member.isContainer()) {
                firstContainer = key;
            }
            taken.emplace_back(std::move(key), std::move(member));
        });
    } catch (const FormatError&) {
        return std::nullopt;
    }
    Value* container = &*rest;
    for (const std::string_view name : path) {
        container = container ? container->find(name) : nullptr;
    }
    if (!taken.empty() && !(container && container->isContainer() && container->empty())) {
        throw std::logic_error("members were handed over from no empty container");
    }
    for (auto& [key, member] : taken) {
        container->set(key, std::move(member));
    }
    return rest;
}

void checkStreaming(ByteView bytes, const std::optional<Value>& whole, bool wholeRanOutOfMemory) {
    std::optional<std::string> firstContainer;
    for (int pass = 0; pass < 2 && (pass == 0 || firstContainer); ++pass) {
        const std::string first = firstContainer.value_or("");
        const std::string_view member[] = {first};
        std::optional<std::string> ignored;
        const std::optional<Value> streamed =
            pass == 0 ? streamedAndPutBack(bytes, {}, firstContainer) : streamedAndPutBack(bytes, member, ignored);
        if (!streamed && whole) {
            throw std::logic_error("streaming refuses what decodes whole");
        }
        if (streamed && !whole && !wholeRanOutOfMemory) {
            throw std::logic_error("streaming takes what decoding whole refuses");
        }
        if (streamed && whole && encodeAmf3(*streamed) != encodeAmf3(*whole)) {
            throw std::logic_error("streaming gives other values than decoding whole");
        }
    }
}

void checkSplitting(ByteView bytes, const std::optional<Value>& whole) {
    const auto members = splitAmf3Object(bytes);
    if (!members || !whole) {
        return;
    }
    Value split = Value::object();
    for (const auto& [key, member] : *members) {
        split.set(key, decodeAmf3(member));
    }
    if (encodeAmf3(split) != encodeAmf3(*whole)) {
        throw std::logic_error("an object split into its members gives other values than decoding it whole");
    }
}

void checkChecking(ByteView bytes) {
    const Amf3Reading reading = readWholeAmf3(bytes);
    const Amf3Check check = checkWholeAmf3(bytes);
    if (check.type != (reading.value ? std::optional(reading.value->type()) : std::nullopt)) {
        throw std::logic_error("checking the bytes judges them otherwise than reading them whole");
    }
    if (check.read != reading.read) {
        throw std::logic_error("checking the bytes stops elsewhere than reading them whole");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    std::optional<Value> value;
    bool ranOutOfMemory = false;
    try {
        value = decodeAmf3(bytes);
    } catch (const FormatError& error) {
        ranOutOfMemory = std::string_view(error.what()).ends_with("expands too far");
    }
    checkStreaming(bytes, value, ranOutOfMemory);
    checkSplitting(bytes, value);
    checkChecking(bytes);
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
