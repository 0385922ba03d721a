#pragma once

#include "engine/runtime/Scope.h"
#include "social/adapter/IAdapter.h"
#include "social/adapter/SocialActionWrapper.h"

namespace rollgrave::social {

/// The base of every adapter: dispatches commands by class, and reads the player from the start-up parameters.
///
/// The commands that all networks share are bound to the virtual hooks below, and come first in the dispatch list: an
/// adapter overrides those, and registers only its further commands. Make one with `std::make_shared`, then `launch`
/// it.
class AbstractAdapter : public IAdapter, public std::enable_shared_from_this<AbstractAdapter> {
public:
    /// Takes true when the adapter can serve commands, false when it never will.
    using ReadyCallback = std::function<void(bool ready)>;

    /// Offers the page its callbacks and starts the adapter. `onReady` runs at most once, maybe inside this call.
    void launch(ReadyCallback onReady);

    void request(SocialActionPtr action, ResultCallback onComplete = {}, ErrorCallback onError = {}) override;
    bool isLogged() const override { return true; }
    std::optional<std::string> isLocalConnected() const override { return std::nullopt; }
    void changeAdapter(const std::string& /*sn*/, Callback /*onComplete*/) override {}
    std::string uid() const override { return parameter("uid"); }
    std::string authKey() const override { return parameter("auth_key"); }
    std::string serverUid() const override { return parameter("multi_uid"); }
    std::string serverAuthKey() const override { return parameter("multi_auth_key"); }
    bool appUser() const override { return flashVars_["app_user"].truthy(); }
    const Value& flashVars() const override { return flashVars_; }
    std::string flashVarsReferrer() const override { return {}; }
    std::string locale() const override { return parameter("locale"); }
    void setLocale(const std::string& locale) override { flashVars_.set("locale", locale); }
    std::string communityURL() const override { return parameter("commun"); }
    Value wallParams() const override { return Value::object(); }
    std::string userEmail() const override;
    bool isBlockedUser(const std::string& /*fid*/) const override { return false; }
    std::string getName() const override { return name_; }
    void setOpenGraphUrl(const std::string& url) override;
    std::string innerSN() const override { return {}; }

    std::string toString() const { return "[IAdapter] " + name_; }

protected:
    /// Without start-up parameters the adapter takes those of the hosting page.
    AbstractAdapter(EventDispatcher& root, std::string name, Value startParameters = {});

    /// Whatever has to happen before the first command. The base is ready at once.
    virtual void start(ReadyCallback onReady) { onReady(true); }

    void addActionsHandlers(std::vector<SocialActionHandler> handlers);
    /// An entry for the list: `handlerOf<Payment>(&PortalAdapter::payment)`.
    template <class Command, class Adapter>
    SocialActionHandler handlerOf(void (Adapter::*method)(const SocialActionWrapper&)) {
        return SocialActionHandler::of<Command>(std::bind_front(method, static_cast<Adapter*>(this)));
    }

    // These only log that they are not implemented, and never answer.
    virtual void userInfo(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }
    virtual void users(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }
    virtual void friendsInfo(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }
    virtual void appFriendsInfo(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }
    virtual void wallPost(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }
    virtual void invite(const SocialActionWrapper& wrapper) { logNotImplemented(wrapper); }

    /// Notes the relogin in `Social`; never answers.
    virtual void relogin(const SocialActionWrapper& wrapper);
    /// These two ask the page, and fail without one.
    virtual void reloadPage(const SocialActionWrapper& wrapper);
    virtual void contactSupport(const SocialActionWrapper& wrapper);
    /// Asks the page, and never answers without one.
    virtual void checkCommunityMember(const SocialActionWrapper& wrapper);
    virtual void checkMember(const SocialActionWrapper& wrapper) { wrapper.onComplete(true); }

    /// The profile of one of the network's user records. May throw for a record that it cannot use.
    virtual Profile profileOf(const Value& /*record*/) const { return {}; }
    /// The profiles of all members of a list or object, less those for which `profileOf` throws.
    std::vector<Profile> arrayOf(const Value& records) const;

    /// A start-up parameter as text; "" when it is absent.
    std::string parameter(std::string_view name) const { return flashVars_[name].textOr(); }
    EventDispatcher& root() const { return root_; }
    /// Owns the adapter's timers and guards its callbacks.
    Scope& scope() { return scope_; }

    Value flashVars_;
    std::optional<Profile> userProfile_;

private:
    void addPageCallbacks();
    void logNotImplemented(const SocialActionWrapper& wrapper) const;

    EventDispatcher& root_;
    std::string name_;
    std::vector<SocialActionHandler> handlers_;
    Scope scope_;
};

} // namespace rollgrave::social
