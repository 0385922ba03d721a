#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rollgrave::core {

/// One file to load.
struct ResourceEntry {
    std::string url;                   ///< Relative to the resource base, or a full address.
    std::string v = "1";               ///< The file's version.
    std::optional<std::string> name{}; ///< The asset's name, when that is not the file's.
    int level = 0;                     ///< The player's level from which it is needed.
    bool afterAll = false;             ///< Not needed at start-up.
};

using ResourceEntries = std::vector<ResourceEntry>;

} // namespace rollgrave::core
