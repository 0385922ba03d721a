#include "social/adapters/web/kit/PortalAdapter.h"

#include "core/log/Redactor.h"
#include "engine/base/Encoding.h"
#include "engine/runtime/Runtime.h"
#include "social/Utils.h"
#include "social/adapter/PageBridge.h"

namespace rollgrave::social {

PortalAdapter::PortalAdapter(EventDispatcher& root, const Portal& portal, Value startParameters)
    : AbstractAdapter(root, std::string(portal.name), std::move(startParameters)), portal_(portal),
      pendingCalls_(portal.answers.value_or(AnswerRule::Any)) {
    for (const auto& [name, value] : flashVars_) {
        if (core::isSecretName(name)) {
            hideFromLogs(value.textOr());
        }
    }
    if (portal.answers) {
        onPage("apiCallback", [this](const Value& arguments) { pendingCalls_.answer(arguments[0], arguments[1]); });
    }
}

std::string PortalAdapter::flashVarsReferrer() const {
    return portal_.referrer.empty() ? "" : parameter(portal_.referrer);
}

std::string PortalAdapter::communityURL() const {
    const std::string community = parameter("commun");
    return portal_.community && !community.empty() ? portal_.community.toPath(community) : community;
}

bool PortalAdapter::hasPage() {
    return port<PageBridge>() != nullptr;
}

void PortalAdapter::requirePage() const {
    if (!hasPage()) {
        throw std::runtime_error(toString() + " runs only inside its web page");
    }
}

bool PortalAdapter::hasPageFor(const SocialActionWrapper& wrapper) {
    if (!hasPage()) {
        wrapper.onError(SocialError(SocialError::UNKNOWN_ERROR));
    }
    return hasPage();
}

void PortalAdapter::callPageWith(const std::string& function, const Value& arguments) {
    if (auto* page = port<PageBridge>()) {
        page->call(function, arguments);
    }
}

void PortalAdapter::onPage(const std::string& name, std::function<void(const Value&)> callback) {
    if (auto* page = port<PageBridge>()) {
        page->addCallback(name, [guarded = scope().guard(std::move(callback))](const Value& arguments) {
            guarded(arguments);
            return Value();
        });
    }
}

void PortalAdapter::answerFlagOn(const std::string& name, WaitingSlot& slot) {
    onPage(name, [&slot](const Value& arguments) { slot.complete(arguments[0].truthy()); });
}

void PortalAdapter::answerValueOn(const std::string& name, WaitingSlot& slot) {
    onPage(name, [&slot](const Value& arguments) { slot.complete(arguments[0]); });
}

void PortalAdapter::callNumbered(const std::string& function, Value arguments, const SocialActionWrapper& wrapper,
                                 AnswerHandler handler) {
    arguments.push(pendingCalls_.add(wrapper, std::move(handler)));
    callPageWith(function, arguments);
}

void PortalAdapter::api(std::string_view method, Value parameters, const SocialActionWrapper& wrapper,
                        AnswerHandler handler) {
    callNumbered("api", Value::array({method, std::move(parameters)}), wrapper, std::move(handler));
}

Profile PortalAdapter::readProfile(const Value& record) const {
    Profile::Fields fields = portal_.profile.read(record);
    completeProfile(fields, record);
    return Profile(std::move(fields));
}

Profile PortalAdapter::profileOf(const Value& record) const {
    Profile profile = readProfile(record);
    requireOfAnswer(!profile.uid().empty());
    return profile;
}

std::vector<Profile> PortalAdapter::profilesIn(const Value& records) const {
    requireOfAnswer(records.isContainer() && !records.has("error"));
    return arrayOf(records);
}

Profile PortalAdapter::profileInParameters() const {
    return readProfile(flashVars_);
}

void PortalAdapter::useDefaultPhotos(std::string& small, std::string& medium, std::string& large) const {
    if (!parameter("default_photo_50").empty()) {
        small = webAddressIn(flashVars_["default_photo_50"]);
        medium = webAddressIn(flashVars_["default_photo_100"]);
        large = webAddressIn(flashVars_["default_photo_200"]);
    }
}

AnswerHandler PortalAdapter::asPlayer(std::string path) {
    return [this, path = std::move(path)](const Value& answer) {
        return userProfile_ = profileOf(memberAt(answer, path));
    };
}

AnswerHandler PortalAdapter::asUsers(std::string path) const {
    return [this, path = std::move(path)](const Value& answer) { return profilesIn(memberAt(answer, path)); };
}

AnswerHandler PortalAdapter::asPage(bool hasNextPage, std::string path) const {
    return [this, hasNextPage, path = std::move(path)](const Value& answer) {
        return Profiles{profilesIn(memberAt(answer, path)), hasNextPage};
    };
}

std::string PortalAdapter::uidAskedBy(const SocialActionWrapper& wrapper) const {
    const std::string& named = wrapper.action<UserInfo>().uid;
    return named.empty() ? uid() : named;
}

Value PortalAdapter::prefixedWallParams() const {
    constexpr std::string_view PREFIX = "wp";
    Value parameters = Value::object();
    for (const auto& [name, value] : flashVars_) {
        if (name.starts_with(PREFIX)) {
            parameters.set(name.substr(PREFIX.size()), value);
        }
    }
    return parameters;
}

Value PortalAdapter::orderOf(const Payment& payment) {
    return Value::object(
        {{"amt", payment.amt}, {"pid", payment.pid}, {"desc", payment.pdesc}, {"name", payment.pname}});
}

void PortalAdapter::openPurchase(const std::string& function, const SocialActionWrapper& wrapper, WaitingSlot& slot) {
    const auto& purchase = wrapper.action<PurchaseAction>();
    slot.hold(wrapper);
    callPage(function, {purchase.pid, purchase.amt, purchase.pname});
}

void hideFromLogs(const std::string& secret) {
    for (const std::string& spelling : {secret, percentEncode(secret), Utils::escape(secret)}) {
        core::rememberSecret(spelling);
    }
}

} // namespace rollgrave::social
