/*
 * Opens a zip archive in memory through libzip and copies single entries out by name, turning
 * failures to open or read into `FormatError`.
 */
#include "core/resources/ZipArchive.h"

#include <fmt/format.h>
#include <zip.h>

namespace rollgrave::core {
namespace {

// 64 MiB, or 67,108,864 bytes. `read` compares the declared size with it before allocating the
// buffer.
constexpr zip_uint64_t LARGEST_ZIP_ENTRY = 64 << 20;

} // namespace

ZipArchive::ZipArchive(ByteView file) : archive_(nullptr, zip_discard) {
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, nullptr);
    archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // one the archive owns it.
        zip_source_free(source);
        throw FormatError("the file is no zip archive");
    }
}

bool ZipArchive::has(const std::string& entry) const {
    return zip_name_locate(archive_.get(), entry.c_str(), 0) >= 0;
}

Bytes ZipArchive::read(const std::string& entry) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), entry.c_str(), 0),
                                                                 zip_fclose);
    zip_stat_t facts;
    if (file && zip_stat(archive_.get(), entry.c_str(), 0, &facts) == 0 && facts.size <= LARGEST_ZIP_ENTRY) {
        Bytes content(facts.size);
        // A short read fails as well. The comparison is signed because `zip_fread` returns -1 on
        // error.
        if (zip_fread(file.get(), content.data(), content.size()) == std::ssize(content)) {
            return content;
        }
    }
    throw FormatError(fmt::format("the archive's entry \"{}\" cannot be read", entry));
}

} // namespace rollgrave::core
