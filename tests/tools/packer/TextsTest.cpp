#include "packer/texts/Texts.h"

#include "engine/base/Amf3.h"
#include "tools/packer/PackerFixture.h"

namespace rollgrave::packer {
namespace {

TEST(TextsTest, EveryLanguageGetsTheTextsOfEveryFile) {
    const test::PackerFixture content;
    content.source("texts/a.texts", "# numbers\none: e @1 ~ r @1 ~ f @1 ~ d: @1\n  ~ i @1 ~ s @1 ~ p @1 ~ @1 l|@1 m\n");
    content.source("texts/b.texts", "name: \" Rollgrave\"\n");
    content.pack({{"texts", planTexts}});
    const auto table = [&](const char* file) { return decodeAmf3(asBytes(content.output(file).value())); };
    EXPECT_EQ(table("lang_de.amf"), Value::object({{"one", "d: @1"}, {"name", " Rollgrave"}}));
    EXPECT_EQ(table("lang_pl.amf")["one"], Value("@1 l|@1 m"));
}

TEST(TextsTest, AFaultyTextIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: x\na: y", "t:2: 'a' is already given at t:1"},
        {"a: x ~ y", "t:1: 2 translations"},
        {"just words: x", "starts with its key"},
        {"a: x~x~x~~x~x~x~x", "the 'de' text is empty"},
        {"a: x|", "empty variant"},
        {"a: @1~@1~@1~@1~@2~@1~@1~@1", "placeholders of the 'it' text"},
        {"a: @1 and @1", "@1 twice"},
    };
    for (const auto& entry : cases) {
        TextsByKey texts;
        EXPECT_THAT([&] { readTexts(readLines("t", entry.first), texts); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(entry.second)));
    }
}

} // namespace
} // namespace rollgrave::packer
