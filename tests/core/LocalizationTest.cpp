/*
 * Checks how tr finds a text by its key, fills places such as @1, picks among variants split by a
 * bar and breaks up scripts without blanks, and then looks at the table of currency signs. Each
 * test of tr calls init with its own table first, because lookups read shared state.
 */
#include "core/text/Localization.h"

#include "core/text/Currencies.h"
#include "support/ExpectedProblems.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using LocalizationTest = test::RuntimeTest;

TEST_F(LocalizationTest, ArgumentsFillTheirFirstPlaceAndOtherPlacesVanish) {
    Localization::init(Value::object({{"get", "get @1 of @2"}, {"twice", "@1@1|@1@@11"}, {"lines", R"(a\nb)"}}));
    EXPECT_EQ(tr("get", 50, "them"), "get 50 of them");
    EXPECT_EQ(tr("get"), "get  of ");
    // Either variant may be drawn, so both must give 2.5. In @@11, taking out the inner @1 leaves
    // another @1, which has to vanish too.
    EXPECT_EQ(tr("twice", 2.5), "2.5");
    EXPECT_EQ(tr("lines"), "a\nb");
}

TEST_F(LocalizationTest, AMissingTextShowsItsKeyAndIsReported) {
    Localization::init(Value::object({{"blank", ""}, {"yes", "ja"}}));
    Localization::init_en(Value::object({{"yes", "yes"}, {"no", "no"}}));
    Localization::notTranslatedKeys().enabled = true;
    // The parts are "ja" from the main table, "no" from the English one, nothing for the empty
    // key, and "@blank" twice, since a blank text counts as missing.
    EXPECT_EQ(tr("yes") + tr("no") + tr("") + tr("blank") + tr("blank"), "jano@blank@blank");
    EXPECT_FALSE(Localization::exists("blank") || Localization::exists("no"));
    test::expectProblems(host, {R"(missing text "blank")", "key  is null"});
    Localization::onSendNotTranslatedKeysCount();
    // Looked up twice, the key is still listed once.
    EXPECT_THAT(Localization::notTranslatedKeys().sended, testing::ElementsAre("blank"));
}

TEST_F(LocalizationTest, TheMiddleVariantComesTwiceAsOftenAsTheEnds) {
    Localization::init(Value::object({{"cheer", "a|b|c"}}));
    std::map<std::string, int> counts;
    for (int lookup = 0; lookup < 2000; ++lookup) {
        ++counts[tr("cheer")];
    }
    // The draw is random, so the counts are held to shares of 1, 2 and 1 quarters with a margin of
    // 80, more than three standard deviations.
    EXPECT_NEAR(counts["a"], 500, 80);
    EXPECT_NEAR(counts["b"], 1000, 80);
    EXPECT_NEAR(counts["c"], 500, 80);
}

TEST_F(LocalizationTest, ScriptsWithoutBlanksGetShortWords) {
    const Value table =
        Value::object({{"long", "あいうえおかきくけこさしすせそ"}, {"marks", "あいうえおかきくけこさし。すせ！そ？"}});
    Localization::init(table, "ja");
    // A blank goes in after twelve characters. A closing mark stays with the word before it, and
    // none is added at the end of the text.
    EXPECT_EQ(tr("long"), "あいうえおかきくけこさし すせそ");
    EXPECT_EQ(tr("marks"), "あいうえおかきくけこさし。 すせ！ そ？");
    Localization::init(table, "ko");
    EXPECT_EQ(tr("long"), table["long"].toText());
}

TEST(CurrenciesTest, SignsKnowTheirSide) {
    EXPECT_EQ(Currencies::info("BHD")->symbol, "BD");
    EXPECT_TRUE(Currencies::info("EUR")->pre);
    EXPECT_FALSE(Currencies::info("RUB")->pre);
    EXPECT_FALSE(Currencies::info("XYZ"));
}

} // namespace
} // namespace rollgrave::core
