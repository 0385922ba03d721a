/*
 * Checks which line `loneNumberLine` picks from a wrapped text: one that holds nothing but a
 * number with its unit. Each case lays its text out in a font of fixed character width and
 * compares the line found, empty for none.
 */
#include "toolkit/clips/ClipText.h"

#include "engine/base/Text.h"
#include "support/DiscFont.h"
#include "support/ToolkitTest.h"

namespace rollgrave::test {
namespace {

class ClipTextTest : public RuntimeTest {
protected:
    ClipTextTest() { registerDiscFont(); }
};

TEST_F(ClipTextTest, ANumberThatWrappingLeavesAloneOnALineIsFound) {
    struct Case {
        const char* text;
        double width; ///< each character of the font is 10 wide
        const char* alone;
    };
    // At a width of 110 a line holds 11 characters. "weakens by" takes 10, so "40 %" moves to a
    // line of its own. Lines made by an explicit break, such as "12" after "level", do not count.
    const Case cases[] = {
        {"weakens by 40 %", 110, "40 %"},
        {"40 % off all", 50, "40 %"},
        {"by 40\u00A0%", 40, "40\u00A0%"},
        // No-break spaces keep it with its unit and the word before it.
        {"weakens by\u00A040\u00A0%", 110, ""},
        {"weakens by 40 %", 200, ""},
        {"level\n12", 200, ""},
        {"3/5", 30, ""},
        {"x2 balls", 30, ""},
    };
    for (const auto& [text, width, alone] : cases) {
        SCOPED_TRACE(text);
        const std::u32string letters = decodeUtf8(text);
        const TextLayout layout = layOutText(letters, *findFont("disc"), {.font = "disc", .size = 20},
                                             {.width = width, .height = 1000, .wordWrap = true});
        EXPECT_EQ(encodeUtf8(toolkit::ClipText::loneNumberLine(letters, layout)), alone);
    }
}

} // namespace
} // namespace rollgrave::test
