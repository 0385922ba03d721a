/*
 * Checks the art and language files that were already packed beside the test executable: listed
 * files exist, exhibits build and the font has the needed letters.
 */
#include "core/resources/ResourcesList.h"
#include "engine/base/Amf3.h"
#include "engine/base/Text.h"
#include "engine/display/text/BitmapFont.h"
#include "host/Paths.h"
#include "packer/core/Files.h"
#include "packer/texts/Texts.h"
#include "preview/Exhibits.h"
#include "preview/PackedArt.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {
namespace {

class ShippedArtTest : public RuntimeTest {
protected:
    // Nothing is packed here, so the "swf" folder has to be filled before the tests run.
    ShippedArtTest() { preview::loadPackedArt(library, folders.output); }

    // Members are built in the order of declaration: the job needs the folders and the library
    // needs the job, so these three must keep their order.
    const packer::Folders folders{CONTENT_DIR, host::executableFolder() + "/swf", {}};
    packer::Job job{folders, ""};
    const packer::ArtLibrary library{job};
};

// The fixture fails on any texture, armature or label that building finds missing.
TEST_F(ShippedArtTest, EveryListedFileExistsAndEverySymbolAndArmatureBuilds) {
    namespace Lists = core::ResourcesList;
    for (const auto& list : {Lists::preloaderList(), Lists::all(), Lists::skeletalSet("offers/lt/", "action_spider")}) {
        for (const core::ResourceEntry& entry : list) {
            // A missing file does not stop the loop, so one run names each one that is absent.
            EXPECT_TRUE(packer::readFile(folders.output + "/" + entry.url)) << entry.url;
        }
    }
    for (const preview::Exhibit& exhibit : preview::Exhibits(library, folders, 1).collect({"*", "*:*"})) {
        EXPECT_NE(exhibit.frames.at(0), nullptr) << exhibit.caption;
    }
}

TEST_F(ShippedArtTest, TheFontHasEveryLetterOfEveryLanguage) {
    const auto font = findFont("Riffic-Bold");
    ASSERT_NE(font, nullptr);
    const auto expectLetters = [&](const std::string& text) {
        // Going by code points instead of bytes checks a letter such as "€" once, as a whole. Line
        // breaks are exempt because they need no glyph.
        for (const char32_t code : decodeUtf8(text)) {
            EXPECT_TRUE(code == '\n' || font->hasGlyph(code)) << encodeUtf8({&code, 1}) << " in " << text;
        }
    };
    // These signs are checked by themselves, whether or not a language table contains them.
    expectLetters("∞€₽");
    for (const std::string_view locale : packer::TEXT_LOCALES) {
        const Value table = decodeAmf3(preview::readPackedFile(fmt::format("{}/lang_{}.amf", folders.output, locale)));
        for (const auto& [key, text] : table) {
            expectLetters(text.toText());
        }
    }
}

} // namespace
} // namespace rollgrave::test
