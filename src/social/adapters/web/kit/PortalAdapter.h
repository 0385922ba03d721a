#pragma once

#include "social/adapter/AbstractAdapter.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/common/ProfileFormat.h"
#include "social/adapters/web/kit/PendingCalls.h"
#include "social/adapters/web/kit/WaitingSlot.h"

namespace rollgrave::social {

/// What sets a portal apart without needing code.
struct Portal {
    std::string_view name;
    std::optional<AnswerRule> answers; ///< Of "apiCallback"; none where the page has no numbered calls.
    ProfileFormat profile;

    // Names of start-up parameters.
    std::string_view uid = "uid";
    std::string_view appUser;  ///< Is "1" for a player who has installed the game; empty where all have.
    std::string_view referrer; ///< Empty where there is none.

    SiteLink community; ///< Takes the parameter "commun"; without a link, that is the address itself.
};

/// The base of the adapters of web portals: reaches the hosting page, and turns user records into profiles.
/// Without a page nothing is called, and what waits for the page waits for ever.
class PortalAdapter : public AbstractAdapter {
public:
    std::string uid() const override { return parameter(portal_.uid); }
    bool appUser() const override { return portal_.appUser.empty() || parameter(portal_.appUser) == "1"; }
    std::string flashVarsReferrer() const override;
    std::string communityURL() const override;

protected:
    PortalAdapter(EventDispatcher& root, const Portal& portal, Value startParameters);

    static bool hasPage();
    /// Throws for an adapter that is of no use without its page.
    void requirePage() const;
    /// Without a page, fails the command and gives false.
    static bool hasPageFor(const SocialActionWrapper& wrapper);
    static void callPage(const std::string& function, std::initializer_list<Value> arguments = {}) {
        callPageWith(function, Value::array(arguments));
    }
    static void callPageWith(const std::string& function, const Value& arguments);
    /// Lets the page call `name` while the adapter lives. The callback takes the arguments as an array.
    void onPage(const std::string& name, std::function<void(const Value& arguments)> callback);
    /// Has that page callback complete the waiting command with a flag: its first argument.
    void answerFlagOn(const std::string& name, WaitingSlot& slot);
    /// The same with the argument as it came.
    void answerValueOn(const std::string& name, WaitingSlot& slot);

    /// Calls the page function with the arguments and a number, under which "apiCallback" answers.
    void callNumbered(const std::string& function, Value arguments, const SocialActionWrapper& wrapper,
                      AnswerHandler handler = {});
    /// The numbered call of a method of the portal's API.
    void api(std::string_view method, Value parameters, const SocialActionWrapper& wrapper, AnswerHandler handler = {});
    PendingCalls& pendingCalls() { return pendingCalls_; }

    /// Throws `MalformedAnswer` for a record without an id.
    Profile profileOf(const Value& record) const final;
    /// Adds what the portal's `ProfileFormat` cannot say.
    virtual void completeProfile(Profile::Fields& /*fields*/, const Value& /*record*/) const {}
    /// Throws `MalformedAnswer` for what is no collection of records.
    std::vector<Profile> profilesIn(const Value& records) const;
    /// The player, on a portal whose start-up parameters are their record.
    Profile profileInParameters() const;
    /// For the portals whose stand-in for a missing photo is not to be shown; the page may name better ones.
    void useDefaultPhotos(std::string& small, std::string& medium, std::string& large) const;

    // Handlers for an answer that has, at `path`, the player's record, or the records of users or of a page of them.
    AnswerHandler asPlayer(std::string path = {});
    AnswerHandler asUsers(std::string path = {}) const;
    AnswerHandler asPage(bool hasNextPage = false, std::string path = {}) const;

    /// The user whom a `UserInfo` names, else the player.
    std::string uidAskedBy(const SocialActionWrapper& wrapper) const;
    /// The start-up parameters that begin with "wp", without those letters.
    Value prefixedWallParams() const;
    /// What many portals take for a payment: {"amt", "pid", "desc", "name"}.
    static Value orderOf(const Payment& payment);
    /// Calls "payment" or "subscription" with product, amount and name, and lets the command wait.
    static void openPurchase(const std::string& function, const SocialActionWrapper& wrapper, WaitingSlot& slot);

private:
    Profile readProfile(const Value& record) const;

    Portal portal_;
    PendingCalls pendingCalls_;
};

/// Has every log hide the value, also as it is spelt in an address.
void hideFromLogs(const std::string& secret);

} // namespace rollgrave::social
