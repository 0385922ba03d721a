/*
 * Packs version lists and checks that the plan accepts a complete one and names what an incomplete
 * one lacks.
 */
#include "packer/versions/Versions.h"

#include "core/data/FileLoader.h"
#include "tools/packer/PackerFixture.h"

namespace rollgrave::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(VersionsTest, EveryFileThatTheGameLoadsNeedsAVersion) {
    const test::PackerFixture content;
    std::string versions;
    for (const std::string& file : core::FileLoader::getAllNeedFiles()) {
        // Taking the names from the loader keeps this list complete when the game starts to load
        // another file.
        versions += file + " 1\n";
    }
    content.source("versions.txt", versions);
    EXPECT_THAT(content.pack({{"versions", planVersions}}).errors, ElementsAre());
    EXPECT_THAT(content.output("files_version.json").value(), HasSubstr("\"lang_en.amf\": 1"));

    // This replaces the complete list. English keeps its version, so the single expected error
    // starts with Russian and also names Polish.
    content.source("versions.txt", "data.amf 2\nlevels.amf 1\nlang_en.amf 1\n");
    EXPECT_THAT(
        content.pack({{"versions", planVersions}}).errors,
        ElementsAre(testing::AllOf(HasSubstr("versions.txt: no version for lang_ru.amf, "), HasSubstr("lang_pl.amf"))));
}

} // namespace
} // namespace rollgrave::packer
