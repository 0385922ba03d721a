#pragma once

#include "core/data/DataLoader.h"
#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "social/Profile.h"

namespace rollgrave::app {

/// The phone's loading chain: the servers, the resources with the data update beside them, the tables, the player.
///
/// A step that fails ends the chain; the loading screen is told, and no event is dispatched.
class DataLoaderMobile final : public core::DataLoader {
public:
    void start() override;

    /// Settles when the friends have loaded, or failed to.
    static Promise loadFriends();

private:
    void runStep(std::size_t index);
    void fail(std::string_view step);
    /// Sends a query, and fulfils the promise if `accept` takes the answer.
    Promise ask(void (*query)(std::function<void(const Value&)>), std::function<bool(const Value&)> accept);

    Promise loadSocial();
    Promise getBackendServer();
    Promise loadSocialProfile();
    void requestProfile(const Deferred& loaded);
    Promise loadResources();
    Promise getAllData();
    Promise getLang();
    Promise getLevels();
    Promise getUserFromServer();
    bool acceptUser(const Value& answer);
    Promise onCompleteLoad();

    std::optional<social::Profile> profile_;
    Promise dataUpdate_ = Promise::resolved();
    bool resourcesLoaded_ = false;
    Scope scope_;
};

} // namespace rollgrave::app
