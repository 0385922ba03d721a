/*
 * Sorts the words of a statement by their form. The getters for values go through take, which
 * removes the words it matches from a private copy, so each call narrows what later calls can see.
 * finish comes last and rejects whatever is left.
 */
#include "packer/art/language/Arguments.h"

namespace rollgrave::packer {

// Both halves must be numbers, so "80x40" is a pair for 'x' but "box" is not.
std::optional<Point> toPair(std::string_view word, char separator) {
    const size_t middle = word.find(separator);
    if (middle == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> x = toNumber(word.substr(0, middle));
    const std::optional<double> y = toNumber(word.substr(middle + 1));
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

// Has to cover the same words that placement() takes, because the Expander uses it to decide which
// words stay on a group.
bool Placement::claims(std::string_view word) {
    return toPair(word, ',') || word == "flip" || word.starts_with("r=") || word.starts_with("s=") ||
           word.starts_with("a=");
}

// The words are copied but the statement is only referenced, so it must outlive this object. A
// skip beyond the end leaves no words.
Arguments::Arguments(const Statement& statement, size_t skip)
    : statement_(statement),
      words_(statement.words.begin() + static_cast<std::ptrdiff_t>(std::min(skip, statement.words.size())),
             statement.words.end()) {}

// Removes every word that parse accepts and returns the last result: from "5 red 8", number()
// gives 8 and leaves "red". It must be defined before the getters, since its return type is
// deduced.
template <class Parse>
auto Arguments::take(Parse parse) {
    decltype(parse(std::string())) last;
    std::erase_if(words_, [&](const std::string& word) {
        auto parsed = parse(word);
        if (parsed) {
            last = parsed;
        }
        return parsed.has_value();
    });
    return last;
}

Placement Arguments::placement() {
    Placement placement;
    placement.position = take([](const std::string& word) { return toPair(word, ','); }).value_or(Point{});
    placement.rotation = numberOption("r").value_or(0);
    placement.scale = pairOption("s").value_or(Point{1, 1});
    // Flipping multiplies the given scale, so "s=2 flip" becomes -2, 2.
    placement.scale.x *= flag("flip") ? -1 : 1;
    placement.alpha = numberOption("a").value_or(1);
    return placement;
}

std::optional<Point> Arguments::size() {
    return take([](const std::string& word) { return toPair(word, 'x'); });
}

std::optional<double> Arguments::number() {
    return take([](const std::string& word) { return toNumber(word); });
}

std::optional<std::string> Arguments::quoted() {
    return take(
        [](const std::string& word) { return word.starts_with('"') ? std::optional(unquote(word)) : std::nullopt; });
}

bool Arguments::flag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

std::optional<std::string> Arguments::option(std::string_view key) {
    return take([key](const std::string& word) {
        // The '=' must follow the key at once, so key "r" takes "r=5" but not "res=5". The size is
        // tested first to keep the index in range.
        const bool matches = word.size() > key.size() && word[key.size()] == '=' && word.starts_with(key);
        return matches ? std::optional(unquote(word.substr(key.size() + 1))) : std::nullopt;
    });
}

std::optional<double> Arguments::numberOption(std::string_view key) {
    const std::optional<std::string> value = option(key);
    return value ? std::optional(parseNumber(statement_.place, *value)) : std::nullopt;
}

std::optional<Point> Arguments::pairOption(std::string_view key) {
    const std::optional<std::string> value = option(key);
    if (!value) {
        return std::nullopt;
    }
    if (const std::optional<Point> pair = toPair(*value, ',')) {
        return pair;
    }
    const double both = parseNumber(statement_.place, *value);
    return Point{both, both};
}

std::optional<std::string> Arguments::bareWord() {
    // Any word that starts with a letter fits, so a flag not yet asked for would be swallowed here
    // and finish() would not report it.
    return take([](const std::string& word) {
        const bool bare = word.find_first_of("#/|~") == 0 || std::isalpha(static_cast<unsigned char>(word[0]));
        return bare && !toOption(word) ? std::optional(word) : std::nullopt;
    });
}

std::vector<Option> Arguments::remainingOptions() {
    std::vector<Option> options;
    // Used for its removal alone; the list keeps all options in order, repeated ones too.
    take([&](const std::string& word) {
        std::optional<Option> option = toOption(word);
        if (option) {
            options.push_back(*option);
        }
        return option;
    });
    return options;
}

void Arguments::finish() const {
    if (!words_.empty()) {
        fail(statement_.place, "'{}' has no use for '{}'",
             statement_.name.empty() ? statement_.keyword : statement_.name, words_.front());
    }
}

} // namespace rollgrave::packer
