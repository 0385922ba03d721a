#pragma once

#include "engine/runtime/HttpClient.h"

namespace rollgrave::host {

/// Two networks as one: addresses with a certain beginning go to the first, all others to the second.
class SplitHttpClient final : public HttpClient {
public:
    SplitHttpClient(std::string prefix, std::shared_ptr<HttpClient> matching, std::shared_ptr<HttpClient> other)
        : prefix_(std::move(prefix)), matching_(std::move(matching)), other_(std::move(other)) {}

    Handle send(HttpRequest request, Completion completion) override {
        HttpClient& network = request.url.starts_with(prefix_) ? *matching_ : *other_;
        return network.send(std::move(request), std::move(completion));
    }
    void poll() override {
        matching_->poll();
        other_->poll();
    }
    bool isBusy() const override { return matching_->isBusy() || other_->isBusy(); }

private:
    std::string prefix_;
    std::shared_ptr<HttpClient> matching_;
    std::shared_ptr<HttpClient> other_;
};

} // namespace rollgrave::host
