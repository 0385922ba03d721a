/*
 * Replaces variables and braced expressions in the words of a line. The line form sends each word
 * that needs it through the word form, which reads it once from left to right and gets values from
 * get(), directly or by way of evaluate(). Inserted values are not searched for further variables.
 */
#include "packer/art/language/Variables.h"

#include "packer/art/language/Expression.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::packer {
namespace {

/// The length of the variable name at the start of `text`.
size_t nameLength(std::string_view text) {
    if (text.starts_with(Variables::REST)) {
        return 1;
    }
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return 0;
    }
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return static_cast<size_t>(end - text.begin());
}

// Rounds to three decimals, so 1/3 becomes 0.333. Adding 0.0 turns a negative zero, as left by
// -0.0001, into a plain one.
std::string formatResult(double value) {
    return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0);
}

} // namespace

std::vector<std::string> Variables::substitute(const Line& line, const Place& place) const {
    std::vector<std::string> words;
    for (const std::string& word : line.words) {
        if (word.find_first_of("${") == std::string::npos) {
            words.push_back(word);
            continue;
        }
        // Names are looked up from the file that holds the line, while errors point to the place
        // passed in, which may be another one.
        for (std::string& piece : splitWords(place, substitute(word, line.place.file, place))) {
            words.push_back(std::move(piece));
        }
    }
    return words;
}

std::string Variables::substitute(const std::string& word, const std::string& file, const Place& place) const {
    const auto lookup = [&](const std::string& name) { return get(name, file, place); };
    std::string result;
    for (size_t at = 0; at < word.size(); ++at) {
        const std::string_view rest = std::string_view(word).substr(at + 1);
        // "$$" gives a single "$": the first is copied, and the loop steps over the second.
        if (word[at] == '$' && rest.starts_with('$')) {
            result += word[at++];
        } else if (word[at] == '$' && nameLength(rest) > 0) {
            result += lookup(std::string(rest.substr(0, nameLength(rest))));
            at += nameLength(rest);
        } else if (word[at] == '{') {
            // A name alone in braces is inserted as text, so its value need not be a number.
            // Braces also part a name from letters after it: "{w}px" reads w, but "$wpx" reads
            // wpx.
            const std::string inside(rest.substr(0, rest.find('}')));
            result +=
                nameLength(inside) == inside.size() ? lookup(inside) : formatResult(evaluate(place, inside, lookup));
            // Moves to the closing brace, which the loop then steps over.
            at += inside.size() + 1;
        } else {
            result += word[at];
        }
    }
    return result;
}

std::string Variables::get(const std::string& name, const std::string& file, const Place& place) const {
    // A variable set here hides a shared one of the same name.
    if (const auto found = values_.find(name); found != values_.end()) {
        return found->second;
    }
    if (const std::string* value = shared_->find(name, file, place)) {
        return *value;
    }
    fail(place, "there is no variable '{}'", name);
}

} // namespace rollgrave::packer
