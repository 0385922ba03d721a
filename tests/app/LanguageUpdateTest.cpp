/*
 * Publishes altered language tables on a loopback HTTP server, restarts the game and checks
 * whether it takes them over. The outcome is read in three places: the text that core::tr returns,
 * the lang file in the storage folder, and the version that the latest get_update request carries.
 * That request tells what the game held when it asked, so the tests that check a claimed version
 * start the game twice after publishing.
 */
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/base/Amf3.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackGameTest.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

/// The whole game, whose language updates come from a real HTTP server.
class LanguageUpdateTest : public test::LoopbackGameTest {
protected:
    LanguageUpdateTest() : LoopbackGameTest("a-secret-of-the-language-updates") {}

    static Value shippedTexts(std::string_view language) {
        return decodeAmf3(*runtime().applicationFolder().read(fmt::format("swf/lang_{}.amf", language)));
    }
    // Reads the latest get_update request, so a start must have come before it.
    int claimedVersion(std::string_view language) const {
        return server.calls("get_update").back().amfBody()["ver"][fmt::format("lang_{}.amf", language)].toInt();
    }
};

TEST_F(LanguageUpdateTest, ATextThatAWindowWouldShowBlankBoxedOrShrunkIsNeitherAdoptedNorClaimed) {
    boot();
    // Taken before anything is published, so the test depends on no fixed shipped version.
    const int shippedVersion = claimedVersion("en");
    const std::pair<const char*, std::string> unshowable[] = {
        {"a no-break space", "\u00A0"},
        {"a no-break space among the variants", "Shop|\u00A0\u00A0"},
        {"zero-width spaces", "\u200B\u200B"},
        {"control characters", "Sh\x01op\x7F"},
        {"a letter that no font of the game holds", "Shop \u2603"},
        {"10,000 letters", std::string(10'000, 'a')},
        {"a sentence where a word fits", "Shop for everything that a graveyard could ever need"},
    };
    // Raised before use: the first table goes out as 1001, the next as 1002, so a table never
    // repeats a version already offered.
    int version = 1000;
    for (const auto& [what, text] : unshowable) {
        SCOPED_TRACE(what);
        // A fresh copy of the shipped table differs in this one text, so a refusal can be due to
        // nothing else.
        Value texts = shippedTexts("en");
        texts.set("shop", text);
        server.sandbox.publish("lang_en.amf", ++version, texts);
        // The second start would show a refused table that had been kept aside and taken up later.
        for (const char* start : {"the start that is offered it", "the next start"}) {
            SCOPED_TRACE(start);
            boot();
            EXPECT_EQ(core::tr("shop"), "Shop");
            EXPECT_FALSE(runtime().storage().exists("lang_en.amf"));
        }
        EXPECT_EQ(claimedVersion("en"), shippedVersion);
    }
    test::expectProblems(host, {"[FileLoader] update file lang_en.amf refused, the copy in use is kept: "});
}

/// The text with its own beginning added, a quarter as long again.
std::string aQuarterLonger(const std::string& text) {
    // The quarter is counted in bytes and rounded down: a text of 10 bytes gains its first 2.
    return text + text.substr(0, text.size() / 4);
}

TEST_F(LanguageUpdateTest, ATextIsJudgedInTheBoxesWhereTheWindowsDrawItsKey) {
    boot();
    const Value english = shippedTexts("en");
    struct Case {
        const char* key;
        std::string text;
        bool adopted;
    };
    // The map's buttons hold a word as long as the French one, and the first tutorial card, upright and turned, a
    // longer text; the rating window's button already shrinks its English text to 88 %.
    const Case cases[] = {
        {"shop", "Shopping", true},
        {"shop", "Emporium", true},
        {"play", "Play now", true},
        {"tutor_first_desc", aQuarterLonger(english["tutor_first_desc"].toText()), true},
        {"back_to_game", aQuarterLonger(english["back_to_game"].toText()), false},
        // Turned, the boost's window would leave the number alone on the second line.
        {"item_desc_22", "Weakens all of the zombies @1%", false},
        {"item_desc_22", "Weakens all of the zombies\u00A0@1%", true},
    };
    int version = 1000;
    for (const auto& [key, text, adopted] : cases) {
        SCOPED_TRACE(text);
        Value texts = english;
        texts.set(key, text);
        server.sandbox.publish("lang_en.amf", ++version, texts);
        boot();
        // Both sides fill in 40, so "@1%" is compared as "40%".
        EXPECT_EQ(core::tr(key, 40), core::Localization::filledIn(adopted ? text : english[key].toText(), {"40"}));
        EXPECT_EQ(runtime().storage().exists("lang_en.amf"), adopted);
        if (adopted) {
            // An adopted file left here would still be in use in the next case, where a refusal is
            // expected to show the shipped text and no stored file.
            ASSERT_TRUE(runtime().storage().remove("lang_en.amf"));
        }
    }
    test::expectProblems(host, {"[FileLoader] update file lang_en.amf refused, the copy in use is kept: "});
}

TEST_F(LanguageUpdateTest, EveryShippedLanguageAndATextThatStillReadsAreAdopted) {
    constexpr int ENGLISH_VERSION = 2000;
    boot();
    // Gives each language its own version, 1001 for index 0 and 1004 for index 3, so a mix-up
    // between languages would show.
    const auto versionOf = [](std::size_t index) { return 1001 + static_cast<int>(index); };
    const auto& languages = core::Settings::LANG_AVAILABLE;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        server.sandbox.publish(fmt::format("lang_{}.amf", languages[i]), versionOf(i), shippedTexts(languages[i]));
    }
    Value english = shippedTexts("en");
    english.set("shop", "Shops");
    english.set("game_name", "Rollgrave|Rollgraves");
    // Replaces the unchanged English table that the loop has just published.
    server.sandbox.publish("lang_en.amf", ENGLISH_VERSION, english);
    boot();
    boot();
    EXPECT_EQ(core::tr("shop"), "Shops");
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(claimedVersion(languages[i]), languages[i] == "en" ? ENGLISH_VERSION : versionOf(i)) << languages[i];
    }
}

} // namespace
} // namespace rollgrave::app
