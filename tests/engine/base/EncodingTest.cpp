/*
 * Checks the byte and text helpers against fixed expected results: hashing, encodings, bounded
 * unpacking, case mapping and XML reading. Malformed input gives a false result, a kept or
 * replaced character or, for XML, an exception.
 */
#include "engine/base/Encoding.h"

#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

TEST(Encoding, MatchesThePublishedExamples) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [plain, coded] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), coded);
        EXPECT_EQ(decodeBase64(coded), toBytes(plain));
    }
    EXPECT_FALSE(decodeBase64("not base64!"));
    EXPECT_EQ(percentEncode("a b/é~"), "a%20b%2F%C3%A9~");
    // Only whole escapes are decoded: %41 becomes A, while %zz and the cut-off %4 pass through as
    // written.
    EXPECT_EQ(percentDecode("%41%zz%4"), "A%zz%4");
}

TEST(Encoding, BoundsWhatZlibUnpacks) {
    const Bytes zeros(100'000);
    Bytes packed = compressZlib(zeros);
    EXPECT_EQ(decompressZlib(packed), zeros);
    EXPECT_FALSE(decompressZlib(packed, 50'000));
    packed.resize(packed.size() / 2);
    EXPECT_FALSE(decompressZlib(packed));
}

TEST(Text, HandlesUtf8) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé∞😀")), "aé∞😀");
    // Each bad byte gives its own U+FFFD. The literal is split because a hex escape would
    // otherwise take in the letter a as another digit.
    EXPECT_EQ(decodeUtf8("\xC0\x80"
                         "a\xE2\x88"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    // ÷ and × sit 0x20 apart, as é and É do, yet must not be mapped to each other.
    EXPECT_EQ(toUpper("żółć ёж é÷"), "ŻÓŁĆ ЁЖ É÷");
    EXPECT_EQ(toLower("ŻÓŁĆ ЁЖ É×"), "żółć ёж é×");
}

TEST(Xml, ReadsElementsAndAttributes) {
    const XmlElement root = parseXml("<app><size width='2.5'/><name>A &amp; B</name></app>");
    EXPECT_EQ(root.child("size").attributes["width"].toNumber(), 2.5);
    EXPECT_EQ(root.child("name").text, "A & B");
    EXPECT_FALSE(root.child("absent"));
    EXPECT_THROW(parseXml("<app>"), FormatError);
}

} // namespace rollgrave::test
