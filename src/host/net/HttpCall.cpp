/*
 * Hands the response over on the loop, so the completion cannot run inside `complete`.
 */
#include "host/net/HttpCall.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::host {

void HttpCall::complete(HttpResponse response) {
    runtime().loop().post([self = shared_from_this(), response = std::move(response)] {
        // Taken out first, because `onCancel` clears the field.
        const HttpClient::Completion completion = std::exchange(self->completion_, nullptr);
        self->cancel();
        if (completion) {
            completion(response);
        }
    });
}

} // namespace rollgrave::host
