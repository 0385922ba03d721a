/*
 * Places captions on the game's stage and checks which of them `spilledTexts` reports, and in what
 * words. The fixture boots the game and adds one holder, and the captions go into that holder,
 * which is then searched as a whole. Captions from earlier in a test stay there, so later checks
 * cover them too.
 */
#include "playtest/gallery/TextFit.h"

#include "core/Game.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace rollgrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFit : public GameTest {
protected:
    TextFit() {
        boot();
        holder = core::Game::getStage().addChild(create<Sprite>());
    }

    /// A caption of 300 x 80 at that place of the stage.
    std::shared_ptr<TextField> caption(std::string text, Point at) {
        const auto field = holder->addChild(create<TextField>(300, 80, std::move(text), TextFormat{.size = 60}));
        // Without wrapping, a long text stays on one line and has to pass the box's width instead
        // of growing downwards.
        field->setWordWrap(false);
        field->setPosition(at);
        return field;
    }

    std::shared_ptr<Sprite> holder;
};

TEST_F(TextFit, ATextSpillsWhenItsLinesPassItsBoxOrTheScreen) {
    caption("Fits", {100, 100})->setName("short");
    const auto tooLong = caption("Far too long for this", {100, 300});
    tooLong->setName("long");
    // The same word fits its box in the first caption. Here only 100 of the box's 300 units lie on
    // the screen, so the screen's edge alone is the fault.
    const auto offScreen = caption("Fits", {core::Game::width() - 100.0, 500});
    offScreen->setName("edge");
    EXPECT_THAT(playtest::spilledTexts(*holder),
                ElementsAre("long \"Far too long for this\" leaves its box", "edge \"Fits\" leaves the screen"));

    // Shrunk a little to its box, moved onto the screen, or not on show: none spills.
    tooLong->setText("A bit long");
    tooLong->setAutoScale(true);
    offScreen->setX(100);
    EXPECT_THAT(playtest::spilledTexts(*holder), IsEmpty());
    // The limit is 0.7 * 60 = 42, so a text fitted to a size between 42 and 60 counts as good.
    EXPECT_GT(tooLong->fittedSize(), 0.7 * 60);
    EXPECT_LT(tooLong->fittedSize(), 60);
    // These words spilled above in the same kind of box, so only being hidden or fully transparent
    // keeps them out of the report.
    caption("Far too long for this", {100, 700})->setVisible(false);
    caption("Far too long for this", {100, 900})->setAlpha(0);
    EXPECT_THAT(playtest::spilledTexts(*holder), IsEmpty());
}

TEST_F(TextFit, ATextShrunkBelowSevenTenthsOfItsSizeToFitItsBoxIsTooSmall) {
    const auto shrunk = caption("Far too long for this", {100, 100});
    shrunk->setName("title");
    shrunk->setAutoScale(true);
    EXPECT_THAT(playtest::spilledTexts(*holder),
                ElementsAre(testing::MatchesRegex(
                    R"(title "Far too long for this" shrinks to [0-9]+ % of its size to fit its box)")));
}

} // namespace
} // namespace rollgrave::test
