#include "social/sdk/StoreHelper.h"

#include "engine/runtime/Runtime.h"

#include <libwebsockets.h>

namespace rollgrave::test {

StoreHelper::StoreHelper(int port) {
    static constexpr auto DISPATCH = [](lws* connection, lws_callback_reasons reason, void*, void* data,
                                        size_t length) {
        auto* self = static_cast<StoreHelper*>(lws_context_user(lws_get_context(connection)));
        return self->serve(connection, reason, {static_cast<const char*>(data), data ? length : 0});
    };
    static const lws_protocols PROTOCOLS[] = {{.name = "store", .callback = DISPATCH}, {}};
    lws_set_log_level(0, nullptr);
    lws_context_creation_info options{};
    options.port = port;
    options.iface = "127.0.0.1";
    options.protocols = PROTOCOLS;
    options.options = LWS_SERVER_OPTION_DISABLE_IPV6;
    options.fd_limit_per_thread = 16;
    options.gid = options.uid = -1;
    options.user = this;
    context_ = lws_create_context(&options);
    if (!context_) {
        throw std::runtime_error("the store helper cannot listen");
    }
    port_ = lws_get_vhost_listen_port(lws_get_vhost_by_name(context_, "default"));
    scope_.setInterval(Runtime::TICK_SECONDS, [this] { lws_service(context_, -1); });
}

StoreHelper::~StoreHelper() {
    lws_context_destroy(context_);
}

void StoreHelper::send(const std::string& frame) {
    outgoing_.push_back(std::string(LWS_PRE, ' ') + frame);
    lws_callback_on_writable(client_);
}

int StoreHelper::serve(lws* connection, int reason, std::string_view data) {
    if (reason == LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION) {
        char header[64] = "";
        lws_hdr_copy(connection, header, sizeof header, WSI_TOKEN_ORIGIN);
        origin = header;
        client_ = connection;
    } else if (reason == LWS_CALLBACK_RECEIVE) {
        frames.emplace_back(data);
    } else if (reason == LWS_CALLBACK_SERVER_WRITEABLE && !outgoing_.empty()) {
        std::string& frame = outgoing_.front();
        lws_write(connection, reinterpret_cast<unsigned char*>(&frame[LWS_PRE]), frame.size() - LWS_PRE,
                  LWS_WRITE_TEXT);
        outgoing_.pop_front();
        lws_callback_on_writable(connection);
    }
    return 0;
}

} // namespace rollgrave::test
