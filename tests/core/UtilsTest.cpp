/*
 * Checks the game's helpers for files, promises, texts and loosely typed values, and its small
 * maths and curve functions. Tests on the runtime fixture can make storage fail, step time by hand
 * and read what was reported on the console or as a problem. Files persist within a test, so the
 * order of writes and clones there matters. The maths test needs no runtime and stands alone.
 */
#include "core/util/Utils.h"

#include "core/util/Bezye.h"
#include "engine/base/Json.h"
#include "engine/display/Display.h"
#include "engine/display/controls/ScrollContainer.h"
#include "support/ExpectedProblems.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using UtilsTest = test::RuntimeTest;

TEST_F(UtilsTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    using Step = Folder::WriteStep;
    const Value old = Value::object({{"level", 3}});
    // Both files must exist before any fault is injected: one holds the value that has to survive,
    // and the other makes sure that cloning fails on the write and not on a missing source.
    ASSERT_TRUE(Utils::writeAmf("state.amf", old) && Utils::writeAmf("other.amf", 1));
    for (const Step failing : {Step::Create, Step::Write, Step::Flush, Step::Rename}) {
        // The handler ignores the path, so the chosen step fails whatever file it is applied to.
        // Even a failure at the rename must leave the old value readable.
        runtime().storage().injectFaults([failing](std::string_view, Step step) { return step == failing; });
        EXPECT_FALSE(Utils::writeAmf("state.amf", 4));
        EXPECT_FALSE(Utils::cloneAmf("other.amf", "state.amf"));
        EXPECT_EQ(Utils::readAmf("state.amf"), old);
    }
    EXPECT_THAT(host.console(), testing::HasSubstr("AMF WRITE FILE ERROR: "));
    test::expectProblems(host, {"AMF WRITE FILE ERROR"});
}

TEST_F(UtilsTest, MissingAndDamagedFilesReadAsNullAndAreNeverCloned) {
    EXPECT_TRUE(Utils::readAmf("missing.amf").isNull());
    EXPECT_FALSE(Utils::cloneAmf("missing.amf", "copy.amf"));
    // A missing file is an ordinary case and leaves the console empty, whereas the empty file
    // below is reported as damaged.
    EXPECT_EQ(host.console(), "");

    Utils::writeAmf("good.amf", "kept");
    Utils::writeFileUTF("empty.amf", "");
    EXPECT_TRUE(Utils::readAmf("empty.amf").isNull());
    EXPECT_THAT(host.console(), testing::HasSubstr("AMF READ FILE ERROR: "));
    // The target already holds "kept". Cloning it afterwards and reading that value back shows
    // that the refused clone did not touch it.
    EXPECT_FALSE(Utils::cloneAmf("empty.amf", "good.amf"));
    EXPECT_TRUE(Utils::cloneAmf("good.amf", "copy.amf"));
    EXPECT_EQ(Utils::readAmf("copy.amf"), Value("kept"));
    test::expectProblems(host, {"AMF READ FILE ERROR"});
}

TEST_F(UtilsTest, EveryOrderOfAShuffleIsEquallyLikely) {
    std::map<std::string, int> counts;
    for (int round = 0; round < 3000; ++round) {
        std::string letters = "abc";
        ++counts[Utils::shuffleArray(letters)];
    }
    // `Each` would not notice an order that never came up, so the six orders are counted first.
    // Each is expected 3000 / 6 = 500 times, and the bounds of 80 either way are nearly four
    // standard deviations.
    EXPECT_EQ(counts.size(), 6U);
    EXPECT_THAT(counts, testing::Each(testing::Pair(testing::_, testing::AllOf(testing::Gt(420), testing::Lt(580)))));
}

TEST_F(UtilsTest, WaitsCountSecondsOrFrames) {
    const Promise seconds = Utils::wait(0.5);
    const Promise frames = Utils::wait(2, true);
    // A wait of no frames is fulfilled at once, without a step.
    EXPECT_TRUE(Utils::wait(0, true).isFulfilled());
    host.step();
    EXPECT_TRUE(frames.isPending());
    host.step();
    EXPECT_TRUE(frames.isFulfilled() && seconds.isPending());
    host.run(0.5);
    EXPECT_TRUE(seconds.isFulfilled());
}

TEST_F(UtilsTest, AScrollerIsCreatedOnceItIsOnTheStage) {
    const auto scroller = create<ScrollContainer>();
    const Promise created = Utils::waitForScrollCreate(scroller.get());
    host.step();
    // A step alone is not enough: the promise stays pending until the scroller is on the stage and
    // another step has passed.
    EXPECT_TRUE(created.isPending());
    Display::current().stage().addChild(scroller);
    host.step();
    EXPECT_TRUE(created.isFulfilled());
}

TEST_F(UtilsTest, TextsYieldTheirNamesNumbersAndVersions) {
    EXPECT_EQ(Utils::getFileName("a.b/c.tar.gz"), "c.tar");
    // The query must not take part in the search, or its own dot and slash would give a wrong
    // extension.
    EXPECT_EQ(Utils::getExtensionFromUrl("a/b.png?v=1.2/3"), "png");
    EXPECT_EQ(Utils::getExtensionFromUrl("a.b/c"), std::nullopt);
    // Plain base64 would give "Pj4+Pz8/YQ==": the plus becomes a minus and the slash an
    // underscore, while the padding stays.
    EXPECT_EQ(Utils::base64UrlEncode(">>>???a"), "Pj4-Pz8_YQ==");
    // A comma counts as a decimal point, a trailing point is dropped, and a second point ends the
    // number, so "3.4.5" gives "3.4" and "5".
    EXPECT_THAT(Utils::getNumbersFromString("1,5 or 2. or 3.4.5"), testing::ElementsAre("1.5", "2", "3.4", "5"));
    EXPECT_EQ(Utils::getNumberFromString("1\u00A0234,5 zł", true), 1234.5);
    EXPECT_TRUE(std::isnan(Utils::getNumberFromString("free")));
    EXPECT_EQ(Utils::getSubstrBetween("[a][b]c", "[", "]"), "b");
    // When the marks are absent the result is this literal text, not an empty string, so callers
    // have to compare against it.
    EXPECT_EQ(Utils::getSubstrBetween("abc", "[", "]"), "text is null");
    // 2 * 100000 + 10 * 1000 + 5 = 210005; the fourth part does not count, and a version of two
    // parts gives 0.
    EXPECT_EQ(Utils::versionToInt("2.10.5.9"), 210005);
    EXPECT_EQ(Utils::versionToInt("1.2"), 0);
    EXPECT_EQ(Utils::getIntVersion("1.2.3"), 1002003U);
    EXPECT_EQ(Utils::getMBFromB(12.345 * 1024 * 1024), 12.3);
}

TEST_F(UtilsTest, ValuesAreWalkedAndComparedLoosely) {
    const Value tree = parseJson(R"({"a": {"b": 5, "zero": 0}})");
    EXPECT_EQ(Utils::getPropConseq(tree, {"a", "b", "", "c"}), Value(5));
    // A zero at the end of the path is treated as nothing found, so callers cannot tell it from a
    // missing member.
    EXPECT_TRUE(Utils::getPropConseq(tree, {"a", "zero"}).isNull());
    EXPECT_TRUE(Utils::getPropConseq(tree, {"x", "b"}).isNull());
    EXPECT_TRUE(Utils::isEquealArray(Value::array({1, "2"}), Value::array({"1", 2})));
    EXPECT_FALSE(Utils::isEquealArray(Value::array({1}), Value::array({1, 2})));
}

TEST(MathExtTest, LinesCurvesAndRuns) {
    // The line runs from (0, 10) to (4, 20): at 1 it gives 10 + 10 * 1 / 4 = 12.5, and past 4 it
    // stays at 20.
    EXPECT_EQ(MathExt::clampLine(0, 10, 4, 20)(1), 12.5);
    EXPECT_EQ(MathExt::clampLine(0, 10, 4, 20)(9), 20);
    EXPECT_THROW(MathExt::clampLine(0, 20, 4, 10)(1), std::invalid_argument);
    const std::vector<double> times{0, 10, 12, 15, 40};
    // The times 10, 12 and 15 span exactly 5, so the limit is inclusive. No four lie that close,
    // and six are more than there are.
    EXPECT_TRUE(MathExt::isCountInInterval(3, 5, times));
    EXPECT_FALSE(MathExt::isCountInInterval(4, 5, times) || MathExt::isCountInInterval(6, 100, times));
    // At the middle the points weigh 1/4, 1/2 and 1/4: x is 1 + 1 = 2 and y is 4 / 2 = 2.
    EXPECT_EQ(Bezye({0, 0}, {2, 4}, {4, 0}).get(0.5), (Point{2, 2}));
    EXPECT_NEAR(Bezye({0, 0}, {3, 4}, {6, 8}).getLength(), 10, 1e-9);
}

} // namespace
} // namespace rollgrave::core
