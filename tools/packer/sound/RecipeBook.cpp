/*
 * Parses the outlines of sound files into recipes of voices, tracks and timed notes. Top-level
 * lines are handled in order, and names are looked up among what has been read so far, so a voice
 * or phrase must stand before its use. A phrase is stored as a flat list of steps, already
 * expanded. A track expands its own notes the same way and then turns steps into seconds and
 * pitches into Hz. The collected voices, phrases and recipes stay in the book from one outline to
 * the next.
 */
#include "packer/sound/RecipeBook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rollgrave::packer {
namespace {

constexpr double DEFAULT_STEP_SECONDS = 0.25;
constexpr double LONGEST_SECONDS = 600;
constexpr int MOST_REPEATS = 1000;
// Keys count semitones from C0, so A4 is 4 * 12 + 9 = 57.
constexpr int A4_KEY = 57;
constexpr double A4_FREQUENCY = 440;
/// The letter of each semitone of an octave.
constexpr std::string_view OCTAVE = "C.D.EF.G.A.B";

/// A numeric option, where it goes and what it may be.
struct NumberOption {
    std::string_view key;
    // Points at a variable of the caller, which is written during the call to `readNumber`.
    double* target;
    double least = 0;
    double most = LONGEST_SECONDS;
};

// Options that are not on the line leave their targets untouched, so the defaults set by the
// caller hold. If one is repeated, the last value stays.
void readNumber(const Place& place, const std::string& word, std::initializer_list<NumberOption> known) {
    const std::optional<Option> option = toOption(word);
    // A word that is no option at all takes the same end marker as an unknown key, so one check
    // below refuses both.
    const auto* found = option ? std::ranges::find(known, option->key, &NumberOption::key) : known.end();
    if (found == known.end()) {
        fail(place, "'{}' is no option of this line", word);
    }
    *found->target = parseNumber(place, option->value);
    if (*found->target < found->least || *found->target > found->most) {
        fail(place, "'{}' lies between {} and {}", found->key, found->least, found->most);
    }
}

// The position in `NAMES` is cast to `Wave`, so the two lists must keep the same order.
Wave readWave(const Line& line) {
    constexpr std::array NAMES{"sine", "triangle", "saw", "square", "noise"};
    const auto* found = std::ranges::find(NAMES, line.word(0));
    if (found == NAMES.end()) {
        fail(line.place, "'{}' is no wave", line.word(0));
    }
    return static_cast<Wave>(found - NAMES.begin());
}

// Where a row gives no limits, 0 to 600 applies. `release` and `glide` start at 0.001 because the
// oscillator divides by them.
VoiceLayer readVoiceLayer(const Line& line) {
    VoiceLayer layer{.wave = readWave(line)};
    for (size_t index = 1; index < line.words.size(); ++index) {
        readNumber(line.place, line.words[index],
                   {{"ratio", &layer.ratio, 0.01},
                    {"gain", &layer.gain},
                    {"attack", &layer.attack},
                    {"decay", &layer.decay},
                    {"release", &layer.release, 0.001},
                    {"bend", &layer.bend, -96, 96},
                    {"glide", &layer.glide, 0.001},
                    {"sweep", &layer.sweep, -500, 500},
                    {"vibrato", &layer.vibrato},
                    {"tremolo", &layer.tremolo, 0, 1},
                    {"rate", &layer.rate},
                    {"lowpass", &layer.lowpass},
                    {"band", &layer.band}});
    }
    return layer;
}

/// "A4", "C#5", "Bb2", or a number of Hz.
double readPitch(const Place& place, std::string_view word) {
    // Tried first, so a plain number is never taken for a note. Zero and negative numbers fall
    // through and fail as notes.
    if (const std::optional<double> hertz = toNumber(word); hertz && *hertz > 0) {
        return *hertz;
    }
    const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    if ((word.size() != 2 && !altered) || word[0] < 'A' || word[0] > 'G' || word.back() < '0' || word.back() > '9') {
        fail(place, "'{}' is neither a note nor a phrase", word);
    }
    const int accidental = !altered ? 0 : word[1] == '#' ? 1 : -1;
    // "Bb2" gives 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 or about 116.5 Hz. The
    // check above admits only A to G, so the search in `OCTAVE` succeeds.
    const int key = (word.back() - '0') * 12 + static_cast<int>(OCTAVE.find(word[0])) + accidental;
    return A4_FREQUENCY * std::exp2((key - A4_KEY) / 12.0);
}

// With a step of 0.25 from 0, "A4 - . C5+E5" gives A4 at 0 for 0.5 s, then C5 and E5 together at
// 0.75 for 0.25 s.
std::vector<Note> readNotes(const Place& place, const std::vector<std::string>& steps, double at, double step) {
    std::vector<Note> notes;
    for (size_t index = 0; index < steps.size(); ++index) {
        // Both take up a step without starting a note. A "-" behind a note has already been
        // counted into its length; behind a rest it is just more silence.
        if (steps[index] == "." || steps[index] == "-") {
            continue;
        }
        size_t held = 1;
        while (index + held < steps.size() && steps[index + held] == "-") {
            ++held;
        }
        for (const std::string& pitch : split(steps[index], '+')) {
            notes.push_back(
                {at + step * static_cast<double>(index), step * static_cast<double>(held), readPitch(place, pitch)});
        }
    }
    return notes;
}

} // namespace

void RecipeBook::read(const std::vector<Line>& outline) {
    for (const Line& line : outline) {
        if (line.word(0) == "voice") {
            readVoice(line);
        } else if (line.word(0) == "phrase") {
            // The right side is evaluated first, so a phrase cannot contain itself: its name there
            // means an earlier phrase or a plain word. A second phrase of the same name replaces
            // the first for later lines, while tracks already read keep their notes.
            phrases_[line.word(1)] = expand(line.place, unquote(line.word(2)));
        } else if (line.word(0) == "sound") {
            readSound(line);
        } else {
            fail(line.place, "expected 'voice', 'phrase' or 'sound'");
        }
    }
}

void RecipeBook::readVoice(const Line& line) {
    auto voice = std::make_shared<Voice>();
    std::ranges::transform(line.children, std::back_inserter(*voice), readVoiceLayer);
    // The test for emptiness comes first, so a voice without layers does not take up the name.
    // `emplace` keeps an existing voice, which makes a repeated name fail.
    if (voice->empty() || !voices_.emplace(line.word(1), voice).second) {
        fail(line.place, "a voice needs a name of its own and at least one layer");
    }
}

void RecipeBook::readSound(const Line& line) {
    Recipe recipe{.name = line.word(1), .tracks = {}};
    for (size_t index = 2; index < line.words.size(); ++index) {
        if (line.words[index] == "wav") {
            recipe.wav = true;
        } else {
            // `loop` accepts nothing below 0.01; a one-shot leaves it out and keeps the default of
            // 0.
            readNumber(
                line.place, line.words[index],
                {{"loudness", &recipe.loudness, -70, 0}, {"room", &recipe.room, 0, 1}, {"loop", &recipe.loop, 0.01}});
        }
    }
    for (const Line& child : line.children) {
        recipe.tracks.push_back(readTrack(child));
    }
    // Names are compared with all recipes read so far, including those of earlier outlines.
    if (recipe.tracks.empty() || std::ranges::count(recipes_, recipe.name, &Recipe::name) > 0) {
        fail(line.place, "a sound needs a name of its own and at least one track");
    }
    recipes_.push_back(std::move(recipe));
}

Track RecipeBook::readTrack(const Line& line) const {
    const auto voice = voices_.find(line.word(0));
    if (voice == voices_.end()) {
        fail(line.place, "there is no voice '{}'", line.word(0));
    }
    // The voice is shared and not copied, so tracks that use the same one point at the same
    // layers.
    Track track{.voice = voice->second, .notes = {}};
    double at = 0;
    double step = DEFAULT_STEP_SECONDS;
    std::vector<std::string> steps;
    for (size_t index = 1; index < line.words.size(); ++index) {
        if (const std::optional<Option> option = toOption(line.words[index]); option && option->key == "notes") {
            // The steps are only collected here. "at" and "step" may stand after "notes" on the
            // line, so the timing waits until all words are read.
            steps = expand(line.place, option->value);
        } else {
            readNumber(line.place, line.words[index],
                       {{"at", &at}, {"step", &step, 0.001}, {"gain", &track.gain}, {"pan", &track.pan, -1, 1}});
        }
    }
    track.notes = readNotes(line.place, steps, at, step);
    if (track.notes.empty()) {
        fail(line.place, "the track has no notes");
    }
    return track;
}

std::vector<std::string> RecipeBook::expand(const Place& place, std::string_view notes) const {
    std::vector<std::string> steps;
    for (const std::string& word : splitWords(place, notes)) {
        // Bars only help the eye and take no time.
        if (word == "|") {
            continue;
        }
        // "A4*3" becomes three steps of A4, and the name of a phrase with "*2" becomes all its
        // steps twice.
        const std::vector<std::string> factors = split(word, '*');
        const double repeats = factors.size() > 1 ? parseNumber(place, factors[1]) : 1;
        if (repeats < 1 || repeats > MOST_REPEATS) {
            fail(place, "'{}' must be repeated 1 to {} times", factors[0], MOST_REPEATS);
        }
        // Phrases come before pitches, so a phrase named like a note hides that note. Any other
        // word is kept as it is, and a bad one is refused by `readPitch` once a track uses it.
        const auto phrase = phrases_.find(factors[0]);
        const std::vector<std::string> once = phrase != phrases_.end() ? phrase->second : std::vector{factors[0]};
        for (int repeat = 0; repeat < repeats; ++repeat) {
            steps.insert(steps.end(), once.begin(), once.end());
        }
    }
    return steps;
}

} // namespace rollgrave::packer
