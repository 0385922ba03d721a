/*
 * Exercises the download cache against a local server, from the first fetch to the removal of its
 * records. Each start() begins a new run on the same storage, so what an earlier run saved can be
 * seen in the next. The number of requests the server has counted tells whether a file was fetched
 * or taken from storage.
 */
#include "core/download/FileLoader.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackServer.h"
#include "support/PatientNetwork.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {

namespace cache = core::download::FileLoader;

class DownloadCache : public RuntimeTest {
protected:
    /// A new run, in which the server lists "a.png" at that version.
    void start(int version) {
        // The network port and the server's list are set after the restart because they belong to
        // the new run. The listed size of 5 is the length of the served body, "image".
        restart();
        providePort<HttpClient>(patientNetwork());
        const Value record = Value::object({{"url", "a.png"}, {"tm", version}, {"sz", 5}});
        cache::setServer(server.url(), "../swf/", Value::object({{"part", Value::array({record})}}));
    }
    // Returns the very reference it was given, so a temporary promise must be read within the same
    // expression.
    const Promise& settled(const Promise& promise) {
        host.runUntil([&] { return !promise.isPending(); });
        return promise;
    }

    LoopbackServer server{[](const HttpRequest& request) {
        return HttpResponse{.status = request.url.find("a.png") == std::string::npos ? 404 : 200,
                            .body = toBytes("image")};
    }};
};

TEST_F(DownloadCache, FetchesOnceAndAgainOnlyForAClearlyNewerVersion) {
    // No start() has come yet, so there is no list of files and the result is null.
    EXPECT_TRUE(settled(cache::loadFile("a.png")).result().isNull());
    // An unreadable record of versions must be reported, yet leave the next run able to download.
    ASSERT_TRUE(runtime().storage().write("versions.amf", asBytes("garbage")));

    start(1000);
    std::string progress;
    // Both names lead to one file, as the query is not part of it: 5 bytes are needed, not 10, and
    // a single request is made.
    const Promise both = cache::loadMany({"a.png", "a.png?v=3"}, [&](const auto& group) {
        progress = std::to_string(group.getLoadedBytes()) + "/" + std::to_string(group.getNeedToLoadBytes());
    });
    EXPECT_EQ(settled(both).result(), true);
    EXPECT_EQ(progress, "5/5");
    EXPECT_EQ(runtime().storage().read("swf/a.png"), toBytes("image"));
    EXPECT_EQ(cache::getExistPath("../swf/a.png?v=1"), runtime().storage().pathOf("swf/a.png"));

    // The stored version is 1000. At 1060, which is 60 newer, the stored file still serves; at
    // 1061 it is fetched again. The run at 1060 must not move the stored version, or 1061 would be
    // only 1 newer.
    for (const auto& [version, requestsSoFar] : {std::pair(1060, 1u), {1061, 2u}}) {
        start(version);
        EXPECT_EQ(settled(cache::loadFile("a.png")).result(), runtime().storage().pathOf("swf/a.png"));
        EXPECT_EQ(server.requests().size(), requestsSoFar);
    }
    expectProblems(host, {"AMF READ FILE ERROR"});
}

TEST_F(DownloadCache, RecordsNothingOfWhatFailsAndStaysInsideItsFolder) {
    start(1000);
    EXPECT_THAT(settled(cache::loadFile("../../evil.png")).result().toText(),
                testing::StartsWith("[FileLoader error] "));
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_EQ(settled(cache::loadMany({"missing.png"})).result(), false);
    // The refused path sent nothing, so all five requests are attempts at the missing file.
    EXPECT_EQ(server.requests().size(), 5u);

    // The download itself succeeds here and only the writing fails, so the promise is rejected and
    // no version may be recorded.
    runtime().storage().injectFaults([](std::string_view name, Folder::WriteStep) { return name == "swf/a.png"; });
    EXPECT_TRUE(settled(cache::loadFile("a.png")).isRejected());
    EXPECT_EQ(cache::getDownloadedVersion("a.png"), 0);
    expectProblems(host, {"../../evil.png", "missing.png", "a.png"});
}

TEST_F(DownloadCache, KeepsVersionsAndGroupsAcrossRunsUntilTheyAreRemoved) {
    start(1000);
    cache::setFileCache("data.amf", 7, 3);
    // The last argument keeps this version out of the saved record, so the next run answers 0 for
    // it, as for an unknown file.
    cache::setExistsVersion("unsaved.png", 5, false);
    start(1000);
    EXPECT_EQ(cache::getDownloadedVersion("data.amf"), 7);
    EXPECT_EQ(cache::getGroup("data.amf"), 3);
    EXPECT_EQ(cache::getDownloadedVersion("unsaved.png"), 0);

    cache::removeVersions();
    start(1000);
    EXPECT_EQ(cache::getGroup("data.amf"), 0);
}

} // namespace rollgrave::test
