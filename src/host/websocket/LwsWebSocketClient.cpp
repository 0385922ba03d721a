/*
 * Keeps a WebSocket to a port of this machine going from the event loop. Each connection has a
 * library context, which a timer services without waiting; from there the library calls
 * `dispatch`, which picks the handler for the event. Handlers pass news to the listeners through
 * the scope's `post` instead of calling them directly. Failures and closing all lead to `end`,
 * which reports once and makes the library drop the connection.
 */
#include "host/websocket/LwsWebSocketClient.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scope.h"

#include <deque>
#include <libwebsockets.h>

namespace rollgrave::host {

namespace {

// `lws_service` takes a negative time as a request to return at once; waiting would hold up the
// event loop.
constexpr int DO_NOT_WAIT = -1;
constexpr int KEEP_CONNECTION = 0;
constexpr int END_CONNECTION = -1;
constexpr std::size_t CHUNK_BYTES = 16384;
/// The socket and the library's own pipe, with room to spare. Its default is the limit of the whole process.
constexpr unsigned MOST_DESCRIPTORS = 8;

class LwsWebSocket final : public WebSocket {
public:
    LwsWebSocket(WebSocketClient::Peer peer, Listeners listeners)
        : peer_(std::move(peer)), listeners_(std::move(listeners)), context_(createContext()) {
        if (context_ && dial()) {
            polling_ = scope_.setInterval(Runtime::TICK_SECONDS, [this] { lws_service(context_, DO_NOT_WAIT); });
        } else {
            // If the library already gave a reason while dialling, `end` has taken that one and
            // ignores this.
            fail("the connection could not be made");
        }
    }

    ~LwsWebSocket() override {
        // Destroying the context can call `dispatch` once more for a living connection. With the
        // scope ended first, `end` reports nothing to listeners whose owner is letting go.
        scope_.end();
        if (context_) {
            lws_context_destroy(context_);
        }
    }

    // May be called before the connection stands: the text waits in the queue until
    // `onEstablished` asks to write.
    void send(std::string text) override {
        // The library writes the frame's header in front of the payload.
        outgoing_.push_back(std::string(LWS_PRE, '\0') + text);
        askToWrite();
    }

private:
    lws_context* createContext() {
        // The empty second entry marks the end of the list for the library.
        static constexpr lws_protocols PROTOCOLS[] = {
            {.name = "text", .callback = dispatch, .rx_buffer_size = CHUNK_BYTES}, {}};
        lws_set_log_level(0, nullptr);
        lws_context_creation_info options{};
        options.port = CONTEXT_PORT_NO_LISTEN;
        options.protocols = PROTOCOLS;
        options.options = LWS_SERVER_OPTION_JUST_USE_RAW_ORIGIN | LWS_SERVER_OPTION_DISABLE_IPV6;
        options.http_proxy_address = ""; // Else the environment could name a proxy on another machine.
        options.fd_limit_per_thread = MOST_DESCRIPTORS;
        // Minus one leaves the user and group of the process as they are.
        options.gid = options.uid = -1;
        options.user = this;
        return lws_create_context(&options);
    }

    bool dial() {
        const std::string hostHeader = "localhost:" + std::to_string(peer_.port);
        lws_client_connect_info target{};
        target.context = context_;
        target.address = "127.0.0.1";
        target.port = peer_.port;
        target.path = "/";
        target.host = hostHeader.c_str();
        target.origin = peer_.origin.c_str();
        // A redirect could otherwise lead the connection away from the local address.
        target.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT;
        return lws_client_connect_via_info(&target) != nullptr;
    }

    static int dispatch(lws* connection, lws_callback_reasons reason, void*, void* data, std::size_t length) {
        // Looked up only for the events handled below, as the library also sends others that do
        // not concern this connection.
        const auto self = [&] { return static_cast<LwsWebSocket*>(lws_context_user(lws_get_context(connection))); };
        const char* text = static_cast<const char*>(data);
        switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED: return self()->onEstablished(connection);
        case LWS_CALLBACK_CLIENT_RECEIVE: return self()->onChunk({text, length});
        case LWS_CALLBACK_CLIENT_WRITEABLE: return self()->onWritable();
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: return self()->fail(text ? text : "the connection was refused");
        case LWS_CALLBACK_CLIENT_CLOSED: return self()->end(self()->listeners_.onClose);
        // Follows the other endings too, where it changes nothing; it counts when none of them was
        // reported before.
        case LWS_CALLBACK_WSI_DESTROY: return self()->fail("the connection was lost");
        default: return KEEP_CONNECTION;
        }
    }

    int onEstablished(lws* connection) {
        open_ = connection;
        scope_.post(listeners_.onOpen);
        askToWrite();
        return KEEP_CONNECTION;
    }

    int onChunk(std::string_view chunk) {
        // Checked before the chunk is stored, so the buffer never outgrows the limit. With a limit
        // of 100 and 90 bytes held, a chunk of 10 passes and one of 11 ends the connection.
        if (!open_ || incoming_.size() + chunk.size() > peer_.longestMessage) {
            return fail("a message is too long");
        }
        incoming_ += chunk;
        // A message can span several frames, and a frame several chunks. It is complete only when
        // the last frame has no bytes left to come.
        if (lws_is_final_fragment(open_) && lws_remaining_packet_payload(open_) == 0) {
            // Emptied for binary messages as well, which are dropped, so that the next message
            // starts afresh.
            std::string message = std::exchange(incoming_, {});
            if (!lws_frame_is_binary(open_)) {
                scope_.post(std::bind_front(listeners_.onMessage, std::move(message)));
            }
        }
        return KEEP_CONNECTION;
    }

    int onWritable() {
        if (!open_ || outgoing_.empty()) {
            return KEEP_CONNECTION;
        }
        // One message per call, because the library allows one write each time the socket is
        // writable. `askToWrite` then requests the next turn if more is queued.
        std::string frame = std::move(outgoing_.front());
        outgoing_.pop_front();
        auto* payload = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
        if (lws_write(open_, payload, frame.size() - LWS_PRE, LWS_WRITE_TEXT) < 0) {
            return fail("a message could not be sent");
        }
        askToWrite();
        return KEEP_CONNECTION;
    }

    void askToWrite() const {
        if (open_ && !outgoing_.empty()) {
            lws_callback_on_writable(open_);
        }
    }

    int fail(std::string reason) { return end(std::bind_front(listeners_.onFailure, std::move(reason))); }

    /// The library may report one end in several ways; only the first is passed on.
    int end(Callback report) {
        // From here on `askToWrite`, `onChunk` and `onWritable` no longer touch the connection,
        // which the library is about to free.
        open_ = nullptr;
        if (!std::exchange(hasEnded_, true) && !scope_.isEnded()) {
            scope_.post([this, report = std::move(report)] {
                // Polling stops before the listener hears of the end, so a finished connection is
                // not serviced any further.
                polling_.cancel();
                report();
            });
        }
        return END_CONNECTION;
    }

    WebSocketClient::Peer peer_;
    Listeners listeners_;
    std::deque<std::string> outgoing_;
    std::string incoming_;
    lws* open_ = nullptr;
    bool hasEnded_ = false;
    Handle polling_;
    Scope scope_;
    // Initialised last, when the members that the callbacks use are in place.
    lws_context* context_;
};

} // namespace

std::unique_ptr<WebSocket> LwsWebSocketClient::connect(const Peer& peer, WebSocket::Listeners listeners) {
    return std::make_unique<LwsWebSocket>(peer, std::move(listeners));
}

} // namespace rollgrave::host
