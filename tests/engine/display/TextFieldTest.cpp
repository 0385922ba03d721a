/*
 * Checks how a text field breaks, shrinks, aligns and sizes its text, using a font with even
 * measures: at size 20 a glyph normally advances by 10 and a line takes 24. Expected lines are
 * read back from the glyphs in the layout, so text that was cut off is missing from them.
 */
#include "engine/display/text/TextField.h"

#include "support/DiscFont.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

class Texts : public DisplayTest {
protected:
    Texts() { registerDiscFont(); }

    static std::shared_ptr<TextField> makeField(double width, double height, const std::string& text) {
        return create<TextField>(width, height, text, TextFormat{"disc", 20});
    }

    /// The characters that show, with "|" between lines.
    static std::string linesOf(const TextField& field) {
        std::string lines;
        std::optional<double> y;
        for (const auto& placed : field.layout().glyphs) {
            // The exchange stores this glyph's y and returns the previous one. The first glyph has
            // no predecessor, so it is compared with itself and gets no bar.
            lines += std::exchange(y, placed.pen.y).value_or(placed.pen.y) != placed.pen.y ? "|" : "";
            lines += field.text()[placed.index];
        }
        return lines;
    }
};

TEST_F(Texts, WrapAndShrinkToFit) {
    struct Case {
        const char* text;
        double width, height;
        bool wrap, shrink;
        double size;
        const char* lines;
        double scale = 1; ///< of the field itself, which scales the box and the text alike
    };
    // A glyph is half the size wide: ten letters in 50 get 5 each, hence size 10. The last line
    // needs just the size itself, so two lines at 20 take 24 + 20 = 44, and a box of 43 forces
    // size 19. Without shrinking, lines that do not fit in height are dropped, and a line takes
    // one character even where the box is narrower.
    const Case cases[] = {
        {"abcde", 50, 20, true, true, 20, "abcde"},
        {"abcdefghij", 50, 100, true, true, 10, "abcdefghij"}, // a word shrinks rather than breaks
        {"ab cd ef", 50, 44, true, true, 20, "ab cd|ef"},
        {"ab cd ef", 50, 43, true, true, 19, "ab cd|ef"},
        {"ab cd ef", 40, 100, false, true, 10, "ab cd ef"},
        {"ab\n", 50, 20, true, true, 20, "ab"},
        {"a", 50, 12, true, true, 12, "a"},
        {"abcdefghij", 8, 2, true, true, 3, "abcde|fghij"}, // fits at no size, so it overflows
        {"abcdefg", 50, 100, true, false, 20, "abcde|fg"},
        {"abcdefg\nhi", 50, 100, false, false, 20, "abcde|hi"},
        {"a\nb\nc", 50, 50, true, false, 20, "a|b"},
        {"ab", 5, 100, true, false, 20, "a|b"},
        {"AVAV", 36, 20, true, true, 20, "AVAV"}, // thanks to kerning
        // A scaled field fits its text to its own box, so the drawn text stays inside the drawn box.
        {"abcdefghij", 50, 100, true, true, 10, "abcdefghij", 2},
        {"ab cd ef", 50, 44, true, true, 20, "ab cd|ef", 0.5},
    };
    for (const Case& row : cases) {
        const auto field = makeField(row.width, row.height, row.text);
        field->setWordWrap(row.wrap);
        field->setAutoScale(row.shrink);
        field->setScale(row.scale);
        EXPECT_EQ(field->fittedSize(), row.size) << row.text;
        EXPECT_EQ(linesOf(*field), row.lines) << row.text;
    }
}

TEST_F(Texts, AlignAndSizeThemselves) {
    const auto field = makeField(100, 100, "abcd\nab");
    // Centred by default: the text is 40 wide and 48 high, which leaves 30 and 26 before it. The
    // final b stands one glyph into a line that starts at x 40, and 24 below the top at 26.
    EXPECT_THAT(field->textBounds(), IsNearRect(Rect{30, 26, 40, 48}));
    EXPECT_EQ(field->layout().glyphs.back().pen, (Point{50, 50}));
    field->editFormat().horizontalAlign = HorizontalAlign::Right;
    field->editFormat().verticalAlign = VerticalAlign::Top;
    EXPECT_THAT(field->textBounds(), IsNearRect(Rect{60, 0, 40, 48}));

    field->setText("one two three");
    field->setAutoSize(TextAutoSize::Both);
    EXPECT_THAT(field->bounds(), IsNearRect(Rect{0, 0, 130, 24}));
    field->setScale(2);
    field->setWidth(140);
    field->setAutoSize(TextAutoSize::Vertical);
    // At scale 2 a width of 140 is 70 inside, room for "one two" alone. Two lines of 24 at that
    // scale make 96.
    EXPECT_THAT(field->bounds(), IsNearRect(Rect{0, 0, 140, 96}));
}

} // namespace
} // namespace rollgrave::test
