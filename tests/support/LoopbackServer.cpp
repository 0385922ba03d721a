/*
 * Runs an httplib server on a thread of its own and passes each GET or POST to one handler.
 * `serve` notes the request, asks the handler, and then stays silent, redirects, drips the body or
 * sends it whole. One mutex guards the handler, the noted requests, the pace and the stop flag,
 * which the server's threads share with the test's. The destructor raises the flag and wakes the
 * waiting threads before it stops the server, because a thread left waiting would hold up the
 * join.
 */
#include "support/LoopbackServer.h"

#include "support/PatientNetwork.h"

#include <httplib.h>

namespace rollgrave::test {

struct LoopbackServer::Implementation {
    void serve(const httplib::Request& received, std::string_view body, httplib::Response& sent) {
        // `url` ends in "/" and the target begins with one, so the target loses its first
        // character: "/a?b=1" becomes the base address followed by "a?b=1".
        HttpRequest request{.url = url + received.target.substr(1),
                            .method = received.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                            .contentType = received.get_header_value("Content-Type"),
                            .body = toBytes(body),
                            .headers = {received.headers.begin(), received.headers.end()}};
        // Held while the handler runs, which keeps its calls one at a time. A handler must
        // therefore not call `setHandler`, `setPace` or `requests` on this server: the mutex is
        // not recursive.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const HttpResponse response = handler(request);
        if (response.status == 0) {
            // The wait gives up the mutex, so other requests are still served while this one gets
            // no answer.
            stopSignal.wait(lock, [this] { return stopping; });
        } else if (response.status / 100 == 3) {
            sent.set_redirect(std::string(asText(response.body)), response.status);
        } else if (pace.count() > 0) {
            sent.status = response.status;
            drip(std::string(asText(response.body)), sent);
        } else {
            sent.status = response.status;
            sent.set_content(std::string(asText(response.body)), "application/octet-stream");
        }
    }

    /// Sends one byte a `pace`, until the body is out or the server stops.
    void drip(std::string body, httplib::Response& sent) {
        // The library calls this provider after `serve` has returned and let go of the mutex. It
        // therefore owns its body, position and pace, and a later `setPace` does not change an
        // answer that is under way.
        sent.set_chunked_content_provider("application/octet-stream",
                                          [this, body = std::move(body), next = std::size_t{0},
                                           wait = pace](std::size_t, httplib::DataSink& sink) mutable {
                                              if (next == body.size()) {
                                                  sink.done();
                                                  return true;
                                              }
                                              std::unique_lock lock(mutex);
                                              // True means that the server is stopping, and the
                                              // transfer is cut off. When the time runs out
                                              // instead, the next byte goes: at a pace of 0.5,
                                              // "abc" takes about 1.5 seconds, as the first byte
                                              // waits too.
                                              if (stopSignal.wait_for(lock, wait, [this] { return stopping; })) {
                                                  return false;
                                              }
                                              // Writing can block on a slow client, and must not
                                              // hold up the other requests meanwhile.
                                              lock.unlock();
                                              return sink.write(&body[next++], 1);
                                          });
    }

    host::HttpHandler handler;
    std::string url;
    std::vector<HttpRequest> requests;
    std::chrono::duration<double> pace{0};
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable stopSignal;
    httplib::Server server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(host::HttpHandler handler) : implementation_(std::make_unique<Implementation>()) {
    Implementation& self = *implementation_;
    self.handler = std::move(handler);
    // Keeps a client that reads the proxy settings of the environment from sending loopback
    // requests to a proxy. It holds for the whole process and is not undone.
    setenv("no_proxy", "127.0.0.1", 1);

    // A connection that is kept alive would hold up the server's end.
    self.server.set_keep_alive_max_count(1);
    self.server.set_tcp_nodelay(true);
    // A client slowed by a loaded machine is still a client.
    self.server.set_read_timeout(std::chrono::seconds(static_cast<int>(PATIENT_WAIT_SECONDS)));
    self.server.set_write_timeout(std::chrono::seconds(static_cast<int>(PATIENT_WAIT_SECONDS)));
    self.server.Get(".*", [&self](const httplib::Request& request, httplib::Response& response) {
        self.serve(request, {}, response);
    });
    self.server.Post(".*", [&self](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        // The library would take a multipart body apart; under another type it hands over the bytes as they came.
        const httplib::Request original = request;
        const_cast<httplib::Request&>(request).headers.erase("Content-Type");
        std::string body;
        read([&body](const char* data, std::size_t size) { return body.append(data, size), true; });
        // The copy still has the Content-Type, so the handler and the noted request see it.
        self.serve(original, body, response);
    });

    // Binding comes before the thread starts, so that `url` is complete before any request can
    // read it.
    const int port = self.server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("no loopback port is free");
    }
    self.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    self.thread = std::thread([&self] { self.server.listen_after_bind(); });
    // A test may send its first request as soon as the constructor returns.
    while (!self.server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    Implementation& self = *implementation_;
    {
        // Without the lock, a thread that has just found the flag down but does not sleep yet
        // would miss the wake-up.
        const std::lock_guard lock(self.mutex);
        self.stopping = true;
    }
    self.stopSignal.notify_all();
    self.server.stop();
    self.thread.join();
}

const std::string& LoopbackServer::url() const {
    return implementation_->url;
}

void LoopbackServer::setHandler(host::HttpHandler handler) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->handler = std::move(handler);
}

void LoopbackServer::setPace(double secondsPerByte) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->pace = std::chrono::duration<double>(secondsPerByte);
}

std::vector<HttpRequest> LoopbackServer::requests() const {
    // The caller gets a copy, and can go through it while the server notes more.
    const std::lock_guard lock(implementation_->mutex);
    return implementation_->requests;
}

} // namespace rollgrave::test
