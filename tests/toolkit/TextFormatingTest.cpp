/*
 * Compares the text helpers of TextFormating with literal expected strings, from plurals, clock
 * times and prices to text clips that carry a picture or a strike. The string tests run on a small
 * localization table loaded by their fixture, so shipped texts cannot change the results. The clip
 * test builds its own symbols first and then measures the clips made from them.
 */
#include "toolkit/text/TextFormating.h"

#include "core/resources/Resources.h"
#include "core/text/Localization.h"
#include "engine/display/Image.h"
#include "support/ToolkitTest.h"

namespace rollgrave::test {
namespace {

using namespace toolkit::TextFormating;
namespace TextFormating = toolkit::TextFormating;

// The unit texts hold "@1" where the number goes, so "@1d" turns into "1d". The three day words
// differ from one another, which lets a test see which plural form was chosen.
class TextFormatingTest : public RuntimeTest {
protected:
    TextFormatingTest() {
        core::Localization::init(Value::object({{"day_one", "one"},
                                                {"day_four", "four"},
                                                {"day_many", "many"},
                                                {"d", "@1d"},
                                                {"h", "@1h"},
                                                {"m", "@1m"},
                                                {"s", "@1s"}}));
    }
};

TEST_F(TextFormatingTest, PluralFollowsTheLastTwoDigits) {
    // A last digit of 1 takes "one" and 2 to 4 take "four", except in the teens: 11, 12 and 14
    // take "many", and so does 111, because its last two digits are 11.
    const std::pair<const char*, std::vector<int>> forms[] = {
        {"one", {1, 21, 101}}, {"four", {2, 4, 22, 104}}, {"many", {0, 5, 11, 12, 14, 25, 111}}};
    for (const auto& [word, counts] : forms) {
        for (const int count : counts) {
            EXPECT_EQ(countText("day", count), std::to_string(count) + " " + word);
        }
    }
    EXPECT_EQ(countText("day", 21, false), "one");
    // getDaysLeftText differs from countText at 111: it gives "one" where countText gives "many".
    EXPECT_EQ(getDaysLeftText(11), "many");
    EXPECT_EQ(getDaysLeftText(111), "one");
}

TEST_F(TextFormatingTest, ClockTimes) {
    // 3725 is 1 hour, 2 minutes and 5 seconds; its hours appear even when they are not asked for.
    // Without seconds, a started first minute counts as a whole one (30 gives 00:01), but 3599
    // stays at 00:59. Hours run past 99 instead of turning into days, and a negative time reads as
    // zero.
    const struct {
        std::int64_t seconds;
        bool hours, withSeconds;
        const char* text;
    } cases[] = {
        {3725, true, true, "01:02:05"}, {0, true, true, "00:00:00"},     {360000, true, true, "100:00:00"},
        {125, false, true, "02:05"},    {3725, false, true, "01:02:05"}, {30, true, false, "00:01"},
        {3599, true, false, "00:59"},   {59, false, false, "01"},        {0, false, false, "00"},
        {ENDLESS, true, true, "∞"},     {-5, false, true, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getNumericTime(c.seconds, c.hours, c.withSeconds), c.text) << c.seconds;
    }
}

TEST_F(TextFormatingTest, WordedDurations) {
    EXPECT_EQ(getCharNumericTime(90061), "1d 1h 1m 1s");
    // 86461 is 1 day, 0 hours, 1 minute and 1 second. The empty hour is skipped without using up
    // one of the two allowed units, so the minute still appears.
    EXPECT_EQ(getCharNumericTime(86461, true, "", 2), "1d 1m");
    EXPECT_EQ(getCharNumericTime(59, false), "0m");
    EXPECT_EQ(getCharNumericTime(0), "0s");
    EXPECT_EQ(getCharNumericTime(5, true, "#f00"), "<font color='#f00'>5</font>s");
    // 1772701500 lies 32700 seconds after midnight UTC, which is 09:05, so the expected hour is in
    // UTC.
    EXPECT_EQ(getFormatedDate(1772701500, true), "05.03.2026 09:05");
    // A started day counts in full: one second over a day is already two.
    EXPECT_EQ(getDays(86401), "2d");
    EXPECT_EQ(getWeeksLeft(604800), 1);
}

TEST_F(TextFormatingTest, Prices) {
    // Cents stay in 4.99 and 100.994, while 100.5 and 1234.99 become the whole numbers 101 and
    // 1235. The case of the code does not matter, a zero price leaves the bare sign, and "xxz"
    // shows a code written behind the amount for want of a sign.
    const struct {
        double value;
        const char* currency;
        const char* text;
    } cases[] = {
        {4.99, "usd", "$4.99"}, {100.994, "USD", "$100.99"}, {100.5, "USD", "$101"},
        {299, "USD", "$299"},   {1234.99, "EUR", "€1235"},   {0, "USD", "$"},
        {5, "xxz", "5.00 XXZ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getCurrencyText(c.value, c.currency, 1), c.text);
    }
    EXPECT_EQ(getCurrencyText(6.25, "USD", 2, false, false), "12");
    EXPECT_EQ(getCurrencyText(0, "USD", 1, false, false), "0");
    // Only a complete reference is decoded. One without digits, one beyond the range of characters
    // and one without its semicolon stay as they were written.
    EXPECT_EQ(asciiToUnicode("&#8364;5 &#; &#x; &#99999999999; &#36"), "€5 &#; &#x; &#99999999999; &#36");
}

TEST_F(TextFormatingTest, ReplaceAllAlwaysEnds) {
    // Four spaces shrink to one only if the replacing is repeated on its own result; a single pass
    // would leave two.
    EXPECT_EQ(TextFormating::replaceAll("a    b", "  ", " "), "a b");
    // Here the replacement contains the pattern, so repeating would go on forever and one pass has
    // to do. In the last case "bbaa" forms new "ab" pairs with its neighbours, and these must stay
    // too.
    EXPECT_EQ(TextFormating::replaceAll("a-b-", "-", "--"), "a--b--");
    EXPECT_EQ(TextFormating::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(TextFormating::replaceAll("aabb", "ab", "bbaa"), "abbaab");
}

TEST_F(TextFormatingTest, LettersAreCharactersNotBytes) {
    EXPECT_EQ(getFirstUpperCaseString("ёж"), "Ёж");
    EXPECT_EQ(getInverseString("Żuk"), "Kuż");
    // Each word is a letter doubled, so the order of letters within a word cannot change the
    // result and only their case is checked.
    EXPECT_EQ(getShakeString("ÉÉ ЯЯ"), "Éé яя");
    EXPECT_EQ(getSplitedNumber(1234567), "1,234,567");
    EXPECT_EQ(getSplitedNumber(123), "123");
    EXPECT_EQ(TextFormating::trim("  a\t "), "a\t");
    EXPECT_EQ(TextFormating::trim("  "), "");
}

using TextLinesTest = ToolkitTest;

TEST_F(TextLinesTest, AnImageSitsBesideItsTextAndAStrikeSpansIt) {
    addSymbol("price", symbol({textItem("text")}));
    addSymbol("button_cross_text", symbol({textItem("text"), box("cross")}));
    // Makes a new image on each call, as both clips below need one of their own.
    const auto picture = [] { return create<Image>(core::Resources::require().getAssetManager().getTexture("box")); };

    const toolkit::ClipPtr right = getTextWithImageRight("99", *toolkit::makeClip("price"), picture(), 20, 3);
    const TextField& text = right->text("text");
    const DisplayObject& image = *right->getChildAt(1);
    // The centring checked below gives a positive offset only while the text is lower than the
    // image.
    ASSERT_LT(text.height(), image.height());
    EXPECT_EQ(text.text(), "99 ");
    EXPECT_EQ(image.position(), (Point{std::floor(text.width()) + 20, 3}));
    EXPECT_EQ(text.y(), std::floor((image.height() - text.height()) / 2 + 0.5));

    const toolkit::ClipPtr left = getTextWithImageLeft("99", *toolkit::makeClip("price"), picture(), 5, 0);
    EXPECT_EQ(left->getChildAt(1)->x(), 0);
    EXPECT_EQ(left->text("text").x(), 105);

    const toolkit::ClipPtr struck = getStrokeOutText("120");
    EXPECT_EQ(struck->text("text").text(), "120");
    // The strike is as wide as the drawn letters, not as the text field around them.
    EXPECT_EQ(struck->part("cross").width(), struck->text("text").textBounds().width);
}

} // namespace
} // namespace rollgrave::test
