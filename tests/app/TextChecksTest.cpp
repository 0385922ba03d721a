/*
 * Compares the verdict on a shown text with what a live text field does with the same text. The
 * first test builds a field for each box recorded under a key and expects the reported problem to
 * match how far that field shrinks its letters. The second puts in a font that is not registered
 * and expects a refusal. Both lean on the booted game, which supplies the fonts and the packed
 * tables.
 */
#include "app/ports/TextChecks.h"

#include "engine/base/Amf3.h"
#include "engine/base/Text.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextField.h"
#include "support/ExpectedProblems.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

/// The game booted, for its fonts and its packed tables.
class TextChecksTest : public test::GameTest {
protected:
    void SetUp() override { boot(); }

    // Decodes the table anew on each call and returns one entry by value, so the result does not
    // hang on the temporary table.
    static Value englishText(std::string_view key) {
        return decodeAmf3(*runtime().applicationFolder().read("swf/lang_en.amf"))[key];
    }
};

/// A field as the window that the box came from makes it, with the text filled in as that window fills it.
std::shared_ptr<TextField> fieldOf(const Value& box, const std::string& text) {
    auto field = std::make_shared<TextField>(box["width"].toNumber(), box["height"].toNumber(), text,
                                             TextFormat{.font = box["font"].toText(),
                                                        .size = box["size"].toNumber(),
                                                        .leading = box["leading"].toNumber(),
                                                        .letterSpacing = box["spacing"].toNumber()});
    field->setWordWrap(box["wrap"].truthy());
    // Lets the field shrink its letters to fit, which is what makes fittedSize() differ from the
    // size in the format.
    field->setAutoScale(true);
    return field;
}

TEST_F(TextChecksTest, ATextIsMeasuredInEachBoxOfItsKeyAsTheFieldThereShowsIt) {
    const Value& boxes = textBoxesOf("en");
    const std::string font = mostUsedFont(boxes);
    ASSERT_EQ(font, "Riffic-Bold");
    const std::pair<const char*, std::string> cases[] = {
        {"shop", "Shopping"},
        {"back_to_game", "Back to the game, now"},
        {"back_to_game", "Back to it"},
        {"tutor_first_desc",
         "Hold and drag to aim, then let go. Smash every zombie before it can reach the bottom row!"},
        {"level_title", "Level @1 of the graveyard"},
    };
    for (const auto& [key, text] : cases) {
        // A key without boxes would skip the inner loop and pass without a single comparison.
        ASSERT_TRUE(boxes[key].size() > 0) << key;
        for (const auto& [at, box] : boxes[key]) {
            SCOPED_TRACE(fmt::format("{} in a box of {}x{}", text, box["width"].toNumber(), box["height"].toNumber()));
            // The check takes an array of boxes. Giving it only this one ties its answer to the
            // field built from the same box.
            Value one = Value::array();
            one.push(box);
            // The field gets its first argument already filled in, while the check below gets the
            // text with "@1" still in it and has to fill that in from the box itself.
            const std::shared_ptr<TextField> field = fieldOf(box, replaceAll(text, "@1", box["arguments"][0].textOr()));
            ASSERT_EQ(field->font(), findFont(box["font"].toText()));
            // The share is 1 when the text fits at full size. A size of 40 fitted down to 26 gives
            // 0.65, expected as "shrinks to 65 %", while 30 of 40 gives 0.75 and no problem.
            const double share = field->fittedSize() / field->format().size;
            const std::string problem = problemInShownText(Value(text), englishText(key), one, font);
            if (share < 0.7) {
                EXPECT_TRUE(problem.starts_with(fmt::format("shrinks to {:.0f} %", share * 100))) << problem;
            } else {
                EXPECT_EQ(problem, "");
            }
        }
    }
}

TEST_F(TextChecksTest, AFontThatIsNotRegisteredIsAFaultAndRefusesTheText) {
    Value box = textBoxesOf("en")["shop"][0];
    box.set("font", "Riffic-Bold-Old");
    Value boxes = Value::array();
    boxes.push(box);
    EXPECT_EQ(problemInShownText(Value("Shop"), Value("Shop"), boxes, "Riffic-Bold"),
              "cannot be measured: its font 'Riffic-Bold-Old' is not registered");
    // Without any boxes, the font in the last argument is the one that gets refused.
    EXPECT_EQ(problemInShownText(Value("Shop"), Value("Shop"), Value(), "Riffic-Bold-Old"),
              "cannot be measured: its font 'Riffic-Bold-Old' is not registered");
    test::expectProblems(host, {"the windows draw texts in the font 'Riffic-Bold-Old', which is not registered"});
}

} // namespace
} // namespace rollgrave::app
