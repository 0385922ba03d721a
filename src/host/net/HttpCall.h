#pragma once

#include "engine/runtime/HttpClient.h"

namespace rollgrave::host {

/// The sender's side of one request: what its handle cancels, and what takes the response to its completion.
class HttpCall final : public Task, public std::enable_shared_from_this<HttpCall> {
public:
    explicit HttpCall(HttpClient::Completion completion) : completion_(std::move(completion)) {}

    /// The completion runs on a later turn, unless the call is cancelled before.
    void complete(HttpResponse response);

private:
    void onCancel() override { completion_ = nullptr; }

    HttpClient::Completion completion_;
};

} // namespace rollgrave::host
