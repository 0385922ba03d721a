/*
 * Expands templates, variables, loops and conditions until plain statements remain. addFile must
 * have seen all files before expand runs, because it registers the templates and constants that
 * calls in any file may use. expandBlock then walks the lines, substitutes variables and hands
 * each line to a control word or to expandStatement, which expands the children first and then a
 * template call, if the keyword names one. Context carries the variables, the outermost call, the
 * body handed to a template and the call depth down this recursion.
 */
#include "packer/art/language/Expander.h"

#include "packer/art/language/Arguments.h"

#include <fmt/ranges.h>
#include <functional>
#include <span>
#include <utility>

namespace rollgrave::packer {
namespace {

constexpr int MAX_CALL_DEPTH = 32;
constexpr double MAX_LOOP_LENGTH = 2000;
constexpr std::string_view BODY = "...";

using Words = std::vector<std::string>;

void append(std::vector<Statement>& to, const std::vector<Statement>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

/// Spreads "a > b ; c" over lines: b and c are children of a. Indented lines belong to the last of them.
std::vector<Line> unfold(std::vector<Line> lines) {
    // For "a > b ; c", the '>' moves level into the children of a, where b is added, and the ';'
    // adds c beside it. The pointer stays valid because only the vector it points to grows until
    // the next line starts over.
    std::vector<Line> block;
    for (Line& line : lines) {
        std::vector<Line>* level = &block;
        level->push_back({line.place, {}, {}, {}});
        for (std::string& word : line.words) {
            if (word != ">" && word != ";") {
                level->back().words.push_back(std::move(word));
                continue;
            }
            level = word == ">" ? &level->back().children : level;
            level->push_back({line.place, {}, {}, {}});
        }
        level->back().children = unfold(std::move(line.children));
    }
    return block;
}

// Compares whole words at any depth, so a word that merely contains the text does not count.
bool mentions(const Line& line, std::string_view word) {
    return std::ranges::find(line.words, word) != line.words.end() ||
           std::ranges::any_of(line.children, [word](const Line& child) { return mentions(child, word); });
}

std::string joinFrom(const Words& words, size_t first) {
    return fmt::format("{}", fmt::join(std::span(words).subspan(std::min(first, words.size())), " "));
}

// These words describe the group around a thing rather than the thing. Naming, wrapping and
// parameter binding all use this test, so a word added here is also no longer bound to a parameter
// by position.
bool isGroupWord(std::string_view word) {
    return Placement::claims(word) || word == "add" || word == "mirror" || word == "pressable" ||
           word.starts_with("res=");
}

bool isFlag(std::string_view word) {
    constexpr std::string_view FLAGS[] = {"left", "right", "top", "bottom", "wrap", "bare", "tile", "shade"};
    return std::ranges::find(FLAGS, word) != std::end(FLAGS);
}

/// Splits the words of a line into name, keyword and the rest.
void readHead(Statement& statement, Words words) {
    // Needs at least one word; expandBlock skips lines that substitution has emptied.
    auto word = words.begin();
    if (word->ends_with(':')) {
        statement.name = word->substr(0, word->size() - 1);
        ++word;
    }
    // After a name, a placing word or an option means that the keyword was left out: "arm: 10,20"
    // is a group named arm at 10,20, while "arm: circle 5" has the keyword circle. Without a name
    // the first word is always the keyword.
    const bool hasKeyword = word != words.end() && (statement.name.empty() || !(isGroupWord(*word) || toOption(*word)));
    statement.keyword = hasKeyword ? *word++ : Statement::GROUP;
    statement.words.assign(word, words.end());
}

/// "name: thing 10,20" is a named group at 10,20 that holds the thing.
void wrapInNamedGroup(Statement& statement) {
    // "eye: circle 5 10,20" becomes a group eye with the word 10,20 that holds "circle 5". Both
    // copies still have the same children when details is counted, so one count divides them: the
    // shape keeps those before it and the group those from it on. The shape is then inserted
    // first, beneath the other parts.
    Statement thing = statement;
    thing.name.clear();
    std::erase_if(thing.words, isGroupWord);
    std::erase_if(statement.words, std::not_fn(isGroupWord));
    // A shape keeps the details that are drawn inside it; named parts and all that follows them go on top.
    const auto details =
        thing.isShape() ? std::ranges::find_if(thing.children, &Statement::holdsNames) - thing.children.begin() : 0;
    thing.children.erase(thing.children.begin() + details, thing.children.end());
    statement.children.erase(statement.children.begin(), statement.children.begin() + details);
    statement.children.insert(statement.children.begin(), std::move(thing));
    statement.keyword = Statement::GROUP;
    statement.shorthand = true;
}

// The copy keeps its own position inside the flipped group, so a thing at 10,0 appears again at
// -10,0.
Statement mirrored(const Statement& statement) {
    return {statement.place, statement.home, statement.origin, {}, std::string(Statement::GROUP),
            {"flip"},        {statement}};
}

Words loopValues(const Statement& loop) {
    Words values;
    for (const std::string& word : std::span(loop.words).subspan(1)) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        const double first = parseNumber(loop.place, word.substr(0, dots));
        const double last = parseNumber(loop.place, word.substr(dots + 2));
        // Checked before any value is made. "0..2000" still passes, with 2001 values, and a range
        // whose end lies below its start yields none.
        if (last - first > MAX_LOOP_LENGTH) {
            fail(loop.place, "{} is too long a loop", word);
        }
        // Steps by 1 from the first value, so "0.5..3" gives 0.5, 1.5 and 2.5.
        for (double value = first; value <= last; ++value) {
            values.push_back(fmt::format("{}", value));
        }
    }
    return values;
}

/// "if VALUE" holds unless the value is 0 or nothing; "if VALUE is A B" holds when it is one of those.
bool holds(const Words& condition) {
    // Tested before the rule for 0, so "if 0 is 0 1" holds.
    if (condition.size() > 1 && condition[1] == "is") {
        return std::find(condition.begin() + 2, condition.end(), condition[0]) != condition.end();
    }
    // A leading "is" means that no value stands before it, which counts as nothing.
    return !condition.empty() && condition[0] != "0" && condition[0] != "is";
}

// Without a fallback the parameter is required. The value stays empty until a word of the call is
// bound to it.
struct Parameter {
    std::string name;
    std::optional<std::string> fallback;
    std::optional<std::string> value;
};

/// Hands the words of a call to the parameters, and gives back those that none took. A template that passes
/// those on gets a flag as an optional value only by name.
Words bindParameters(std::vector<Parameter>& parameters, const Words& words, bool passesOn) {
    const auto named = [&](const std::string& name) {
        const auto found = std::ranges::find(parameters, name, &Parameter::name);
        return found == parameters.end() ? nullptr : &*found;
    };
    // A template with both w and h takes them from one word such as "300x80" or by name, never by
    // position.
    const bool sized = named("w") && named("h");
    Words unnamed;
    // Named values are bound in a pass of their own, so that position fills only what they leave
    // open: with parameters a and b, the call "5 a=1" gives a = 1 and b = 5.
    for (const std::string& word : words) {
        if (const std::optional<Option> option = toOption(word); option && named(option->key)) {
            named(option->key)->value = option->value;
        } else if (sized && toPair(word, 'x')) {
            named("w")->value = word.substr(0, word.find('x'));
            named("h")->value = word.substr(word.find('x') + 1);
        } else {
            unnamed.push_back(word);
        }
    }
    Words rest;
    for (const std::string& word : unnamed) {
        const auto open = std::ranges::find_if(parameters, [&](const Parameter& parameter) {
            return !parameter.value && !(sized && (parameter.name == "w" || parameter.name == "h"));
        });
        // The comparison with end() must come first, since open is dereferenced after it. With
        // "$*" in the template, a word such as "left" is passed on instead of filling an optional
        // parameter.
        if (open == parameters.end() || isGroupWord(word) || toOption(word) ||
            (passesOn && open->fallback && isFlag(word))) {
            rest.push_back(word);
        } else {
            open->value = unquote(word);
        }
    }
    return rest;
}

} // namespace

void Expander::addFile(std::vector<Line> outline) {
    for (const Line& line : files_.emplace_back(unfold(std::move(outline)))) {
        const std::string& keyword = line.word(0);
        if (keyword == "def" || keyword == "pic") {
            // Templates are kept as pointers into files_, so those lines must stay in place. A pic
            // enters its name with a null definition, which expandStatement finds but does not
            // expand.
            templates_.declare(line.word(1), line.place.file, line.place, keyword == "def" ? &line : nullptr);
        } else if (keyword == "let") {
            // The value is substituted once, here, so it can use only constants added before it.
            const Words words = Variables(constants_).substitute(line, line.place);
            constants_.declare(line.word(1), line.place.file, line.place, joinFrom(words, 2));
        }
    }
}

std::vector<Statement> Expander::expand() const {
    std::vector<Statement> statements;
    for (const std::vector<Line>& file : files_) {
        expandBlock(file, {Variables(constants_)}, statements);
    }
    return statements;
}

// The context is taken by value, so a "let" reaches later lines and their children but ends with
// its block.
void Expander::expandBlock(const std::vector<Line>& lines, Context context, std::vector<Statement>& out) const {
    // Starting as true means that an "else" without an "if" is not taken. Only "if" and "else"
    // change it, so other lines may stand between the two.
    bool conditionHeld = true;
    for (const Line& line : lines) {
        if (line.word(0) == "def") {
            continue;
        }
        Statement statement;
        statement.place = line.place;
        statement.home = statement.origin = line.place.file;
        // Inside a template, errors name both the call and the template's file. The home becomes
        // the caller's file, while the origin stays with the template.
        if (context.call) {
            statement.place.file = fmt::format("{}: in {}", context.call->place.toString(), line.place.file);
            statement.home = context.call->place.file;
        }
        Words words = context.variables.substitute(line, statement.place);
        if (words.empty()) {
            continue;
        }
        readHead(statement, std::move(words));
        if (statement.keyword == "let") {
            context.variables.set(statement.word(0), joinFrom(statement.words, 1));
        } else if (statement.keyword == "for") {
            expandLoop(line, statement, context, out);
        } else if (statement.keyword == "if" || statement.keyword == "else") {
            const bool isIf = statement.keyword == "if";
            const bool taken = isIf ? holds(statement.words) : !conditionHeld;
            // After an "else" this is true either way, so a second "else" in a row is skipped.
            conditionHeld = !isIf || taken;
            if (taken) {
                expandBlock(line.children, context, out);
            }
        } else if (statement.keyword == BODY && context.body) {
            // The body was already expanded with the caller's variables, so it is copied as it is,
            // once for each "...".
            append(out, *context.body);
        } else {
            expandStatement(line, std::move(statement), context, out);
        }
    }
}

void Expander::expandLoop(const Line& line, const Statement& loop, Context context, std::vector<Statement>& out) const {
    const Words names = split(loop.word(0), ',');
    for (const std::string& value : loopValues(loop)) {
        // A single name takes the whole value, commas included: "for p 1,2" sets p to "1,2", while
        // "for x,y 1,2" sets x to 1 and y to 2.
        const Words parts = names.size() == 1 ? Words{unquote(value)} : split(value, ',');
        if (parts.size() != names.size()) {
            fail(loop.place, "'{}' does not match '{}'", value, loop.word(0));
        }
        for (size_t i = 0; i < names.size(); ++i) {
            context.variables.set(names[i], parts[i]);
        }
        expandBlock(line.children, context, out);
    }
}

void Expander::expandStatement(const Line& line, Statement statement, const Context& context,
                               std::vector<Statement>& out) const {
    // A keyword missing from the unsubstituted line is looked up from the caller's file instead of
    // the template's.
    if (std::ranges::find(line.words, statement.keyword) == line.words.end()) {
        statement.origin = statement.home; // The keyword came in through a parameter.
    }
    // Children are expanded before the call, with the variables in force here; a template cannot
    // change what they see.
    expandBlock(line.children, context, statement.children);
    const bool mirror = std::erase(statement.words, "mirror") > 0;

    // The lines of a motion start with a bone's name, which may well be a template's too; a channel follows.
    constexpr std::string_view CHANNELS[] = {"x", "y", "xy", "r", "s", "sx", "sy", "a"};
    const bool isTrack =
        !statement.words.empty() && std::ranges::find(CHANNELS, statement.words[0]) != std::end(CHANNELS);
    const Line* const* definition =
        isTrack ? nullptr : templates_.find(statement.keyword, statement.origin, statement.place);
    if (definition && *definition) {
        // A template starts from the constants alone and sees none of its caller's variables. The
        // outermost call is kept through nested templates, so places and homes refer to the line
        // that began the expansion.
        Context inner{Variables(constants_), context.call ? context.call : &line, nullptr, context.depth + 1};
        expandCall(**definition, statement, inner);
        // With no name, no placing words and no mirror the group would do nothing, so its children
        // take its place.
        if (statement.name.empty() && statement.words.empty() && !mirror) {
            append(out, statement.children);
            return;
        }
    } else if (!statement.name.empty() && !statement.isGroup()) {
        wrapInNamedGroup(statement);
    }
    out.push_back(std::move(statement));
    if (mirror) {
        // mirrored returns a finished copy before push_back can move the elements of out.
        out.push_back(mirrored(out.back()));
    }
}

/// Turns the call into a group that holds the template's lines and keeps the words that place it.
void Expander::expandCall(const Line& definition, Statement& call, const Context& context) const {
    // A template may call itself if a condition ends the recursion within this depth.
    if (context.depth > MAX_CALL_DEPTH) {
        fail(call.place, "'{}' uses itself without end", call.keyword);
    }
    std::vector<Parameter> parameters;
    // Words 0 and 1 are "def" and the template's name. "size=10" declares an optional parameter
    // and a plain "size" a required one.
    for (const std::string& word : std::span(definition.words).subspan(2)) {
        const std::optional<Option> option = toOption(word);
        parameters.push_back(option ? Parameter{option->key, option->value, {}} : Parameter{word, {}, {}});
    }
    const bool passesOn = mentions(definition, "$*");
    Words rest = bindParameters(parameters, call.words, passesOn);

    Context inner = context;
    // Parameters are set in order, so a fallback can build on those declared before it.
    for (const auto& [name, fallback, value] : parameters) {
        if (!value && !fallback) {
            fail(call.place, "'{}' needs a value for '{}'", call.keyword, name);
        }
        inner.variables.set(name,
                            value ? *value : inner.variables.substitute(*fallback, definition.place.file, call.place));
    }
    call.words = rest;
    // The words are split in two: for "10,20 left", the group keeps 10,20 and "$*" stands for
    // "left".
    if (passesOn) {
        std::erase_if(call.words, std::not_fn(isGroupWord));
        std::erase_if(rest, isGroupWord);
        inner.variables.set(Variables::REST, joinFrom(rest, 0));
    }
    // Moving the body out leaves call.children empty for the template's own lines. It must live
    // until expandBlock returns, because inner.body points to it.
    const std::vector<Statement> body = std::exchange(call.children, {});
    inner.body = &body;
    expandBlock(definition.children, inner, call.children);
    // Without a "..." the body follows the template's lines. Only the text is searched, so a "..."
    // in a branch that is not taken counts as well.
    if (!mentions(definition, BODY)) {
        append(call.children, body);
    }
    call.keyword = Statement::GROUP;
    call.shorthand = true;
}

} // namespace rollgrave::packer
