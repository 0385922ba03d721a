#include "app/ports/AreaArt.h"

#include "core/log/Log.h"
#include "core/resources/ResourcesList.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/symbols/SpriteCreator.h"

#include <fmt/format.h>
#include <set>

namespace rollgrave::app {
namespace {

/// Where the packed screens lie in the application folder.
constexpr std::string_view PACKED_FOLDER = "swf/";

/// The names of the armatures and symbols that the game loads before it shows the map.
struct ShippedArt {
    bool read = false;
    std::set<std::string, std::less<>> armatures;
    std::set<std::string, std::less<>> symbols;
};

void readShippedArt(ShippedArt& art) {
    const Folder& application = runtime().applicationFolder();
    for (const core::ResourceEntry& entry : core::ResourcesList::all()) {
        const bool isSkeleton = entry.url.ends_with("_ske.amf");
        if (!isSkeleton && !entry.url.ends_with("_symbols")) {
            continue;
        }
        try {
            const std::optional<Bytes> bytes = application.read(fmt::format("{}{}", PACKED_FOLDER, entry.url));
            if (!bytes) {
                throw FormatError("there is no such file");
            }
            const Value content = decodeAmf3(*bytes);
            if (isSkeleton) {
                // The names by which the armature factory finds them.
                for (const auto& [index, armature] : content["armatures"]) {
                    art.armatures.insert(armature["name"].textOr());
                }
                continue;
            }
            // The names under which the symbols are filed.
            for (const auto& [index, symbol] : content) {
                for (const char* field : {"className", "libraryName"}) {
                    art.symbols.insert(symbol[field].textOr());
                }
            }
        } catch (const std::exception& error) {
            // What the file holds counts as missing: a design that needs it is refused, and the copy in use stays.
            core::logE(fmt::format("the packed {} cannot be read: {}", entry.url, error.what()));
        }
    }
}

const ShippedArt& shippedArt() {
    ShippedArt& art = runState<ShippedArt>();
    if (!std::exchange(art.read, true)) {
        readShippedArt(art);
    }
    return art;
}

} // namespace

std::string missingAreaArt(const Value& area) {
    const ShippedArt& art = shippedArt();
    const auto lacks = [](const std::set<std::string, std::less<>>& names, const std::string& name) {
        return !names.contains(toolkit::SpriteCreator::getChanged(name));
    };
    const int id = area["id"].toInt();
    if (const std::string island = fmt::format("area_{}", id); lacks(art.armatures, island)) {
        return fmt::format("the map has no island {} for this area", island);
    }
    if (area["enabled"].toInt() <= 0) {
        return {};
    }
    if (const std::string back = fmt::format("area_back_{}", id); lacks(art.symbols, back)) {
        return fmt::format("its levels have no back {}", back);
    }
    if (const std::string entrance = fmt::format("area_entrance_{}", id); lacks(art.armatures, entrance)) {
        return fmt::format("its levels have no entrance {}", entrance);
    }
    return {};
}

} // namespace rollgrave::app
