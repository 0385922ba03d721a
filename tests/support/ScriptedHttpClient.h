#pragma once

#include "engine/runtime/Runtime.h"
#include "host/net/HttpCall.h"

namespace rollgrave::test {

/// A network on which every request waits until the test answers it.
class ScriptedHttpClient final : public HttpClient {
public:
    /// Makes one the network of the run, which owns it.
    static ScriptedHttpClient& provide() {
        const auto network = std::make_shared<ScriptedHttpClient>();
        providePort<HttpClient>(network);
        return *network;
    }

    Handle send(HttpRequest request, Completion completion) override {
        requests.push_back(std::move(request));
        return Handle(calls_.emplace_back(std::make_shared<host::HttpCall>(std::move(completion))));
    }

    /// These two end the request of that index, and run the loop's next turn.
    void answer(std::size_t index, ByteView body, int status = 200) {
        end(index, {.status = status, .body = {body.begin(), body.end()}});
    }
    void fail(std::size_t index) { end(index, {.error = "the line is down"}); }

    std::vector<HttpRequest> requests; ///< Oldest first, the ended ones too.

private:
    void end(std::size_t index, HttpResponse response) {
        calls_.at(index)->complete(std::move(response));
        runtime().poll();
    }

    std::vector<std::shared_ptr<host::HttpCall>> calls_;
};

} // namespace rollgrave::test
