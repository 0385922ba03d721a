#pragma once

#include "engine/base/Value.h"

struct zip;

namespace rollgrave::core {

/// Reads the entries of a zip file that lies in memory. Every failure is a `FormatError`.
class ZipArchive {
public:
    /// `file` must outlive the archive.
    explicit ZipArchive(ByteView file);

    bool has(const std::string& entry) const;
    Bytes read(const std::string& entry) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

} // namespace rollgrave::core
