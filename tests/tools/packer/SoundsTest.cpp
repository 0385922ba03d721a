/*
 * Builds small sound recipes from outline text, then checks the parsed notes, the synthesised
 * samples and the refusals.
 */
#include "packer/sound/Mastering.h"
#include "packer/sound/RecipeBook.h"
#include "packer/sound/Synthesiser.h"

#include <gmock/gmock.h>

namespace rollgrave::packer {
namespace {

Recipe recipeOf(const std::string& sound) {
    RecipeBook book;
    book.read(
        readOutline("s", "voice tone\n  sine\nvoice bell\n  sine decay=0.2\nphrase up \"A4 - . Bb4+C#5\"\n" + sound));
    return book.recipes().at(0);
}

// Phrase "up" takes four steps of 0.5 s: "-" holds A4 for a second one, "." rests, and "+" sounds
// two notes at once at 1 + 3 * 0.5 = 2.5. Its repeat starts at 3, "|" takes no time, and the bare
// 60 is a frequency.
TEST(SoundsTest, NotesGetTheirPitchStartAndLength) {
    const std::vector<Note> notes = recipeOf("sound s\n  tone at=1 step=0.5 notes=\"up*2 | 60\"").tracks[0].notes;
    const auto isNote = [](double start, double length, double frequency) {
        return testing::FieldsAre(start, length, testing::DoubleNear(frequency, 0.1));
    };
    EXPECT_THAT(notes, testing::ElementsAre(isNote(1, 1, 440), isNote(2.5, 0.5, 466.2), isNote(2.5, 0.5, 554.4),
                                            isNote(3, 1, 440), isNote(4.5, 0.5, 466.2), isNote(4.5, 0.5, 554.4),
                                            isNote(5, 0.5, 60)));
}

TEST(SoundsTest, ASoundIsAsLoudAsAskedButNeverClips) {
    // By definition, a stereo sine of 1 kHz whose peak is 20 dB below full scale measures -20 LUFS.
    EXPECT_NEAR(peakOf(synthesise(recipeOf("sound s loudness=-20\n  tone step=1 notes=1000"))), 0.1, 0.002);
    EXPECT_FLOAT_EQ(peakOf(synthesise(recipeOf("sound s loudness=0\n  bell notes=A4"))), PEAK_CEILING);
}

TEST(SoundsTest, ALoopBeginsWithWhatRingsOnFromItsEnd) {
    // The 0.1 s from the note to the loop's end hold 10.25 cycles, so the sine is cut near a
    // crest, where neighbouring samples barely differ.
    const Samples left = synthesise(recipeOf("sound s loop=0.5\n  bell at=0.4 notes=102.5")).channels[0];
    ASSERT_EQ(left.size(), framesIn(0.5));
    EXPECT_GT(std::abs(left.back()), 0.1);
    EXPECT_NEAR(left.front(), left.back(), 0.005);
}

TEST(SoundsTest, AFaultyRecipeIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound s\n  flute notes=A4", "s:7: there is no voice 'flute'"},
        {"sound s\n  tone notes=down", "neither a note nor a phrase"},
        {"sound s\n  tone notes=A4 pan=2", "between -1 and 1"},
        {"sound s echo=1\n  tone notes=A4", "no option"},
        {"sound s\n  tone notes=.", "no notes"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { recipeOf(entry.first); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(entry.second)));
    }
}

} // namespace
} // namespace rollgrave::packer
