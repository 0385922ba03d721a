#pragma once

#include "engine/base/Random.h"
#include "host/sandbox/server/ServerCall.h"

namespace rollgrave::host {

/// The least that the game expects of its remote server: accounts, signed actions and data updates.
///
/// It stores nothing. Every key is derived from its id and the signing constant, so that an account stays valid from
/// run to run. It needs no runtime, and can therefore also answer on the thread of a real HTTP server.
class SandboxGameServer {
public:
    struct Options {
        std::string secret;        ///< The signing constant.
        bool marksTesters = false; ///< The answer to "online" makes the player a tester.
        bool asksConsent = true;   ///< The data update asks for the consent window.
        std::uint64_t seed = 1;    ///< Decides the ids of new accounts.
    };

    /// A network on which every address leads to a new server of this kind.
    static std::shared_ptr<HttpClient> inProcess(Options options);

    explicit SandboxGameServer(Options options) : options_(std::move(options)), random_(options_.seed) {}

    Options& options() { return options_; }
    /// Offers a data file to the devices that have an older version. Of "levels.amf", give the changed levels only.
    void publish(std::string_view fileName, int version, Value content);

    /// A refusal is an answer with "error"; only an unknown script is an HTTP error.
    HttpResponse handle(const HttpRequest& request);

private:
    std::optional<Value> runScript(const ServerCall& call);
    Value runAction(const ServerCall& call) const;
    Value registerGuest(const ServerCall& call);
    Value loginDevice(const ServerCall& call) const;
    Value linkDevice(const ServerCall& call) const;
    Value linkGuest(const ServerCall& call) const;
    Value online(const ServerCall& call) const;
    Value dataUpdate(const ServerCall& call) const;

    bool isSigned(const ServerCall& call) const;
    bool isIdentified(const ServerCall& call) const;
    std::string keyOf(std::string_view kind, std::string_view id) const;
    Value identityOf(std::string_view login) const;

    Options options_;
    Random random_;
    Value published_; ///< File name to {"version", "content"}.
};

} // namespace rollgrave::host
