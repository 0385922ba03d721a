/*
 * Checks which copy of each data file is used, the one shipped with the application or the one
 * stored from a server update, and which version is then claimed to the server. A test ships a
 * build, feeds a scripted answer through update(), restarts and looks at what load() returns and
 * what the server was asked. Stored files outlive restart(), so most assertions about storage are
 * made in the run after the one that wrote it. Later tests replace the checking port to count how
 * often a copy is judged, and one measures the memory that a large merge takes.
 */
#include "core/data/FileLoader.h"

#include "core/ScriptedServer.h"
#include "core/data/LevelRecords.h"
#include "core/ports/DataFilePort.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "engine/base/Text.h"
#include "support/ExpectedProblems.h"
#include "support/ProcessMemory.h"
#include "support/RuntimeTest.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <tuple>

namespace rollgrave::core {
namespace {

using test::residentKilobytes;

class FileLoaderTest : public test::RuntimeTest {
protected:
    // The folder is named in the setup before ship(), whose closing restart starts a run that uses
    // it. Both files begin at version 2, which is why a claimed 2 below means that the shipped
    // copy is in use.
    FileLoaderTest() {
        host.setup().applicationFolder = application_.path();
        ship(R"({"data.amf": 2, "levels.amf": 2})", R"({"1": "shipped", "2": "shipped"})");
    }

    /// Installs a build of the application and starts it.
    void ship(std::string_view versions, std::string_view levels) {
        // Writes to the application's folder alone, so copies stored by an earlier update remain
        // and must compete with the new build.
        Folder folder(application_.path());
        folder.setFlushing(false);
        EXPECT_TRUE(folder.write("swf/files_version.json", asBytes(versions)));
        EXPECT_TRUE(folder.write("swf/levels.amf", encodeAmf3(parseJson(levels))));
        // The design is the same in each build, so its "from" field tells a shipped copy from one
        // sent by the server.
        EXPECT_TRUE(folder.write("swf/data.amf", encodeAmf3(parseJson(R"({"from": "shipped"})"))));
        restart();
    }

    // Runs one update exchange in the current run. An answer that parses as JSON is sent as AMF3,
    // and one that doesn't, such as "<html>", goes out as its raw bytes. The promise has to be
    // fulfilled for bad answers too, since a failed update must not stop the game from loading.
    ScriptedServer& update(std::string_view answer) {
        ScriptedServer& server = ScriptedServer::install();
        server.updateAnswer = tryParseJson(answer) ? encodeAmf3(parseJson(answer)) : toBytes(answer);
        const Promise done = FileLoader::getInstance().loadDataUpdate();
        host.step();
        EXPECT_TRUE(done.isFulfilled());
        return server;
    }

    /// Each start from now judges with `checks`, in a build of the version that `build` then holds.
    void judgeIn(DataFilePort& checks, const std::string& build) {
        // Both arguments are captured by reference, so they must live until the last start of the
        // test, and a new value put into build counts from the next restart. Nothing changes in
        // the run already going.
        host.setup().onAttach = [&checks, &build](Runtime&) {
            providePort<DataFilePort>(checks);
            BuildSettings::current().setVersion(build);
        };
    }

    /// The level table comes as its bytes.
    static Value load(std::string_view file) {
        // Levels are decoded here so that tests can compare them with JSON like the other files.
        // Content that isn't bytes is returned as it came.
        Value content = FileLoader::getInstance().loadFile(file);
        return file == FileLoader::LEVELS_FILE && content.isBytes() ? LevelRecords::read(content.bytes()).toValue()
                                                                    : content;
    }

private:
    // Kept for the whole test, so a restart finds the same installed build until ship() overwrites
    // it.
    host::TemporaryFolder application_;
};

TEST_F(FileLoaderTest, AnUpdateOutlivesTheRunAndBringsTheNextGroup) {
    const ScriptedServer& first =
        update(R"({"files": {"data.amf": {"from": "server"}}, "ver": {"data.amf": 5}, "user": {"next_grp": 3}})");
    // No group has been stored yet, so 9 is what a fresh installation asks with.
    EXPECT_EQ(first.askedGroup, 9);
    // The design, the levels and a table for each language.
    EXPECT_EQ(first.askedVersions.size(), 2 + Settings::LANG_AVAILABLE.size());
    EXPECT_EQ(first.askedVersions["data.amf"], Value(2));
    EXPECT_FALSE(Settings::get().NEED_GDPR_FROM_SERVER);

    restart();
    // The group sent as next_grp comes back inside the design as well as in the next request.
    EXPECT_EQ(load("data.amf"), parseJson(R"({"from": "server", "next_grp": 3})"));
    const ScriptedServer& second = update(R"({"gdpr": 1, "user": {"next_grp": 4}})");
    EXPECT_EQ(second.askedVersions["data.amf"], Value(5));
    EXPECT_EQ(second.askedGroup, 3);
    // The second answer names group 4, but the group in use stays 3 for this run: a new group
    // counts from the next start.
    EXPECT_EQ(Settings::get().GROUP, 3);
    EXPECT_TRUE(Settings::get().NEED_GDPR_FROM_SERVER);
}

TEST_F(FileLoaderTest, ChangedLevelsAreMergedIntoTheNewerCopy) {
    update(R"({"files": {"levels.amf": {"2": "old update"}}, "ver": {"levels.amf": 3}})");
    EXPECT_EQ(load("levels.amf"), parseJson(R"({"1": "shipped", "2": "old update"})"));
    // The build's version 4 beats the stored 3, so the stored table must be dropped whole. If it
    // were still used as the base, level 2 would read "old update" in the last check.
    ship(R"({"levels.amf": 4})", R"({"1": "new build", "2": "new build"})");
    update(R"({"files": {"levels.amf": {"3": "new update"}}, "ver": {"levels.amf": 5}})");
    EXPECT_EQ(load("levels.amf"), parseJson(R"({"1": "new build", "2": "new build", "3": "new update"})"));
}

TEST_F(FileLoaderTest, OnlyWhatWasWrittenGetsItsVersion) {
    // Fails the writing of data.amf at whatever step it is tried, while levels.amf is written
    // normally.
    runtime().storage().injectFaults([](std::string_view name, Folder::WriteStep) { return name == "data.amf"; });
    update(
        R"({"files": {"levels.amf": {"3": "new"}, "data.amf": {}}, "ver": {"levels.amf": 7, "data.amf": 7}, "user": {"next_grp": 3}})");
    restart();
    const ScriptedServer& server = update("{}");
    EXPECT_EQ(server.askedVersions["levels.amf"], Value(7));
    // The design claims its shipped 2 although the answer said 7. Claiming 7 would tell the server
    // that the client holds data it never stored.
    EXPECT_EQ(server.askedVersions["data.amf"], Value(2));
    // The new group is not taken either when the design sent with it could not be stored.
    EXPECT_EQ(server.askedGroup, 9);
    test::expectProblems(host, {"AMF WRITE FILE ERROR"});
}

TEST_F(FileLoaderTest, DamagedStoredFilesCountAsMissing) {
    // Stored once, before the loop, so the later passes start from storage that an earlier pass
    // has already damaged.
    update(R"({"files": {"data.amf": {"from": "server"}}, "ver": {"data.amf": 5}})");
    for (const char* damaged : {"data.amf", "grp.amf", "files_version.json"}) {
        SCOPED_TRACE(damaged);
        Utils::writeFileUTF(damaged, "\x0A\x0B");
        restart();
        // Damage to any one of the three files must lead back to the shipped design, its version 2
        // and group 9 together, so that the server is never asked with a mixture.
        EXPECT_EQ(load("data.amf")["from"], Value("shipped"));
        const ScriptedServer& server = update("{}");
        EXPECT_EQ(server.askedVersions["data.amf"], Value(2));
        EXPECT_EQ(server.askedGroup, 9);
    }
    test::expectProblems(host, {"AMF READ FILE ERROR"});
}

TEST_F(FileLoaderTest, ABadAnswerChangesNothing) {
    // In order: bytes that are no table, a bare number, a file name that isn't accepted, a design
    // that is text and a design without a version.
    for (const char* answer :
         {"<html>", "7", R"({"files": {"user_data.amf": {}}, "ver": {"user_data.amf": 9}})",
          R"({"files": {"data.amf": "text"}, "ver": {"data.amf": 9}})", R"({"files": {"data.amf": {}}})"}) {
        SCOPED_TRACE(answer);
        update(answer);
        // Looks at storage directly, because a wrongly written file could otherwise stay unnoticed
        // until a later start.
        EXPECT_FALSE(Utils::isFileExists("data.amf") || Utils::isFileExists("user_data.amf") ||
                     Utils::isFileExists("files_version.json"));
    }
    // Each is a warning that the run sees.
    test::expectProblems(host, {"[W][FileLoader] error parsing server answer null",
                                "[W][FileLoader] error parsing server answer 7",
                                "[W][FileLoader] error parsing server answer user_data.amf: not a data file",
                                "[W][FileLoader] error parsing server answer data.amf: not a data file"});
}

TEST_F(FileLoaderTest, AStoredTableIsReadOnceToClaimItsVersionAndLoad) {
    const auto reads = [this] {
        std::size_t count = 0;
        // Counts reads by their line in the console. Stepping at past the start of each match
        // keeps find() from returning the same one for ever.
        for (std::size_t at = 0; (at = host.console().find("Loaded file levels.amf", at)) != std::string::npos; ++at) {
            ++count;
        }
        return count;
    };
    update(R"({"files": {"levels.amf": {"3": "update"}}, "ver": {"levels.amf": 3}})");
    restart();
    // Taken after the restart, so the differences below leave out lines from earlier reads.
    const std::size_t before = reads();
    // Claiming version 3 requires the stored table to be read and found good, and the load that
    // follows must use that same read.
    EXPECT_EQ(update("{}").askedVersions["levels.amf"], Value(3));
    EXPECT_EQ(load("levels.amf"), parseJson(R"({"1": "shipped", "2": "shipped", "3": "update"})"));
    EXPECT_EQ(reads() - before, 1);
    // Later readers read the file again, as it stands then.
    EXPECT_EQ(load("levels.amf")["3"], Value("update"));
    EXPECT_EQ(reads() - before, 2);
}

TEST_F(FileLoaderTest, TheCheckedTableHandedOutIsTakenAsItWasReadAndOtherBytesAreRead) {
    update(R"({"files": {"levels.amf": {"3": "update"}}, "ver": {"levels.amf": 3}})");
    restart();
    update("{}");
    const Value expected = parseJson(R"({"1": "shipped", "2": "shipped", "3": "update"})");
    const Value handed = FileLoader::getInstance().loadFile(FileLoader::LEVELS_FILE);
    const Bytes other = encodeAmf3(parseJson(R"({"1": "other"})"));
    // Asked with foreign bytes first: a loader that handed over its prepared table without
    // comparing the bytes would return the update here.
    EXPECT_EQ(FileLoader::getInstance().levelsOf(other).toValue(), parseJson(R"({"1": "other"})"));
    EXPECT_EQ(FileLoader::getInstance().levelsOf(handed.bytes()).toValue(), expected);
    // Taken once: then read again.
    EXPECT_EQ(FileLoader::getInstance().levelsOf(handed.bytes()).toValue(), expected);

    // The shipped table is handed out unread, and read by its taker.
    Utils::removeAmf("levels.amf");
    restart();
    const Value shipped = FileLoader::getInstance().loadFile(FileLoader::LEVELS_FILE);
    EXPECT_EQ(FileLoader::getInstance().levelsOf(shipped.bytes()).toValue(),
              parseJson(R"({"1": "shipped", "2": "shipped"})"));
}

TEST_F(FileLoaderTest, ALargeTableAndALargeUpdateAreReadAndMergedALevelAtATime) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own bookkeeping would be counted too";
#endif
    // Twenty rows of small numbers a level, as the largest levels hold them: 3 MB stored, and as much again changed.
    const auto levelsFrom = [](int first, int moves) {
        Value kinds = Value::array();
        Value counts = Value::array();
        for (int cell = 0; cell < 220; ++cell) {
            kinds.push(cell % 3 == 0 ? 1 : 0);
            counts.push(cell % 3 == 0 ? 1 + cell % 9 : 0);
        }
        Value levels = Value::object();
        for (int id = first; id < first + 1800; ++id) {
            levels.set(id, Value::object({{"m", moves}, {"d", Value::array({kinds, counts})}}));
        }
        return levels;
    };
    Value stored = levelsFrom(1, 60);
    // Ids 1 to 1800 and 1801 to 3600 make the stored table. The update sends the second half again
    // with 70 moves instead of 60.
    stored.merge(levelsFrom(1801, 60));
    const std::size_t storedSize = encodeAmf3(stored).size();
    ASSERT_GT(storedSize, 3'000'000u);
    ASSERT_TRUE(Utils::writeAmf("levels.amf", stored));
    // Written by hand, since no update stored this table. Version 5 is above the shipped 2, so the
    // stored copy is the one in use.
    ASSERT_TRUE(Utils::writeFileUTF(FileLoader::VERSIONS_FILE, R"({"levels.amf": 5})"));
    restart();
    stored = nullptr;
    ScriptedServer& server = ScriptedServer::install();
    // Encoded before the measurement begins. Going through update() would add the cost of building
    // the answer to the peak.
    server.updateAnswer = encodeAmf3(Value::object({{"files", Value::object({{"levels.amf", levelsFrom(1801, 70)}})},
                                                    {"ver", Value::object({{"levels.amf", 6}})}}));

    // What building the tables took goes back first, so that it cannot hide what reading takes.
    malloc_trim(0);
    std::ofstream peak("/proc/self/clear_refs");
    // Writing 5 to clear_refs sets the recorded peak back to the current resident size. The flush
    // matters, as the text would otherwise wait in the stream's buffer, and systems that forbid
    // the write skip the test.
    if (!(peak << "5" << std::flush)) {
        GTEST_SKIP() << "the peak of the process's memory cannot be reset here";
    }
    const std::int64_t before = residentKilobytes("VmRSS");
    const Promise done = FileLoader::getInstance().loadDataUpdate();
    host.step();
    ASSERT_TRUE(done.isFulfilled());
    // What the loading chain is handed.
    const Value handed = FileLoader::getInstance().loadFile(FileLoader::LEVELS_FILE);
    // The peak may grow by less than ten times the stored size. The size is in bytes and the
    // readings in kilobytes, hence the division: 3,000,000 bytes would allow 30,000 kB.
    EXPECT_LT(residentKilobytes("VmHWM") - before, static_cast<std::int64_t>(10 * storedSize / 1000));

    EXPECT_EQ(server.askedVersions["levels.amf"], Value(5));
    const Value merged = load("levels.amf");
    // All 3600 ids are there once. Level 1 keeps 60 moves from the stored half and level 3600 has
    // 70 from the update.
    EXPECT_EQ(merged.size(), 3600u);
    EXPECT_EQ(merged[1]["m"], Value(60));
    EXPECT_EQ(merged[3600]["m"], Value(70));
    EXPECT_EQ(update("{}").askedVersions["levels.amf"], Value(6));
}

TEST_F(FileLoaderTest, ALevelTableBeyondWhatAPhoneCarriesIsRefused) {
    // This is 9,437,184 characters, so the sizes reported at the end are this string plus 26 and
    // 11 bytes of the table around it.
    const std::string huge(9 << 20, 'x');
    update(toJson(Value::object({{"files", Value::object({{"levels.amf", Value::object({{"3", huge}})}})},
                                 {"ver", Value::object({{"levels.amf", 3}})}})));
    EXPECT_FALSE(Utils::isFileExists("levels.amf"));

    // Puts an oversized table straight into storage, past the refusal above, to show that reading
    // has its own limit.
    ASSERT_TRUE(Utils::writeAmf("levels.amf", Value::object({{"1", huge}})));
    ASSERT_TRUE(Utils::writeFileUTF(FileLoader::VERSIONS_FILE, R"({"levels.amf": 5})"));
    restart();
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the value on failure, and that
    // could be the 9 MB string.
    EXPECT_TRUE(load("levels.amf")["1"] == Value("shipped"));
    // The refused copy must not claim its 5, or the server would take the client to be up to date.
    EXPECT_EQ(update("{}").askedVersions["levels.amf"], Value(2));
    test::expectProblems(host,
                         {"update file levels.amf refused, the copy in use is kept: 9437210 bytes are more levels",
                          "AMF READ FILE ERROR: levels.amf: 9437195 bytes are more levels"});
}

/// Takes every copy, or refuses each design, counting what it is asked to judge.
class CountingChecks final : public DataFilePort {
public:
    // An empty string accepts the table and any other text refuses it. The name is recorded in
    // both cases, before the verdict.
    std::string problemInTable(std::string_view fileName, const Value&) const override {
        judged.emplace_back(fileName);
        return refusesDesigns && fileName == FileLoader::DATA_FILE ? "refused" : "";
    }
    // Called for single levels, so the file name is added only if it isn't there yet. The list
    // then shows which files were judged, not how many levels they hold.
    std::string problemInLevel(int, const Value&) const override {
        if (std::ranges::count(judged, "levels.amf") == 0) {
            judged.emplace_back("levels.amf");
        }
        return {};
    }
    // Mutable because the port's methods are const. Tests clear it after a restart to count one
    // start alone.
    mutable std::vector<std::string> judged;
    bool refusesDesigns = false;
};

TEST_F(FileLoaderTest, AStoredCopyIsJudgedOnceUntilItsBytesOrTheBuildChange) {
    CountingChecks checks;
    std::string build = "1.0.0";
    judgeIn(checks, build);
    restart();
    update(R"({"files": {"data.amf": {"from": "server"}, "levels.amf": {"3": "update"}},
               "ver": {"data.amf": 5, "levels.amf": 5}})");
    EXPECT_THAT(checks.judged, testing::UnorderedElementsAre("data.amf", "levels.amf"));

    // What changes before a start, and the files that the start judges again: a design is judged over the levels.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"", [] {}},
        {"data.amf", [] { ASSERT_TRUE(Utils::writeAmf("data.amf", parseJson(R"({"from": "changed"})"))); }},
        {"data.amf levels.amf",
         [] { ASSERT_TRUE(Utils::writeAmf("levels.amf", parseJson(R"({"1": "changed", "3": "update"})"))); }},
        {"data.amf levels.amf", [&build] { build = "1.0.1"; }},
        {"data.amf levels.amf", [] { ASSERT_TRUE(Utils::writeFileUTF(FileLoader::VERDICTS_FILE, "{\"data")); }},
        {"data.amf levels.amf", [] { ASSERT_TRUE(Utils::removeAmf(FileLoader::VERDICTS_FILE)); }},
    };
    for (const auto& [judgedAgain, change] : changes) {
        SCOPED_TRACE(judgedAgain);
        // The second start matters as much as the first, since it shows that the new verdict was
        // stored.
        change();
        // The start after the change judges what it changed, and the one after that nothing.
        for (const std::string& expected : {judgedAgain, std::string()}) {
            restart();
            checks.judged.clear();
            EXPECT_EQ(update("{}").askedVersions["data.amf"], Value(5));
            EXPECT_FALSE(load("data.amf").isNull());
            EXPECT_EQ(load("levels.amf")["3"], Value("update"));
            // Sorted, so that the order in which the files are judged doesn't matter.
            std::ranges::sort(checks.judged);
            EXPECT_EQ(join(checks.judged, " "), expected);
        }
    }
    test::expectProblems(host, {"AMF READ FILE ERROR: files_judged.json"});
}

TEST_F(FileLoaderTest, OnlyTheJudgedTableHandedOutIsTakenAsJudgedAndOnce) {
    CountingChecks checks;
    host.setup().onAttach = [&](Runtime&) { providePort<DataFilePort>(checks); };
    restart();
    update(R"({"files": {"data.amf": {"from": "server"}}, "ver": {"data.amf": 5}})");
    // Asks whether this very table is the judged one last handed out, not whether it has the same
    // contents.
    const auto judged = [](const Value& table) { return FileLoader::getInstance().wasJudged("data.amf", table); };
    // What a start does between claiming the design and asking about what it was handed, and whether that is judged.
    const std::vector<std::tuple<std::string, std::function<bool(Value)>, bool>> cases{
        {"moved on", [&](Value handed) { return judged(Value(std::move(handed))); }, true},
        {"asked twice", [&](Value handed) { return judged(handed) && judged(handed); }, false},
        {"an equal copy",
         [&](Value handed) {
             return judged(Value::object({{"from", handed["from"]}}));
         },
         false},
        {"another file's name", [](Value handed) { return FileLoader::getInstance().wasJudged("grp.amf", handed); },
         false},
        {"handed out again",
         [&](Value handed) {
             // Handing the file out again ends the claim of the earlier table, even though the
             // file hasn't changed.
             const Value again = FileLoader::getInstance().loadFile("data.amf");
             return judged(handed);
         },
         false},
        {"levels changed since",
         [&](Value) {
             // A design is judged together with the levels, so new levels make its verdict
             // worthless even for a table handed out afterwards.
             update(R"({"files": {"levels.amf": {"3": "update"}}, "ver": {"levels.amf": 6}})");
             return judged(FileLoader::getInstance().loadFile("data.amf"));
         },
         false},
    };
    for (const auto& [change, ask, expected] : cases) {
        SCOPED_TRACE(change);
        restart();
        // Claiming version 5 is the step at which the stored design is accepted, so it comes
        // before the table is fetched.
        EXPECT_EQ(update("{}").askedVersions["data.amf"], Value(5));
        Value handed = FileLoader::getInstance().loadFile("data.amf");
        ASSERT_EQ(handed["from"], Value("server"));
        EXPECT_EQ(ask(std::move(handed)), expected);
    }
    // The shipped copy is judged as it is handed out.
    ASSERT_TRUE(Utils::removeAmf("data.amf"));
    restart();
    EXPECT_TRUE(judged(FileLoader::getInstance().loadFile("data.amf")));
}

TEST_F(FileLoaderTest, TheShippedDesignIsJudgedOnceForTheBuild) {
    CountingChecks checks;
    std::string build = "1.0.0";
    judgeIn(checks, build);
    // No update is run here, so any judging in this test comes from handing the design out.
    const auto handOut = [] {
        const Value design = FileLoader::getInstance().loadFile("data.amf");
        EXPECT_EQ(design["from"], Value("shipped"));
        return FileLoader::getInstance().wasJudged("data.amf", design);
    };
    // What changes before a start, and what that start judges: the design is judged alone, as the build's own.
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> changes{
        {"the first start", [] {}, "data.amf"},
        {"nothing", [] {}, ""},
        {"a stored level table", [] { ASSERT_TRUE(Utils::writeAmf("levels.amf", parseJson(R"({"1": "stored"})"))); },
         ""},
        {"the build", [&build] { build = "1.0.1"; }, "data.amf"},
        {"the verdicts lost", [] { ASSERT_TRUE(Utils::removeAmf(FileLoader::VERDICTS_FILE)); }, "data.amf"},
        {"nothing at last", [] {}, ""},
    };
    for (const auto& [change, make, judgedThen] : changes) {
        SCOPED_TRACE(change);
        make();
        restart();
        checks.judged.clear();
        EXPECT_TRUE(handOut());
        std::ranges::sort(checks.judged);
        EXPECT_EQ(join(checks.judged, " "), judgedThen);
    }
    // One that is refused is handed out unjudged at each start, for the loading chain to refuse it and say why.
    ASSERT_TRUE(Utils::removeAmf(FileLoader::VERDICTS_FILE));
    checks.refusesDesigns = true;
    // Two starts show that a refusal isn't relied on later: the checks are asked both times, and
    // handOut() still gets the shipped design.
    for (int start = 0; start < 2; ++start) {
        restart();
        checks.judged.clear();
        EXPECT_FALSE(handOut());
        EXPECT_EQ(join(checks.judged, " "), "data.amf");
    }
}

TEST_F(FileLoaderTest, AVerdictThatCannotBeWrittenKeepsTheUpdate) {
    CountingChecks checks;
    host.setup().onAttach = [&](Runtime&) { providePort<DataFilePort>(checks); };
    restart();
    // Set after the restart, because the fault belongs to the storage of the running game. The
    // next start can write its verdict again.
    runtime().storage().injectFaults(
        [](std::string_view name, Folder::WriteStep) { return name == FileLoader::VERDICTS_FILE; });
    update(R"({"files": {"data.amf": {"from": "server"}}, "ver": {"data.amf": 5}})");
    restart();
    checks.judged.clear();
    // The design and its version were stored although the verdict was not, so a lost verdict costs
    // time but no data.
    EXPECT_EQ(update("{}").askedVersions["data.amf"], Value(5));
    EXPECT_EQ(load("data.amf")["from"], Value("server"));
    // Judged again, for nothing was remembered; and remembered now.
    EXPECT_EQ(checks.judged, std::vector<std::string>{"data.amf"});
    restart();
    checks.judged.clear();
    update("{}");
    EXPECT_TRUE(checks.judged.empty());
    test::expectProblems(host, {"WRITE FILE ERROR"});
}

TEST_F(FileLoaderTest, VersionsAreReadWholeOrRefused) {
    // Each answer's version, and the version that the next start then claims.
    const std::vector<std::pair<std::string, Value>> cases{
        {"4294967297", Value(std::int64_t{4294967297})},
        {"1e10", Value(std::int64_t{10000000000})},
        {"9007199254740993", Value(2)},
        {"1e300", Value(2)},
        {"2.5", Value(2)},
        {"-7", Value(2)},
        {"\"lots\"", Value(2)},
    };
    for (const auto& [version, claimed] : cases) {
        SCOPED_TRACE(version);
        // Both files go, or the version accepted in an earlier pass would still be claimed in this
        // one.
        Utils::removeAmf("data.amf");
        Utils::removeAmf(FileLoader::VERSIONS_FILE);
        restart();
        // Doubled braces are literal ones for fmt, and the single pair takes the version. It is
        // inserted without quotes, so "lots" brings its own and arrives as a string.
        update(fmt::format(R"({{"files": {{"data.amf": {{"from": "server"}}}}, "ver": {{"data.amf": {}}}}})", version));
        restart();
        EXPECT_EQ(update("{}").askedVersions["data.amf"], claimed);
        // A claimed 2 stands for a refused answer, and then the file sent with it must not be used
        // either.
        EXPECT_EQ(load("data.amf")["from"], Value(claimed == Value(2) ? "shipped" : "server"));
    }
    test::expectProblems(host, {"error parsing server answer data.amf: not a data file with a version"});
}

} // namespace
} // namespace rollgrave::core
