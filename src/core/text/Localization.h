#pragma once

#include "engine/base/Value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::core {

/// The texts of the current language, by key.
class Localization {
public:
    /// Collects keys, each once, for a report to the translators.
    struct KeyReport {
        bool enabled = false;
        std::vector<std::string> toSend;
        std::vector<std::string> sended;

        void note(std::string_view key);
        void markSent();
    };

    /// Adds a language table. For a `locale` that is written without blanks, it adds places where lines may break.
    static void init(const Value& amf, std::string_view locale = {});
    /// The variants of a table's text as the game shows them, its "\\n" made line breaks; none for a text that the
    /// game takes as missing.
    static std::vector<std::string> variantsOf(const Value& text, std::string_view locale = {});
    /// Adds the texts that stand in for missing ones.
    static void init_en(const Value& amf);

    static bool exists(std::string_view key);
    /// One of the key's variants with "@1", "@2" ... filled in; "@" and the key when there is none.
    static std::string translate(std::string_view key, const std::vector<std::string>& arguments);

    /// A text with "@1", "@2" ... filled in by `arguments`, and those that remain taken out.
    static std::string filledIn(std::string_view text, const std::vector<std::string>& arguments);

    /// Told of each text that `translate` gives, with its key and arguments; for tools that trace a shown text back
    /// to its key. Empty unless set.
    using Witness =
        std::function<void(std::string_view key, const std::vector<std::string>& arguments, const std::string& text)>;
    static Witness& witness();

    static KeyReport& usedKeys();
    static KeyReport& notTranslatedKeys();
    static void onSendUsedKeysCount() { usedKeys().markSent(); }
    static void onSendNotTranslatedKeysCount() { notTranslatedKeys().markSent(); }

private:
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

    std::string chooseVariant(std::string_view key) const;

    Table all_;
    Table english_;
    KeyReport used_;
    KeyReport notTranslated_;
    Witness witness_;
};

/// The text of a key in the player's language. Arguments are texts or numbers.
template <class... Arguments>
std::string tr(std::string_view key, const Arguments&... arguments) {
    return Localization::translate(key, {Value(arguments).toText()...});
}

} // namespace rollgrave::core
