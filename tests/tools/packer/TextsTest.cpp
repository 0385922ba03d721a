/*
 * Checks the way of texts from source lines to packed language tables and to the generated source
 * of the built-in texts. Some tests call the reader directly on a few lines, while others run the
 * whole plan over files in a temporary content folder and look at its output or its list of
 * errors. Expected lines are built from `TEXT_LOCALES`, so most cases keep fitting when a language
 * is added.
 */
#include "packer/texts/Texts.h"

#include "core/text/BuiltInTexts.h"
#include "engine/base/Amf3.h"
#include "engine/base/Text.h"
#include "packer/texts/BuiltInSource.h"
#include "tools/packer/PackerFixture.h"

#include <fmt/ranges.h>

namespace rollgrave::packer {
namespace {

using testing::HasSubstr;

/// The translations of a text, one for each language in the order of a source line, joined by "~".
std::string eachLanguage(const std::function<std::string(std::string_view locale)>& translation) {
    std::vector<std::string> translations;
    for (const std::string_view locale : TEXT_LOCALES) {
        translations.push_back(translation(locale));
    }
    return fmt::format("{}", fmt::join(translations, " ~ "));
}

TEST(TextsTest, EveryLanguageGetsTheTextsOfEveryFile) {
    const test::PackerFixture content;
    // Each translation on a line of its own, and the last one with two variants.
    const std::string numbers = eachLanguage([](std::string_view locale) {
        return locale == TEXT_LOCALES.back() ? fmt::format("@1 {}|@1 m", locale) : fmt::format("{}: @1", locale);
    });
    // Breaking the line before each "~" checks that indented lines continue the entry above them.
    content.source("texts/a.texts", keyLine() + "\n# numbers\none: " + replaceAll(numbers, " ~ ", "\n  ~ ") + "\n");
    // One translation serves every language, and the quotes keep the leading space that the
    // expected value has.
    content.source("texts/b.texts", keyLine() + "\nname: \" Rollgrave\"\n");
    EXPECT_TRUE(content.pack({{"texts", planTexts}}).errors.empty());
    const auto table = [&](std::string_view locale) {
        return decodeAmf3(asBytes(content.output(fmt::format("lang_{}.amf", locale)).value()));
    };
    // The loop runs over the game's own languages, so one that the packer writes no table for
    // fails at `value()` above.
    for (const std::string_view locale : core::LANGUAGES) {
        if (locale != TEXT_LOCALES.back()) {
            EXPECT_EQ(table(locale), Value::object({{"one", fmt::format("{}: @1", locale)}, {"name", " Rollgrave"}}));
        }
    }
    EXPECT_EQ(table(TEXT_LOCALES.back())["one"], Value(fmt::format("@1 {}|@1 m", TEXT_LOCALES.back())));
}

TEST(TextsTest, AFaultyTextIsRefusedWithItsPlace) {
    // The two-translation case names the languages from the third on, since translations are
    // assigned in order. The "de" and "it" cases spoil one language and leave the others good, so
    // the complaint has to pick out the right one.
    const std::pair<std::string, std::string> cases[] = {
        {"a: x\na: y", "t:2: 'a' is already given at t:1"},
        {"a: x ~ y",
         fmt::format("t:1: 2 translations, so none in {}", fmt::join(std::span(TEXT_LOCALES).subspan(2), " "))},
        {"a: " + eachLanguage([](auto) { return "x"; }) + " ~ x", "translations; give one for all languages"},
        {"just words: x", "starts with its key"},
        {"a: " + eachLanguage([](std::string_view locale) { return locale == "de" ? "" : "x"; }),
         "the 'de' text is empty"},
        {"a: x|", "empty variant"},
        {"a: " + eachLanguage([](std::string_view locale) { return locale == "it" ? "@2" : "@1"; }),
         "placeholders of the 'it' text"},
        {"a: @1 and @1", "@1 twice"},
    };
    for (const auto& [source, complaint] : cases) {
        // Each case needs a fresh map: nearly all of them use the key "a", which would otherwise
        // be refused as already given.
        TextsByKey texts;
        EXPECT_THAT([&] { readTexts(readLines("t", source), texts); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(complaint)));
    }
}

TEST(TextsTest, OneRunNamesEveryFaultOfEveryFile) {
    const test::PackerFixture content;
    content.source("texts/a.texts", keyLine() + "\none: x ~ y\ntwo: fine\nthree: x ~ y\n");
    content.source("texts/b.texts", keyLine() + "\nfour: x|\n");
    // The line of the languages' order opens every file, so that a new language is added to each.
    content.source("texts/c.texts", "# key: en ~ ru\nfive: x\n");
    EXPECT_THAT(content.pack({{"texts", planTexts}}).errors,
                testing::ElementsAre(HasSubstr("texts/a.texts:2: 2 translations"),
                                     HasSubstr("texts/a.texts:4: 2 translations"),
                                     HasSubstr("texts/b.texts:2: the 'en' text is empty or has an empty variant"),
                                     HasSubstr("texts/c.texts:1: a texts file opens with the line of its languages' "
                                               "order, \"" +
                                               keyLine() + "\"")));
}

TEST(TextsTest, TheBuiltInTextsBecomeASourceWithEveryLanguage) {
    TextsByKey texts;
    // After C++ unescaping, the first text holds a backslash and an n, and ends in a single
    // backslash. The generated literal must have the first as a line break, and the quotes and the
    // last backslash escaped.
    readTexts(readLines("b", "no_internet_text: Say \"no\"\\nagain\\\nno_internet_btn: Retry\n"
                             "load_failed: " +
                                 eachLanguage([](std::string_view locale) { return std::string(locale); })),
              texts);
    const std::string source = writeBuiltInTexts("b", texts);
    EXPECT_THAT(source, HasSubstr(R"("Say \"no\"\nagain\\",)"));
    for (const std::string_view locale : core::LANGUAGES) {
        // Each language's block opens with its name in a comment and the first text, and closes
        // with `load_failed`, whose translation is the locale itself. A block filled from the
        // wrong language would show here.
        EXPECT_THAT(source, HasSubstr(fmt::format("// {}\n        \"Say", locale)));
        EXPECT_THAT(source, HasSubstr(fmt::format("\"{}\",\n    }}}},", locale)));
    }

    TextsByKey faulty;
    // Both faulty texts are shared by all languages and the third key is left out, so one
    // exception has to report variants, a placeholder and a missing text together.
    readTexts(readLines("b", "no_internet_text: Oh|No\nno_internet_btn: @1 more\n"), faulty);
    EXPECT_THAT([&] { writeBuiltInTexts("b", faulty); },
                testing::ThrowsMessage<SourceError>(
                    testing::AllOf(HasSubstr("b:1: the 'ru' text has variants"), HasSubstr("b:2: the 'pl' text has @1"),
                                   HasSubstr("b: 'load_failed' is missing, but the game has it built in"))));
}

} // namespace
} // namespace rollgrave::packer
