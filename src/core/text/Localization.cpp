/*
 * Turns text keys into the texts shown to the player. The static methods share one object,
 * `runState<Localization>()`, so the language tables, the two key reports and the witness belong
 * to the run. `init` and `init_en` cut each text into variants at "|" and store them by key.
 * `translate` then picks a variant, fills in its arguments, tells the witness and returns the
 * result. It needs the tables loaded first: until then a key comes back with "@" in front of it.
 */
#include "core/text/Localization.h"

#include "core/log/Log.h"
#include "core/text/Locales.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::core {
namespace {

constexpr std::u32string_view PUNKTUATION = U"！？、。・：";
constexpr std::size_t MAX_LENGTH_WORD = 12;

// A mark at the very end gets no blank. A search that finds nothing gives `npos`, which ends the
// loop; for an empty text `size() - 1` wraps round to that same `npos`, so the loop does not
// start.
void addBlanksAfter(std::u32string& text, char32_t mark) {
    for (auto at = text.find(mark); at < text.size() - 1 && text[at + 1] != U' '; at = text.find(mark, at + 1)) {
        text.insert(at + 1, 1, U' ');
    }
}

/// For scripts that are written without blanks. No word begins with a mark.
std::string withShortWords(std::string_view source) {
    std::u32string text = decodeUtf8(source);
    for (const char32_t mark : PUNKTUATION) {
        addBlanksAfter(text, mark);
    }
    std::u32string broken;
    std::size_t wordLength = 0;
    for (const char32_t letter : text) {
        // A mark may be the thirteenth character, so it stays with the twelve letters before it
        // instead of opening the next word. A run of 30 letters without marks becomes 12, 12 and
        // 6.
        const std::size_t longest = MAX_LENGTH_WORD + (PUNKTUATION.find(letter) != PUNKTUATION.npos ? 1 : 0);
        if (letter != U' ' && wordLength >= longest) {
            broken += U' ';
            wordLength = 0;
        }
        broken += letter;
        wordLength = letter == U' ' ? 0 : wordLength + 1;
    }
    return encodeUtf8(broken);
}

/// Also removes those that a removal brings together, as in "@@11".
std::string withoutPlaceholders(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        // The result serves as a stack: a digit cancels an "@" at its end, so "a@1b" gives "ab".
        // An "@" with no digit after it stays.
        if (letter >= '0' && letter <= '9' && result.ends_with('@')) {
            result.pop_back();
        } else {
            result += letter;
        }
    }
    return result;
}

} // namespace

void Localization::KeyReport::note(std::string_view key) {
    // A key already sent counts as known too, so it is not queued a second time after `markSent`.
    if (enabled && std::ranges::count(toSend, key) + std::ranges::count(sended, key) == 0) {
        toSend.emplace_back(key);
    }
}

void Localization::KeyReport::markSent() {
    std::ranges::move(toSend, std::back_inserter(sended));
    // The move leaves hollow strings behind in `toSend`; without this they would be reported again
    // as keys.
    toSend.clear();
}

std::vector<std::string> Localization::variantsOf(const Value& text, std::string_view locale) {
    if (!text.truthy()) {
        return {};
    }
    const bool unbroken = locale == LOCALES::JA || locale == LOCALES::ZH || locale == LOCALES::TH;
    const std::string shown = replaceAll(text.toText(), "\\n", "\n");
    return split(unbroken ? withShortWords(shown) : shown, "|");
}

void Localization::init(const Value& amf, std::string_view locale) {
    for (const auto& [key, value] : amf) {
        // A missing text leaves the key's earlier entry as it was. Skipping empty lists also
        // matters to `chooseVariant`, whose `size() - 1` would wrap round on one.
        if (std::vector<std::string> variants = variantsOf(value, locale); !variants.empty()) {
            runState<Localization>().all_[key] = std::move(variants);
        }
    }
}

void Localization::init_en(const Value& amf) {
    for (const auto& [key, value] : amf) {
        if (value.truthy()) {
            runState<Localization>().english_[key] = split(value.toText(), "|");
        }
    }
}

// Looks only at the current language: a key that just the English table has gives false here,
// though `translate` still finds a text for it.
bool Localization::exists(std::string_view key) {
    return runState<Localization>().all_.contains(key);
}

std::string Localization::translate(std::string_view key, const std::vector<std::string>& arguments) {
    if (key.empty()) {
        logW("key  is null");
        return {};
    }
    usedKeys().note(key);
    std::string text = runState<Localization>().chooseVariant(key);
    // Empty means that neither table has the key, or that the chosen variant is itself empty.
    if (text.empty()) {
        notTranslatedKeys().note(key);
        // Before any table is loaded, every text is missing and none is a fault of the content.
        if (!runState<Localization>().all_.empty()) {
            runtime().reportMissing("text", key);
        }
        return fmt::format("@{}", key);
    }
    text = filledIn(text, arguments);
    if (const Witness& told = witness()) {
        told(key, arguments, text);
    }
    return text;
}

std::string Localization::filledIn(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled(text);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Each argument replaces one occurrence. "@1 of @2" with "3" and "5" gives "3 of 5"; with
        // "3" alone, "@2" is left over and the last step takes it out.
        filled = replaceFirst(filled, fmt::format("@{}", index + 1), arguments[index]);
    }
    return withoutPlaceholders(filled);
}

Localization::Witness& Localization::witness() {
    return runState<Localization>().witness_;
}

Localization::KeyReport& Localization::usedKeys() {
    return runState<Localization>().used_;
}

Localization::KeyReport& Localization::notTranslatedKeys() {
    return runState<Localization>().notTranslated_;
}

std::string Localization::chooseVariant(std::string_view key) const {
    // English is asked only when the key is absent from `all_`, not when its variant there is
    // empty.
    for (const Table* table : {&all_, &english_}) {
        if (const auto found = table->find(key); found != table->end()) {
            // Rounding makes the first and the last variant half as likely as the others.
            const double place = runtime().cosmeticRandom().next() * static_cast<double>(found->second.size() - 1);
            // With three variants `place` runs from 0 to 2, so the chances are 1/4, 1/2 and 1/4. A
            // single variant gives place 0.
            return found->second[static_cast<std::size_t>(roundToInt(place))];
        }
    }
    return {};
}

} // namespace rollgrave::core
