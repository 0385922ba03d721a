/*
 * Checks the text helpers against fixed tables: the sorted query text, the signature made from the
 * same arguments, and the decoding of entities.
 */
#include "social/Utils.h"

#include <gtest/gtest.h>

namespace rollgrave::test {

// Keys sort by UTF-16 units: the emoji starts with D83D and so precedes Ａ, which is FF21, though
// UTF-8 byte order would reverse them. Only values are escaped, as %XX up to FF and %uXXXX beyond.
TEST(SocialUtils, SignsAndEscapesAsTheServerDoes) {
    // The digests were worked out apart from this code.
    const struct {
        Value arguments;
        std::string_view queryText;
        std::string_view signature;
    } cases[] = {
        {Value::object({{"a0", 1}, {"a", 1.0}, {"B", 2.5}}), "B=2.5&a=1&a0=1", "d79c3adf23a614d8226f37a29a8937e7"},
        {Value::object({{"v", "a b:c|d+/@"}}), "v=a%20b%3Ac%7Cd+/@", "b564865e1ddf6b331571c59c46c000ee"},
        {Value::object({{"v", "é Я"}}), "v=%E9%20%u042F", "4c5e388e8eb29ab56e19cf33783eb2cd"},
        {Value::object({{"Ａ", 1}, {"😀", "😀"}}), "😀=%uD83D%uDE00&Ａ=1", "d0d0ec2e93f822fb5567485ff0bc683a"},
    };
    for (const auto& [arguments, queryText, signature] : cases) {
        EXPECT_EQ(social::Utils::sortedQueryText(arguments), queryText);
        EXPECT_EQ(social::Utils::generateSignature(arguments, "salt"), signature) << queryText;
    }
}

// The number in an entity is decimal, so 1071 gives Я. A lone ampersand and tags, even unmatched
// ones, stay as they are.
TEST(SocialUtils, UnescapesEntitiesAndKeepsOtherText) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"", ""},
                                                                   {"Tom &amp; &#1071; &lt;3", "Tom & Я <3"},
                                                                   {"salt & pepper", "salt & pepper"},
                                                                   {"<b>&quot;</text>", "<b>\"</text>"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(social::Utils::unescape(text), expected);
    }
}

} // namespace rollgrave::test
