/*
 * Turns "effect" outlines into the XML document of particle effects. Each heading gives the
 * attributes of one element, and each line indented under it becomes a child element: its first
 * word is looked up in one table, whose form picks the writer and whose bounds limit the numbers.
 * The finished element goes through the game's parser before it joins the document. The packing
 * job gathers the lines of its particle files into one list first, so a name can be used once
 * across them. Errors are reported through `fail` with the place of a line, and the code after
 * such a call relies on its not returning.
 */
#include "packer/particles/Particles.h"

#include "engine/animation/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace rollgrave::packer {
namespace {

/// As many as the game lets one effect have alive.
constexpr double MOST_PARTICLES = 10000;
/// A particle that lives less than a frame is never seen.
constexpr double SHORTEST_LIFE_SECONDS = 0.016;
// Part of the name itself: `checkName` wants at least one more character after it.
constexpr std::string_view NAME_PREFIX = "particle_";

/// How a field is written: `life 1 spread=.2`, `area 20,10`, `drag 2`, `color #ffffffff #ff000000`.
enum class Form { Range, Point, Number, Colours };

// One row of the table below. A bound that a row leaves out stays infinite, so `checkBounds` lets
// every finite number pass on that side.
struct Field {
    std::string_view name;
    Form form;
    double least = -INFINITY; ///< The lowest that a particle may draw, or any coordinate be.
    double most = INFINITY;
};

/// In the order of the packed document; the names are those of its elements.
constexpr Field FIELDS[] = {
    {"life", Form::Range, SHORTEST_LIFE_SECONDS},
    {"area", Form::Point, 0},
    {"direction", Form::Range},
    {"speed", Form::Range},
    {"drag", Form::Number, 0},
    {"gravity", Form::Point},
    {"startRadius", Form::Range, 0},
    {"endRadius", Form::Range, 0},
    {"orbit", Form::Range},
    {"startSize", Form::Range, 0},
    {"endSize", Form::Range, 0},
    {"spin", Form::Range},
    {"fadeIn", Form::Number, 0, 1},
    {"color", Form::Colours},
};

// `least` and `most` count the values after the field's name; the name is word 0, hence the + 1 on
// both sides.
void checkWordCount(const Line& line, size_t least, size_t most) {
    if (line.words.size() < least + 1 || line.words.size() > most + 1) {
        fail(line.place, "'{}' takes {}", line.word(0),
             least == most ? fmt::format("{} value{}", least, least == 1 ? "" : "s")
                           : fmt::format("{} to {} values", least, most));
    }
}

// Takes the two ends of what a field can reach, so `lowest` must not be above `highest`; a single
// number is passed as both.
void checkBounds(const Line& line, const Field& field, double lowest, double highest) {
    if (lowest < field.least || highest > field.most) {
        // Without an upper bound only the lower one can have been broken, so the message leaves
        // the infinite end out.
        if (std::isinf(field.most)) {
            fail(line.place, "'{}' must never come below {}", field.name, field.least);
        }
        fail(line.place, "'{}' must stay between {} and {}", field.name, field.least, field.most);
    }
}

// The number and the spread may stand in either order and one of them may be missing: "life
// spread=.2" is written with the value 1 and the spread 0.2.
std::string writeRange(const Line& line, const Field& field) {
    checkWordCount(line, 1, 2);
    std::optional<double> value;
    std::optional<double> spread;
    for (size_t index = 1; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        // The `!spread` here and the `!value` below send a second number or a second spread to the
        // error branch instead of letting it replace the first.
        if (const std::optional<Option> option = toOption(word); option && option->key == "spread" && !spread) {
            spread = parseNumber(line.place, option->value);
        } else if (!option && !value) {
            value = parseNumber(line.place, word);
        } else {
            fail(line.place, "'{}' takes a number and a 'spread=', once each", field.name);
        }
    }
    // Must come before the bounds check: a negative spread would swap the two ends, and a life of
    // 0.01 with a spread of -1 would be tested as 1.01 to -0.99 and pass.
    if (spread.value_or(0) < 0) {
        fail(line.place, "a spread is 0 or more");
    }
    // What is left out is what the game assumes: a life of a second, anything else 0.
    const double middle = value.value_or(field.name == "life" ? 1 : 0);
    // Both ends of the draw are checked, not just the middle: "startSize 5 spread=6" reaches down
    // to -1 and is refused, although 5 alone is fine.
    checkBounds(line, field, middle - spread.value_or(0), middle + spread.value_or(0));
    return fmt::format(R"(<{} value="{}" spread="{}"/>)", field.name, middle, spread.value_or(0));
}

std::string writePoint(const Line& line, const Field& field) {
    checkWordCount(line, 1, 1);
    const std::vector<std::string> coordinates = split(line.words[1], ',');
    if (coordinates.size() != 2) {
        fail(line.place, "'{}' takes a point, such as 0,400", field.name);
    }
    const double x = parseNumber(line.place, coordinates[0]);
    const double y = parseNumber(line.place, coordinates[1]);
    // One pair of bounds serves both coordinates, so the smaller is held against the lower bound
    // and the larger against the upper: "area 20,-10" fails because of the -10.
    checkBounds(line, field, std::min(x, y), std::max(x, y));
    return fmt::format(R"(<{} x="{}" y="{}"/>)", field.name, x, y);
}

std::string writeNumber(const Line& line, const Field& field) {
    checkWordCount(line, 1, 1);
    const double number = parseNumber(line.place, line.words[1]);
    checkBounds(line, field, number, number);
    return fmt::format(R"(<{} value="{}"/>)", field.name, number);
}

// Returns a reference into the line, which must outlive its use. The length of 9 is the "#" and
// eight digits; the search for other characters starts behind the "#".
const std::string& colourIn(const Line& line, size_t index) {
    const std::string& word = line.words[index];
    if (word.size() != 9 || word[0] != '#' ||
        word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        fail(line.place, "'{}' is no colour written as #rrggbbaa", word);
    }
    return word;
}

std::string writeColours(const Line& line, const Field& field) {
    checkWordCount(line, 2, 2);
    return fmt::format(R"(<{} start="{}" end="{}"/>)", field.name, colourIn(line, 1), colourIn(line, 2));
}

// Fields are leaves of the outline, so an indented line is an error and is reported at its own
// place rather than dropped.
std::string writeField(const Line& line, const Field& field) {
    if (!line.children.empty()) {
        fail(line.children.front().place, "nothing is indented under '{}'", field.name);
    }
    switch (field.form) {
    case Form::Range: return writeRange(line, field);
    case Form::Point: return writePoint(line, field);
    case Form::Number: return writeNumber(line, field);
    case Form::Colours: return writeColours(line, field);
    }
    // The switch returns for each `Form`; a new one needs a case above, or its fields would vanish
    // from the document here.
    return {};
}

void checkName(const Line& heading, const std::string& name) {
    // A bone finds its effect by its own name without a "_" and a number at the end.
    const bool spelled = name.size() > NAME_PREFIX.size() && name.starts_with(NAME_PREFIX) &&
                         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    // Finds what stands before a trailing number: the "_" in "particle_fire_2", which is refused,
    // but the "e" in "particle_fire2", which passes. The prefix guarantees a character that is no
    // digit, and `!spelled` is tested first, so `name[last]` is not read for a name without one.
    const size_t last = name.find_last_not_of("0123456789");
    if (!spelled || name[last] == '_') {
        fail(heading.place,
             "'{}' is no name of an effect: \"particle_\" and small letters, digits or \"_\", not ending "
             "in \"_\" and a number",
             name);
    }
}

/// The attributes of `<particles>`, from "effect NAME rate=40 limit=60 [add]".
std::string writeHeading(const Line& heading) {
    std::optional<double> rate;
    std::optional<double> limit;
    bool additive = false;
    // Words 0 and 1 are "effect" and the name. The options may follow in any order, and a repeated
    // one falls through to the error branch.
    for (size_t index = 2; index < heading.words.size(); ++index) {
        const std::string& word = heading.words[index];
        const std::optional<Option> option = toOption(word);
        if (word == "add" && !additive) {
            additive = true;
        } else if (option && option->key == "rate" && !rate) {
            rate = parseNumber(heading.place, option->value);
        } else if (option && option->key == "limit" && !limit) {
            limit = parseNumber(heading.place, option->value);
        } else {
            fail(heading.place, "'{}' is unknown or given twice; an effect takes 'rate=', 'limit=' and 'add'", word);
        }
    }
    if (!rate || *rate <= 0 || *rate > MOST_PARTICLES) {
        fail(heading.place, "an effect needs a 'rate=' of more than 0 and up to {} particles a second", MOST_PARTICLES);
    }
    // The limit is read as a double like any number, so the comparison with its floor is what
    // refuses 60.5.
    if (!limit || *limit < 1 || *limit > MOST_PARTICLES || *limit != std::floor(*limit)) {
        fail(heading.place, "an effect needs a 'limit=' of 1 to {} particles", MOST_PARTICLES);
    }
    return fmt::format(R"(name="{}" rate="{}" limit="{}"{})", heading.words[1], *rate, *limit,
                       additive ? R"( blend="add")" : "");
}

// Child elements follow the order of the indented lines. A field that is not given is left out of
// the element, so its default is up to the reader.
std::string writeEffect(const Line& heading) {
    std::string element = fmt::format("<particles {}>", writeHeading(heading));
    // The views point at the names in `FIELDS`, which live as long as the program, and not at the
    // words of a line.
    std::set<std::string_view> given;
    for (const Line& line : heading.children) {
        const auto* field = std::ranges::find(FIELDS, line.word(0), &Field::name);
        if (field == std::end(FIELDS)) {
            fail(line.place, "'{}' is no field of an effect", line.word(0));
        }
        if (!given.insert(field->name).second) {
            fail(line.place, "'{}' is given twice", field->name);
        }
        element += writeField(line, *field);
    }
    element += "</particles>";
    // The game's own reader has the last word, so that nothing packed here is refused when it is played.
    try {
        // The parsed result is dropped; what counts is whether parsing throws. The parser sees
        // only the XML, so its complaint is tied to the heading's place in the source.
        ParticleDefinition::parse(parseXml(element));
    } catch (const FormatError& error) {
        fail(heading.place, "{}", error.what());
    }
    return element;
}

} // namespace

std::string compileParticleEffects(const std::vector<Line>& declarations) {
    std::string document = "<effects>\n";
    std::set<std::string> names;
    for (const Line& heading : declarations) {
        if (heading.word(0) != "effect") {
            fail(heading.place, "expected 'effect'");
        }
        // Comes before the uses of `words[1]` below, as it refuses an empty name. No names are
        // shared with the set until the spelling has passed.
        checkName(heading, heading.word(1));
        if (!names.insert(heading.words[1]).second) {
            fail(heading.place, "there is another effect '{}'", heading.words[1]);
        }
        document += writeEffect(heading) + "\n";
    }
    return document + "</effects>\n";
}

void planParticles(Plan& plan) {
    plan.add("particles", [](Job& job) {
        std::vector<Line> declarations;
        // All files feed one list and one compilation, so two files that declare the same effect
        // collide here rather than in the game.
        for (const std::string& file : job.list("particles", ".particles")) {
            std::ranges::move(job.outline(file), std::back_inserter(declarations));
        }
        job.write("animations/particles.xml", compileParticleEffects(declarations));
    });
}

} // namespace rollgrave::packer
