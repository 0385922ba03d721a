/*
 * Sends HTTP requests through one libcurl multi handle, without threads of its own at this level:
 * `send` checks and queues a request, and `poll` moves all transfers forward. Each `Transfer` owns
 * its easy handle and shares an `HttpCall` with the caller's `Handle`. It ends with a response, an
 * error or a timeout, or is dropped once its call is no longer live. `poll` must therefore be
 * called repeatedly for anything to arrive or time out.
 */
#include "host/net/CurlHttpClient.h"

#include "engine/base/Encoding.h"
#include "engine/runtime/Runtime.h"
#include "host/net/HttpCall.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <stdexcept>
#include <utility>

namespace rollgrave::host {

namespace {

constexpr long MOST_REDIRECTS = 8;
constexpr const char* WEB_PROTOCOLS = "http,https";

// Used both to check the lines in `send` and to build the list for libcurl, so what is checked is
// what is sent.
std::vector<std::string> headerLinesOf(const HttpRequest& request) {
    // An empty "Expect" keeps libcurl from waiting for the server's leave to send a large body.
    std::vector<std::string> lines{"Expect:"};
    if (!request.contentType.empty()) {
        lines.push_back("Content-Type: " + request.contentType);
    }
    for (const auto& [name, value] : request.headers) {
        lines.push_back(name + ": " + value);
    }
    return lines;
}

// The length of 3 is given because the text holds a zero byte, at which a plain C string would
// end. Such a byte would also cut short the strings handed to libcurl, and a line break in a
// header value could begin another header.
bool breaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

/// One request on the wire; taken off it by its destruction.
class CurlHttpClient::Transfer {
public:
    // `configure` hands libcurl pointers to this object and to the body in `request_`, so it runs
    // after the request has moved in, and the object must stay where it is. A failed start
    // completes the call at once; the next `poll` then removes the transfer.
    Transfer(CURLM* multi, HttpRequest request, std::shared_ptr<HttpCall> call)
        : multi_(multi), request_(std::move(request)), call_(std::move(call)) {
        if (!easy_ || !configure() || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            fail("the request cannot be started");
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must leave the multi handle before it is cleaned up, and the header list
    // must last as long as the handle that uses it.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    // Finds the transfer through the pointer stored by `CURLOPT_PRIVATE`.
    static Transfer& of(CURL* easy) {
        void* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Transfer*>(self);
    }

    bool isOver() const { return ended_ || !call_->isLive(); }

    // An error here means that the exchange itself failed. A status such as 404 is an ordinary
    // response, with its body.
    void onDone(CURLcode result) {
        if (result != CURLE_OK) {
            fail(curl_easy_strerror(result));
            return;
        }
        end({.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)), .body = std::move(received_)});
    }

    // Any change in the sum of bytes sent and received counts as activity. With an idle timeout of
    // 20 seconds and a deadline of 60, a byte every 15 seconds keeps the transfer from being idle,
    // yet it fails after 60. For a transfer that has already ended, `fail` does nothing.
    void failWhenIdleOrLate() {
        const curl_off_t moved = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + info<long>(CURLINFO_HEADER_SIZE) +
                                 info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        const Clock::time_point now = Clock::now();
        if (std::exchange(bytesMoved_, moved) != moved) {
            lastActivity_ = now;
        }
        // A server that sends a byte now and then is no better than a silent one.
        if (now - lastActivity_ > std::chrono::duration<double>(request_.idleTimeout) ||
            now - started_ > std::chrono::duration<double>(request_.deadline)) {
            fail("the server does not answer");
        }
    }

    void reportProgress() {
        const std::int64_t loaded = info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        if (request_.onProgress && std::exchange(bytesReported_, loaded) != loaded) {
            // libcurl gives -1 for an unknown length, which is reported as 0.
            const std::int64_t total = std::max<curl_off_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
            // The task holds its own share of the call and a copy of the callback, as the transfer
            // may be gone when it runs. For the same reason it asks again whether the call is
            // live.
            runtime().loop().post([call = call_, report = request_.onProgress, loaded, total] {
                if (call->isLive()) {
                    report(loaded, total);
                }
            });
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    bool configure() {
        for (const std::string& line : headerLinesOf(request_)) {
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so
        // `request_` must keep it unchanged; for an empty one the "" is needed, since a null
        // pointer would make libcurl read the body from a callback.
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.empty() ? "" : asText(request_.body).data());
        }
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        // The request starts only if these settings are accepted: the limit to web protocols, also
        // after a redirect, and the checks of the server's certificate and of the host name in it.
        return set(CURLOPT_URL, request_.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L);
    }

    // libcurl passes 1 as the second argument, so the third is the number of bytes. With a limit
    // of 1000 and 900 bytes held, a piece of 200 is refused, which makes libcurl end the transfer
    // with an error; exactly 1000 bytes still pass.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        Bytes& received = transfer.received_;
        if (received.size() + size > transfer.request_.largestBody) {
            return CURL_WRITEFUNC_ERROR;
        }
        received.insert(received.end(), data, data + size);
        return size;
    }

    // `curl_easy_setopt` is variadic and converts nothing, so the value must have the very type
    // the option expects: 1L, not 1.
    template <class T>
    bool set(CURLoption option, T value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    // `T` must match the type libcurl writes for `what`, `long` or `curl_off_t`, or the write
    // would not fit `value`.
    template <class T>
    T info(CURLINFO what) const {
        T value = 0;
        curl_easy_getinfo(easy_, what, &value);
        return value;
    }

    void fail(std::string reason) { end({.error = std::move(reason)}); }

    // The first ending wins, so the call is completed at most once from here.
    void end(HttpResponse response) {
        if (!std::exchange(ended_, true)) {
            call_->complete(std::move(response));
        }
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::shared_ptr<HttpCall> call_;
    Bytes received_;
    curl_off_t bytesMoved_ = 0;
    std::int64_t bytesReported_ = 0;
    Clock::time_point started_ = Clock::now();
    // Initialised from `started_`, which must stay declared before it.
    Clock::time_point lastActivity_ = started_;
    bool ended_ = false;
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(options) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
        throw std::runtime_error("the HTTP library does not start");
    }
}

// The transfers go first, as each takes itself off `multi_` in its destructor.
CurlHttpClient::~CurlHttpClient() {
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// A refused request completes its call before the handle is returned and creates no transfer. An
// accepted one is only queued; its bytes begin to move in `poll`.
Handle CurlHttpClient::send(HttpRequest request, Completion completion) {
    const auto call = std::make_shared<HttpCall>(std::move(completion));
    if (!isWebAddress(request.url) || breaksLine(request.url)) {
        call->complete({.error = "the address is not an http or https one"});
    } else if (std::ranges::any_of(headerLinesOf(request), breaksLine)) {
        call->complete({.error = "a header holds a line break"});
    } else {
        // `leastWait` can lengthen the waits but not shorten them: with 60, a deadline of 30
        // becomes 60 and one of 90 stays.
        request.idleTimeout = std::max(request.idleTimeout, options_.leastWait);
        request.deadline = std::max(request.deadline, options_.leastWait);
        transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), call));
    }
    return Handle(call);
}

void CurlHttpClient::poll() {
    if (transfers_.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_, &count);
    for (const auto& transfer : transfers_) {
        transfer->reportProgress();
    }
    // Finished transfers are settled before the timeouts are checked, so a response that has
    // arrived is not turned into a failure for being late. Removal waits until the end, because
    // the messages and loops above still refer to the transfers.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer::of(message->easy_handle).onDone(message->data.result);
    }
    for (const auto& transfer : transfers_) {
        transfer->failWhenIdleOrLate();
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->isOver(); });
}

} // namespace rollgrave::host
