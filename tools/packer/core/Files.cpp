/*
 * Reads, replaces and lists files for the packer, and derives short names and fingerprints from
 * paths and bytes.
 */
#include "packer/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace rollgrave::packer {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // Reading fewer bytes than the measured size counts as a failure, so a file that shrinks in
    // between is not returned padded with zeros. An empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread id keeps two writers of one path apart. Lying in the target's own folder lets the
    // rename replace it in one step.
    const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the rest, so that a full disk shows in the check below, before the old file
    // is replaced.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, path);
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // Folders are walked in no fixed order; without sorting, fingerprints of listings could change
    // by themselves.
    std::ranges::sort(files);
    return files;
}

std::string fileStem(std::string_view path) {
    return fs::path(path).stem().string();
}

std::string fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace rollgrave::packer
