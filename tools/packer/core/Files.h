#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The few file operations that packing needs. Paths are plain texts with "/" between their parts.
namespace rollgrave::packer {

std::optional<std::string> readFile(const std::string& path);

/// Makes the missing folders and replaces the file in one step. Throws when it cannot.
void writeFile(const std::string& path, std::string_view bytes);

/// Every file below `folder` whose name ends with `suffix`, relative to the folder and sorted.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = "");

/// "sound/19_lose.txt" gives "19_lose".
std::string fileStem(std::string_view path);

/// Sixteen hexadecimal digits that change when the bytes do.
std::string fingerprint(std::string_view bytes);

} // namespace rollgrave::packer
