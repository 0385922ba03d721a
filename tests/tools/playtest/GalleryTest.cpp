/*
 * Compares the window classes declared in the sources with the pictures of the gallery, so that a
 * new window without a picture fails.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/base/Text.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <set>

namespace rollgrave::test {
namespace {

/// The class name of every window in the sources: what each declares as its `getClassName`.
std::set<std::string> windowsOfTheGame() {
    // Only a declaration written on one line in exactly this form is found; a window that spells
    // it otherwise goes unnoticed.
    const std::regex declaration(R"re(^\s*std::string_view getClassName\(\) const override \{ return "(\w+)"; \})re");
    std::set<std::string> windows;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR)) {
        std::ifstream source(entry.path());
        std::smatch match;
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            if (std::regex_search(line, match, declaration)) {
                windows.insert(match[1]);
            }
        }
    }
    return windows;
}

TEST(Gallery, PicturesEveryWindowThatTheGameCanOpen) {
    const std::set<std::string> windows = windowsOfTheGame();
    // With no windows found, the difference below would be empty and the test would pass without
    // checking anything.
    ASSERT_THAT(windows, testing::Contains("EnergyWindow")) << "the sources were not found in " << SOURCE_DIR;

    std::set<std::string> pictured;
    for (const std::string& name : playtest::Gallery().names()) {
        // A window may have several pictures, told apart by what follows the first "-".
        pictured.insert(split(name, "-").front());
    }
    std::vector<std::string> missing;
    // Both ranges must be sorted, which the sets ensure. Pictures that belong to no window are
    // ignored.
    std::ranges::set_difference(windows, pictured, std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty())
        << "each window needs a picture in tools/playtest/gallery/: see \"Add a window\" in docs/recipes.md";
}

} // namespace
} // namespace rollgrave::test
