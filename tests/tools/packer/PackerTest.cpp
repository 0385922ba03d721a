/*
 * Tests which jobs the packer runs again, how it treats faults, and how an outline is parsed. The
 * sources, outputs and the packer's memory of them last through a test, so each run() depends on
 * the steps before it.
 */
#include "PackerFixture.h"

#include <cstdio>

namespace rollgrave::test {
namespace {

using namespace packer;
using testing::ElementsAre;
using testing::IsEmpty;

class PackerTest : public testing::Test, protected PackerFixture {
protected:
    /// Doubles the number in each file, and counts the files.
    PackReport run() {
        const auto planNumbers = [](Plan& plan) {
            for (const std::string& file : plan.list("in", ".txt")) {
                // The job captures the file name by value, because it runs after this loop has
                // ended.
                plan.add(fileStem(file), [file](Job& job) {
                    job.write(fileStem(file), fmt::format("{}", 2 * job.outline(file).at(0).number(0)));
                });
            }
            // Depends on the list of files and not on their contents, so it runs again only when a
            // file comes or goes.
            plan.add("count", [](Job& job) { job.write("count", std::to_string(job.list("in", ".txt").size())); });
        };
        return pack({{"numbers", planNumbers}});
    }
};

TEST_F(PackerTest, RunsExactlyTheJobsWhoseFilesChanged) {
    source("in/a.txt", "1");
    source("in/b.txt", "2");
    EXPECT_THAT(run().jobsRun, ElementsAre("numbers/a", "numbers/b", "numbers/count"));

    // Writing the same text again must not count as a change.
    source("in/a.txt", "1");
    EXPECT_THAT(run().jobsRun, IsEmpty());

    source("in/b.txt", "3");
    // A missing output is reason enough to run a job, even with its source unchanged.
    std::remove(outputPath("a").c_str());
    EXPECT_THAT(run().jobsRun, ElementsAre("numbers/a", "numbers/b"));
    EXPECT_EQ(output("b"), "6");

    std::remove(contentPath("in/b.txt").c_str());
    EXPECT_THAT(run().jobsRun, ElementsAre("numbers/count"));
    // The output of a removed source is removed with it.
    EXPECT_EQ(output("b"), std::nullopt);
}

TEST_F(PackerTest, AFaultNamesItsPlaceKeepsTheLastOutputAndIsReportedUntilMended) {
    source("in/a.txt", "1");
    run();
    source("in/a.txt", "# a comment\n\nseven");
    source("in/b.txt", "2");
    // The second run changes nothing, yet the fault must be reported again, while "a" keeps its
    // old 2 and "b" is still packed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(run().errors, ElementsAre("in/a.txt:3: 'seven' is not a number"));
        EXPECT_EQ(output("a"), "2");
        EXPECT_EQ(output("b"), "4");
    }
}

TEST(SourceTextTest, ReadsATreeOfWords) {
    const auto lines = readOutline("f", "a \"b c\" k=\"1 # 2\" #fff {x + 1} # note\n  b\n    c\n  d\ne");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].words, ElementsAre("a", "\"b c\"", "k=\"1 # 2\"", "#fff", "{x + 1}"));
    EXPECT_EQ(lines[0].children.at(0).children.at(0).place.line, 3);
    EXPECT_EQ(lines[0].children.at(1).text, "d");

    // A step back to a depth never opened, an indented first line and an unclosed quote.
    for (const char* faulty : {"a\n    b\n  c", " a", "a \"b"}) {
        EXPECT_THROW(readOutline("f", faulty), SourceError) << faulty;
    }
}

} // namespace
} // namespace rollgrave::test
