#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "social/Networks.h"
#include "social/adapter/IAdapter.h"
#include "social/transport/IServiceProvider.h"

namespace rollgrave::social {

class AdapterBuilder;

/// The one entry to the game server and the social network: queries go to the transport, commands to the adapter.
class Social : public Networks {
public:
    /// Dispatched on the root object when the player logs in to a network or out of it.
    static constexpr std::string_view LOGGED_EVENT = "logged_event";

    Social() = delete;

    /// Builds the adapter for the network key "sn" of `flashVars` (without them, of the hosting page) and, unless
    /// `domain` is empty, a signed transport. `onComplete` runs when both stand, which may be inside this call; again
    /// whenever the player changes adapter; and never for an unknown key. `root` must outlive the run's last turn.
    static void init(EventDispatcher& root, std::string domain, std::string mainEntryPoint, std::string secret,
                     Callback onComplete, Value flashVars = {}, SocialOptions options = {});

    /// Without a transport, or while queries are locked, neither callback is ever called.
    static void request(Query query, AnswerCallback onComplete = {}, QueryErrorCallback onError = {});
    /// An unsigned query without arguments for the script at that path.
    static void request(std::string_view script, AnswerCallback onComplete = {}, QueryErrorCallback onError = {});
    /// A command may be answered never, once or several times.
    static void request(SocialActionPtr action, ResultCallback onComplete = {}, ErrorCallback onError = {});
    template <std::derived_from<SocialAction> Command>
    static void request(Command action, ResultCallback onComplete = {}, ErrorCallback onError = {}) {
        request(std::make_shared<Command>(std::move(action)), std::move(onComplete), std::move(onError));
    }

    /// These three are null until `init` has made or kept them.
    static EventDispatcher* rootDisplayObject();
    static std::shared_ptr<IAdapter> adapter();
    static std::shared_ptr<IServiceProvider> provider();
    static void setAdapter(std::shared_ptr<IAdapter> adapter);
    static void setProvider(std::shared_ptr<IServiceProvider> provider);
    static const SocialOptions& getOptions();
    static AdapterBuilder& adapterBuilder();

    // Who the player is. Without an adapter every one of these is empty or false.
    static std::string uid();
    /// The game server's id of the player, else `uid`.
    static std::string serverUid();
    static std::string authKey();
    static bool isLogged();
    static bool appUser();
    static std::string locale();
    static void setLocale(const std::string& locale);

    // Where the game runs.
    /// The network key; the local network's name when the start-up parameters have none; "" without an adapter.
    static std::string network();
    static void setLocalNetwork(std::string name);
    static Value flashVars();
    static std::string flashVarsReferrer();
    static std::string communityURL();
    static std::string applicationUrl();
    static std::string bannersServerUrl();
    static void setBannersServerUrl(std::string address);
    static Value wallParams();
    static void setWallParams(Value parameters);
    /// The Facebook requests that the player came with: group name to a list of {"uid", "r_id"}. Else null.
    static Value requestParams();

    // Forwarded to the transport, and lost while there is none.
    static std::string domain();
    static void setDomain(std::string domain);
    static void setVersion(std::string version);
    static void setDefaultErrorListener(QueryErrorCallback listener);
    static void setAdditionalArguments(AdditionalArguments arguments);
    static void clearQueriesQueue();

    static void lockQueries();
    static void unlockQueries();
    static void onRelogin();
    static bool wasRelogin();
    /// Set while a network's native dialog is open.
    static bool nativeOpened();
    static void setNativeOpened(bool opened);

    // What the network can do.
    static bool isFacebook();
    static bool isMultiRequestEnabled();
    static bool hasBankCallback();
    static bool canGetWallParams();
    static bool canAddToMenu();
    static bool canInviteFriends();
    static bool canPostToFriends();
    static bool haveFriends();
    static bool hasSocialAvatar();
    static bool loadSocialData();
    static bool hasVirals();
    static bool needFraction();
    static int maxCountFriendsFromNetwork();
    static bool isFacebookApi();
    static bool isAndoidApi();
    static bool isVKApi();

private:
    static bool isLocalNetwork();
};

} // namespace rollgrave::social
