/*
 * Sends real requests through the curl client to a server on the loopback interface and checks
 * what arrives, how failures are told and how time limits and cancelling work. The fixture
 * installs the client as the `HttpClient` port; `send` starts a request and returns the slot that
 * its callback fills, and `fetch` also steps the host and expects the answer to be there. Tests
 * about overlapping requests use `send` and poll by themselves.
 */
#include "host/net/CurlHttpClient.h"

#include "support/LoopbackServer.h"
#include "support/PatientNetwork.h"
#include "support/RuntimeTest.h"

#include <chrono>
#include <list>

namespace rollgrave::test {

namespace {

class CurlClient : public RuntimeTest {
protected:
    CurlClient() { providePort<HttpClient>(std::make_shared<host::CurlHttpClient>()); }

    /// Fills when the request ends.
    const std::optional<HttpResponse>& send(HttpRequest request) {
        auto& response = responses_.emplace_back();
        // The callback writes through a reference into `responses_`, so the slot has to stay where
        // it is until the request ends or is cancelled.
        lastHandle =
            port<HttpClient>()->send(std::move(request), [&response](const HttpResponse& got) { response = got; });
        // An answer given inside the call would reach the caller before it holds the handle.
        EXPECT_FALSE(response) << "answered inside the call";
        return response;
    }

    HttpResponse fetch(HttpRequest request) {
        const auto& response = send(std::move(request));
        // One step has to bring the request to its end; otherwise `value` throws and the test
        // fails.
        host.step();
        return response.value();
    }

    /// Echoes the body, but for a few paths.
    LoopbackServer server{[](const HttpRequest& request) -> HttpResponse {
        const std::map<std::string, HttpResponse> special = {
            {"silent", {}},
            {"missing", {404, toBytes("gone")}},
            {"moved", {302, toBytes("/missing")}},
            {"loop", {302, toBytes("/loop")}},
            {"to-file", {302, toBytes("file:///etc/passwd")}},
        };
        // Looks at what follows the last slash: `/moved` is special, while the bare address gives
        // an empty name and is echoed.
        const auto found = special.find(request.url.substr(request.url.rfind('/') + 1));
        return found != special.end() ? found->second : HttpResponse{200, request.body};
    }};
    Handle lastHandle;

private:
    // A list, because its elements stay in place as it grows. A vector could move them and leave
    // earlier callbacks with dangling references.
    std::list<std::optional<HttpResponse>> responses_;
};

} // namespace

TEST_F(CurlClient, CarriesAddressAndBodyUntouched) {
    // Random bytes include zeros and line breaks, so a body treated as text would not come back
    // equal.
    Bytes large(1'500'000);
    std::ranges::generate(large, [] { return static_cast<std::uint8_t>(runtime().random()()); });
    const std::pair<std::string, Bytes> cases[] = {{"application/x-www-form-urlencoded", {}},
                                                   {"application/octet-stream", large},
                                                   {"multipart/form-data; boundary=x", toBytes("--x--")}};
    for (const auto& [contentType, body] : cases) {
        // Has a dot segment, an escape that is not standard and one in lower case. A client that
        // tidies addresses would change at least one of them.
        const std::string url = server.url() + "a/../api.php?b=%u042F+%3a&a=@*";
        const HttpResponse response = fetch({url, HttpRequest::Method::Post, contentType, body});
        EXPECT_TRUE(response.ok() && response.body == body) << contentType << " " << response.error;
        const HttpRequest received = server.requests().back();
        EXPECT_EQ(received.url, url);
        EXPECT_EQ(received.method, HttpRequest::Method::Post);
        EXPECT_EQ(received.contentType, contentType);
    }
}

TEST_F(CurlClient, FollowsRedirectsAndDeliversAnyStatus) {
    // Goes from 302 to `/missing`. The 404 there is an answer like any other, with its status and
    // body, and not a failure.
    const HttpResponse response = fetch({server.url() + "moved"});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(asText(response.body), "gone");
}

TEST_F(CurlClient, FailsWithAReasonThatHidesTheAddress) {
    // The server lives only until the end of this statement, so its address is left with nobody
    // listening.
    const std::string down = LoopbackServer({}).url();
    // A refused connection, a scheme other than HTTP given directly and by redirect, a malformed
    // host, an endless redirect, silence, and a header value that would smuggle in a second
    // header.
    const HttpRequest cases[] = {
        {down + "secret"},
        {"file:///etc/passwd"},
        {"http://bad host/secret"},
        {server.url() + "to-file"},
        {server.url() + "loop"},
        {.url = server.url() + "silent", .idleTimeout = 0.05},
        {.url = server.url(), .headers = {{"Name", "x\r\nInjected: secret"}}},
    };
    for (const HttpRequest& request : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        // The word "secret" is planted in addresses and in the header, so its presence in the
        // reason would show that request data leaked into it.
        EXPECT_THAT(response.error, testing::Not(testing::AnyOf(testing::IsEmpty(), testing::HasSubstr("secret"))));
    }
}

TEST_F(CurlClient, AnAnswerThatDripsFailsAtItsDeadlineAsASilentOneDoes) {
    // Bytes keep coming far more often than `idleTimeout` of 0.5 seconds, so that limit does not
    // run out and the deadline of 0.3 has to end the request.
    server.setPace(0.02);
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse late = fetch({.url = server.url(),
                                     .method = HttpRequest::Method::Post,
                                     .body = Bytes(500),
                                     .idleTimeout = 0.5,
                                     .deadline = 0.3});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_EQ(late.status, 0);
    EXPECT_EQ(late.error, "the server does not answer");

    // At the same pace a short body with ample limits succeeds, so slowness alone is no failure.
    const HttpResponse slow = fetch({.url = server.url(),
                                     .method = HttpRequest::Method::Post,
                                     .body = Bytes(5),
                                     .idleTimeout = 10,
                                     .deadline = 30});
    EXPECT_TRUE(slow.ok()) << slow.error;
    EXPECT_EQ(slow.body, Bytes(5));
}

TEST_F(CurlClient, ALeastWaitOutlastsTheTimeOutsThatARequestAsksFor) {
    // The request asks for limits of 0.01 seconds while the server paces itself at 0.1, so it can
    // succeed only if the least wait overrides both.
    host::CurlHttpClient patient({.leastWait = PATIENT_WAIT_SECONDS});
    server.setPace(0.1);
    std::optional<HttpResponse> answer;
    const Handle handle = patient.send({.url = server.url(),
                                        .method = HttpRequest::Method::Post,
                                        .body = Bytes(3),
                                        .idleTimeout = 0.01,
                                        .deadline = 0.01},
                                       [&answer](const HttpResponse& got) { answer = got; });
    while (!answer) {
        // This client is not the one installed as the port, so the loop has to poll it directly.
        patient.poll();
        runtime().poll();
    }
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_EQ(answer->body, Bytes(3));
}

TEST_F(CurlClient, ASilentRequestHoldsUpNoOtherAndCanBeCancelled) {
    const auto& silent = send({server.url() + "silent"});
    // Copied now, because the next `send` overwrites `lastHandle`.
    const Handle silentHandle = lastHandle;
    const auto& quick = send({server.url()});
    // Polls only until the quick answer is in, with the silent request still open beside it.
    while (!quick) {
        runtime().poll();
    }
    EXPECT_FALSE(lastHandle.isLive());
    EXPECT_TRUE(silentHandle.isLive());
    silentHandle.cancel();
    // Gives a late callback the chance to run: after the cancel the slot must stay empty.
    host.step();
    EXPECT_FALSE(silent);
}

} // namespace rollgrave::test
