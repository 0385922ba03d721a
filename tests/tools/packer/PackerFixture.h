#pragma once

#include "host/headless/TemporaryFolder.h"
#include "packer/core/Files.h"
#include "packer/core/Packer.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

/// A content folder to write sources into, and the output folder that they are packed to.
class PackerFixture {
public:
    void source(const std::string& file, std::string_view text) const { packer::writeFile(contentPath(file), text); }
    packer::PackReport pack(const std::vector<packer::Step>& steps) const {
        return packer::pack(steps, {contentPath(""), outputPath(""), ""});
    }
    std::optional<std::string> output(const std::string& file) const { return packer::readFile(outputPath(file)); }

    std::string contentPath(const std::string& file) const { return root() + "/content/" + file; }
    std::string outputPath(const std::string& file) const { return root() + "/swf/" + file; }

private:
    std::string root() const { return folder_.path(); }

    host::TemporaryFolder folder_;
};

} // namespace rollgrave::test
