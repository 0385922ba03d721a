/*
 * Reads and writes whole files in two folders: the storage folder, which is also written to, and
 * the application folder, which is only read here. Reading goes through `readDecoded`, which takes
 * the folder and a decoder, so that AMF, text and raw bytes share one way of handling errors.
 * Writing and removing go through `succeeded`, which logs a failure and reduces the result to a
 * bool.
 */
#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"

namespace rollgrave::core::Utils {
namespace {

/// The file's content as `decode` reads it; none when it is missing or unreadable.
template <class Decode>
auto readDecoded(const Folder& folder, std::string_view name, Decode decode)
    -> std::optional<decltype(decode(Bytes()))> {
    // Covers the decoding too, so a damaged file is logged and counts as unreadable. A file that
    // `read` reports as absent gives none without a log entry.
    try {
        if (const std::optional<Bytes> bytes = folder.read(name)) {
            return decode(*bytes);
        }
    } catch (const std::runtime_error& error) {
        logE(fmt::format("AMF READ FILE ERROR: {}: {}", name, error.what()));
    }
    return std::nullopt;
}

std::string textOfFile(const Bytes& bytes) {
    // The copy must outlive the bytes, which `readDecoded` drops when it returns.
    return std::string(asText(bytes));
}

bool succeeded(const WriteResult& result, std::string_view failureMark) {
    if (!result) {
        logE(fmt::format("{}: {}", failureMark, result.error));
    }
    return static_cast<bool>(result);
}

} // namespace

Value readAmf(std::string_view name) {
    return readDecoded(runtime().storage(), name, decodeAmf3).value_or(nullptr);
}

bool writeAmf(std::string_view name, const Value& value) {
    return succeeded(runtime().storage().write(name, encodeAmf3(value)), "AMF WRITE FILE ERROR");
}

bool removeAmf(std::string_view name) {
    return succeeded(runtime().storage().remove(name), "REMOVE FILE ERROR");
}

bool isFileExists(std::string_view name) {
    return runtime().storage().exists(name);
}

bool cloneAmf(std::string_view from, std::string_view to) {
    // Stays optional, unlike in `readAmf`, so that a stored null is copied while a missing file is
    // not. The value is decoded and encoded anew, so a damaged source never reaches `to`.
    const std::optional<Value> value = readDecoded(runtime().storage(), from, decodeAmf3);
    return value && writeAmf(to, *value);
}

bool writeFile(std::string_view name, ByteView bytes) {
    return succeeded(runtime().storage().write(name, bytes), "WRITE FILE ERROR");
}

bool writeFileUTF(std::string_view name, std::string_view text) {
    return writeFile(name, asBytes(text));
}

std::optional<std::string> readStorageFileUTF(std::string_view name) {
    return readDecoded(runtime().storage(), name, textOfFile);
}

Bytes readFile(std::string_view name) {
    // An empty file and a missing one look the same here; `readFileUTF` tells them apart.
    return readDecoded(runtime().applicationFolder(), name, [](const Bytes& bytes) { return bytes; }).value_or(Bytes());
}

std::optional<std::string> readFileUTF(std::string_view name) {
    return readDecoded(runtime().applicationFolder(), name, textOfFile);
}

} // namespace rollgrave::core::Utils
