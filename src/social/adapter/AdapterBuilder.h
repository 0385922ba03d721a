#pragma once

#include "social/adapters/local/LocalAdapter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::social {

/// Makes the adapter for the network key of the start-up parameters, or the developer's stand-in. It knows the
/// phone's own network; a host adds the others that it can reach with `addNetwork`. The run has one, which holds the
/// recipes of that run alone.
class AdapterBuilder {
public:
    using AdapterCallback = std::function<void(std::shared_ptr<IAdapter>)>;
    /// Makes an adapter from the start-up parameters, and hands it to `onComplete` when it is ready.
    using Recipe = std::function<void(EventDispatcher& root, const Value& parameters, AdapterCallback onComplete)>;

    AdapterBuilder();

    static AdapterBuilder& instance();
    /// Whether the game runs on a phone.
    static bool IsMobile();
    /// Whether `key` names a network that the run's builder makes an adapter for.
    static bool knows(std::string_view key) { return instance().hasRecipe(key); }
    /// Lets `key` make its adapter by `recipe` for the rest of the run; see `addRecipe`.
    static void addNetwork(std::string_view key, Recipe recipe) { instance().addRecipe(key, std::move(recipe)); }

    bool hasRecipe(std::string_view key) const { return recipes_.contains(key); }
    /// Lets `key` make its adapter by `recipe`, whatever the key's network. A key that is known already keeps its
    /// recipe, so that a host may add its networks more than once.
    void addRecipe(std::string_view key, Recipe recipe) { recipes_.emplace(std::string(key), std::move(recipe)); }

    /// Without `flashVars` the hosting page's count. `onComplete` gets the adapter when it is ready, maybe inside this
    /// call; never when the key is unknown or the adapter cannot start.
    void createAdapter(EventDispatcher& root, AdapterCallback onComplete, Value flashVars = {});
    /// Launches an adapter and keeps it for the rest of the run; `onComplete` is called as above.
    void launch(std::shared_ptr<AbstractAdapter> adapter, AdapterCallback onComplete);

    /// Adds made-up friends to the developer's network. A friend without a photo of their own gets the first.
    void localFriendsOf(const std::vector<int>& ids, const std::vector<std::string>& photos,
                        const std::vector<std::string>& photosBig = {});
    /// The same for friends who play, who are on both lists.
    void localAppFriendsOf(const std::vector<int>& ids, const std::vector<std::string>& photos,
                           const std::vector<std::string>& photosBig = {});

    bool localAdapter = false; ///< Chooses the `LocalAdapter`, whatever the key.
    LocalNetwork local;
    std::string mmSecret;

private:
    void adoptLocalPlayer(const Value& flashVars);

    std::map<std::string, Recipe, std::less<>> recipes_;
    std::vector<std::shared_ptr<AbstractAdapter>> launched_;
};

} // namespace rollgrave::social
