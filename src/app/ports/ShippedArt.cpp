/*
 * Loads the packed skeletons and symbol files at first use, then answers lookups by name from what
 * was loaded. get() starts the reading, so the lookups themselves never touch a file.
 */
#include "app/ports/ShippedArt.h"

#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

/// Where the packed screens lie in the application folder.
constexpr std::string_view PACKED_FOLDER = "swf/";

} // namespace

const ShippedArt& ShippedArt::get() {
    ShippedArt& art = runState<ShippedArt>();
    // The flag is set before the reading starts, so files that fail are not tried again at the
    // next call.
    if (!std::exchange(art.read_, true)) {
        art.read();
    }
    return art;
}

const ArmatureData* ShippedArt::armature(std::string_view name) const {
    return toolkit::animData(armatures_, name);
}

const Value* ShippedArt::symbol(std::string_view name) const {
    return toolkit::clipData(symbols_, name);
}

void ShippedArt::read() {
    const Folder& application = runtime().applicationFolder();
    for (const core::ResourceEntry& entry : core::ResourcesList::all()) {
        const bool isSkeleton = entry.url.ends_with("_ske.amf");
        // The ending picks the reader: "a_ske.amf" goes to the armatures, "a_symbols" to the
        // symbols, and an entry such as "a.png" is skipped.
        if (!isSkeleton && !entry.url.ends_with("_symbols")) {
            continue;
        }
        try {
            const std::optional<Bytes> bytes = application.read(fmt::format("{}{}", PACKED_FOLDER, entry.url));
            if (!bytes) {
                // Thrown so that a missing file is treated like an unreadable one: it is logged
                // below and the loop goes on to the next entry.
                throw FormatError("there is no such file");
            }
            if (isSkeleton) {
                armatures_.parseSkeletonData(decodeAmf3(*bytes));
            } else {
                core::Resources::fileSymbols(symbols_, *bytes);
            }
        } catch (const std::exception& error) {
            // What the file holds counts as missing: a design that needs it is refused, and the copy in use stays.
            core::logE(fmt::format("the packed {} cannot be read: {}", entry.url, error.what()));
        }
    }
}

} // namespace rollgrave::app
