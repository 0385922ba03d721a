/*
 * Routes a command to the first handler that accepts it and supplies the parts that networks
 * share. The constructor registers the common commands, launch offers the page its callbacks and
 * then calls start, and request wraps the action with its two callbacks for the handler. Answers
 * come back through that wrapper, though some handlers give none. The start-up parameters in
 * flashVars_ are shared state, which setLocale and setOpenGraphUrl change in place.
 */
#include "social/adapter/AbstractAdapter.h"

#include "core/log/GlobalSettings.h"
#include "core/log/Log.h"
#include "engine/base/Encoding.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"
#include "social/Social.h"
#include "social/adapter/PageBridge.h"
#include "social/adapter/actions/MobileActions.h"
#include "social/adapter/actions/PortalActions.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr int SCREENSHOT_QUALITY = 80;

void askPage(const std::string& function, const SocialActionWrapper& wrapper) {
    if (auto* page = port<PageBridge>()) {
        // Success means that the page was asked; what the page makes of the call is not reported.
        page->call(function);
        wrapper.onComplete(Value::object({{"result", true}}));
    } else {
        wrapper.onError(SocialError(SocialError::UNKNOWN_ERROR));
    }
}

} // namespace

AbstractAdapter::AbstractAdapter(EventDispatcher& root, std::string name, Value startParameters)
    : flashVars_(startParameters.isNone() ? pageParameters() : std::move(startParameters)), root_(root),
      name_(std::move(name)) {
    // Pointers to virtual methods bound here still reach a derived override, because the lookup
    // happens when the handler is called. As request takes the first match, a derived class that
    // registers one of these commands again is not asked; it has to override the hook.
    addActionsHandlers({
        handlerOf<UserInfo>(&AbstractAdapter::userInfo),
        handlerOf<FriendsInfo>(&AbstractAdapter::friendsInfo),
        handlerOf<AppFriendsInfo>(&AbstractAdapter::appFriendsInfo),
        handlerOf<WallPost>(&AbstractAdapter::wallPost),
        handlerOf<Invite>(&AbstractAdapter::invite),
        handlerOf<Users>(&AbstractAdapter::users),
        handlerOf<Relogin>(&AbstractAdapter::relogin),
        handlerOf<ReloadPage>(&AbstractAdapter::reloadPage),
        handlerOf<CheckCommunity>(&AbstractAdapter::checkCommunityMember),
        handlerOf<ContactSupport>(&AbstractAdapter::contactSupport),
    });
}

void AbstractAdapter::launch(ReadyCallback onReady) {
    addPageCallbacks();
    // The callback may be copied on its way through start, so the copies share one holder.
    // Emptying it before the call makes a second report, even one from inside onReady, do nothing.
    start([waiting = std::make_shared<ReadyCallback>(std::move(onReady))](bool ready) {
        if (const ReadyCallback report = std::exchange(*waiting, nullptr)) {
            report(ready);
        }
    });
}

void AbstractAdapter::addPageCallbacks() {
    auto* page = port<PageBridge>();
    if (!page) {
        return;
    }
    page->addCallback("onGetLogString", [](const Value&) { return core::GlobalSettings::get().log; });
    // The page may keep this callback longer than the adapter lives, so the lifetime is tested
    // before a member is touched.
    page->addCallback("getName", [this, alive = scope_.lifetime()](const Value&) {
        return !alive.expired() && userProfile_ ? userProfile_->fname() + " " + userProfile_->sname() : "";
    });
    page->addCallback("getScreenshot",
                      [page](const Value&) { return encodeBase64(page->screenshot(SCREENSHOT_QUALITY)); });
}

void AbstractAdapter::addActionsHandlers(std::vector<SocialActionHandler> handlers) {
    std::ranges::move(handlers, std::back_inserter(handlers_));
}

void AbstractAdapter::request(SocialActionPtr action, ResultCallback onComplete, ErrorCallback onError) {
    const auto entry =
        std::ranges::find_if(handlers_, [&](const auto& candidate) { return candidate.accepts(*action); });
    // A command without a handler ends here, and neither callback runs.
    if (entry == handlers_.end()) {
        return;
    }
    if (!onError) {
        onError = [](const SocialError& error) { Log::write("Error: " + error.toString()); };
    }
    // The sender may drop this adapter as soon as it has its answer.
    const auto keepAlive = weak_from_this().lock();
    entry->handler(SocialActionWrapper(std::move(action), std::move(onComplete), std::move(onError)));
}

std::string AbstractAdapter::userEmail() const {
    return userProfile_ ? userProfile_->email().value_or("") : "";
}

void AbstractAdapter::setOpenGraphUrl(const std::string& url) {
    if (!flashVars_.isNone()) {
        core::logI("change ogurl " + url);
        flashVars_.set("ogurl", url);
    }
}

void AbstractAdapter::relogin(const SocialActionWrapper&) {
    Social::onRelogin();
}

void AbstractAdapter::reloadPage(const SocialActionWrapper& wrapper) {
    askPage("reloadPage()", wrapper);
}

void AbstractAdapter::contactSupport(const SocialActionWrapper& wrapper) {
    askPage("contactSupport()", wrapper);
}

void AbstractAdapter::checkCommunityMember(const SocialActionWrapper& wrapper) {
    // Tested here as well, since askPage would answer with an error when there is no page.
    if (port<PageBridge>()) {
        askPage("isMember", wrapper);
    }
}

std::vector<Profile> AbstractAdapter::arrayOf(const Value& records) const {
    std::vector<Profile> profiles;
    for (const auto& [key, record] : records) {
        // The try stands inside the loop so that a bad record costs just itself: of three records
        // with a faulty second, two profiles remain, and positions no longer match the input.
        try {
            profiles.push_back(profileOf(record));
        } catch (const std::exception& error) {
            Log::write(error.what());
        }
    }
    return profiles;
}

void AbstractAdapter::logNotImplemented(const SocialActionWrapper& wrapper) const {
    Log::write(toString() + " has no implementation for " + wrapper.action().toString());
}

} // namespace rollgrave::social
