#pragma once

#include "social/adapters/stores/DesktopStoreAdapter.h"

namespace rollgrave::social {

/// The port to the Steam client. Absent by default.
class SteamClient {
public:
    virtual ~SteamClient() = default;

    /// Whether the client's interface can be used.
    virtual bool init() = 0;
};

/// The adapter of the Steam build: ready only once the Steam client has started. It sells nothing, so every store
/// command fails.
class SteamAdapter final : public DesktopStoreAdapter {
public:
    SteamAdapter(EventDispatcher& root, Value startParameters);

private:
    void start(ReadyCallback onReady) override;
    void viralGraph(const SocialActionWrapper& wrapper) override { postToFeed(wrapper); }
    void buy(const SocialActionWrapper& wrapper, const std::string&, const std::string&) override { refuse(wrapper); }
    void wndsProductInfo(const SocialActionWrapper& wrapper) override { refuse(wrapper); }
    void wndsConsume(const SocialActionWrapper& wrapper) override { refuse(wrapper); }
    static void refuse(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
