/*
 * Keeps the adapter, the transport and a few flags in one SocialState and answers static calls
 * from it. Control starts in init, which has the builder create an adapter and then sets up a
 * transport around it. After that a Query goes to the provider and a SocialAction to the adapter,
 * while questions about the player are read from the adapter or its start-up parameters. Settings
 * for the transport are dropped while there is none, so callers have to wait for onComplete before
 * they make them.
 */
#include "social/Social.h"

#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"
#include "social/adapter/AdapterBuilder.h"
#include "social/transport/ServiceProvider.h"

namespace rollgrave::social {

namespace {

struct SocialState {
    EventDispatcher* root = nullptr;
    SocialOptions options;
    std::shared_ptr<IAdapter> adapter;
    std::shared_ptr<IServiceProvider> provider;
    std::string bannersServerUrl;
    std::string localNetwork = "local";
    Value wallParams;
    bool queriesLocked = false;
    bool nativeOpened = false;
    bool wasRelogin = false;
};

SocialState& state() {
    return runState<SocialState>();
}

// The getter comes as a member pointer, and a missing adapter yields a value-initialized result:
// "" for text, false for a flag. Decaying the result type turns the const Value& of flashVars into
// a copy, so no reference to a temporary is returned.
template <class Result>
std::decay_t<Result> askAdapter(Result (IAdapter::*getter)() const) {
    const IAdapter* adapter = state().adapter.get();
    return adapter ? (adapter->*getter)() : std::decay_t<Result>();
}

template <class... Arguments>
void tellProvider(void (IServiceProvider::*method)(Arguments...), Arguments... arguments) {
    if (IServiceProvider* provider = state().provider.get()) {
        (provider->*method)(std::move(arguments)...);
    }
}

Value startParameter(std::string_view name) {
    return state().adapter ? state().adapter->flashVars()[name] : Value();
}

void sendQuery(Query query, AnswerCallback onComplete, QueryErrorCallback onError) {
    // The local shared_ptr keeps the provider alive through the call, even if a callback run
    // inside it installs another with setProvider.
    if (const auto provider = Social::provider()) {
        provider->request(std::make_shared<Query>(std::move(query)), std::move(onComplete), std::move(onError));
    } else {
        Log::write("ServiceProvider isn't initialized");
    }
}

} // namespace

void Social::init(EventDispatcher& root, std::string domain, std::string mainEntryPoint, std::string secret,
                  Callback onComplete, Value flashVars, SocialOptions options) {
    // Stored before the builder is asked, as it may run onAdapter, and so onComplete, before
    // createAdapter returns.
    state().root = &root;
    state().options = options;
    // This may run after init has returned, and again for a later adapter, so it captures what it
    // needs by value. Each run with a domain builds a new transport, since the adapter is passed
    // to its constructor. With an empty domain, a provider set earlier stays in place.
    const auto onAdapter = [=](std::shared_ptr<IAdapter> adapter) {
        setAdapter(adapter);
        if (!domain.empty()) {
            setProvider(std::make_shared<ServiceProvider>(domain, mainEntryPoint, adapter, secret, options.idleTimeout,
                                                          options.badInternetTimeout));
            // Set before onComplete runs, so that queries sent from there already meet the
            // wrapper.
            provider()->setCallbackWrapper(options.callbackWrapper);
        }
        if (onComplete) {
            onComplete();
        }
    };
    adapterBuilder().createAdapter(root, onAdapter, std::move(flashVars));
}

void Social::request(Query query, AnswerCallback onComplete, QueryErrorCallback onError) {
    // A query sent here under the lock is dropped, not kept for unlockQueries.
    if (!state().queriesLocked) {
        sendQuery(std::move(query), std::move(onComplete), std::move(onError));
    }
}

void Social::request(std::string_view script, AnswerCallback onComplete, QueryErrorCallback onError) {
    sendQuery({Action::ofSubUrl(std::string(script))}, std::move(onComplete), std::move(onError));
}

void Social::request(SocialActionPtr action, ResultCallback onComplete, ErrorCallback onError) {
    if (const auto current = adapter()) {
        current->request(std::move(action), std::move(onComplete), std::move(onError));
    } else {
        Log::write("Adapter isn't initialized");
    }
}

EventDispatcher* Social::rootDisplayObject() {
    return state().root;
}

std::shared_ptr<IAdapter> Social::adapter() {
    return state().adapter;
}

std::shared_ptr<IServiceProvider> Social::provider() {
    return state().provider;
}

void Social::setAdapter(std::shared_ptr<IAdapter> adapter) {
    state().adapter = std::move(adapter);
}

void Social::setProvider(std::shared_ptr<IServiceProvider> provider) {
    state().provider = std::move(provider);
}

const SocialOptions& Social::getOptions() {
    return state().options;
}

AdapterBuilder& Social::adapterBuilder() {
    return AdapterBuilder::instance();
}

std::string Social::uid() {
    return askAdapter(&IAdapter::uid);
}

std::string Social::serverUid() {
    const std::string own = askAdapter(&IAdapter::serverUid);
    return own.empty() ? uid() : own;
}

std::string Social::authKey() {
    return askAdapter(&IAdapter::authKey);
}

bool Social::isLogged() {
    return askAdapter(&IAdapter::isLogged);
}

bool Social::appUser() {
    return askAdapter(&IAdapter::appUser);
}

std::string Social::locale() {
    return askAdapter(&IAdapter::locale);
}

void Social::setLocale(const std::string& locale) {
    if (state().adapter) {
        state().adapter->setLocale(locale);
    }
}

std::string Social::network() {
    // No adapter gives "" and not the local name, so with the default name "local" isLocalNetwork
    // is false until an adapter is set. An adapter whose parameters lack "sn" then gives "local".
    if (!state().adapter) {
        return {};
    }
    const std::string key = startParameter("sn").textOr();
    return key.empty() ? state().localNetwork : key;
}

bool Social::isLocalNetwork() {
    return network() == state().localNetwork;
}

void Social::setLocalNetwork(std::string name) {
    state().localNetwork = std::move(name);
}

Value Social::flashVars() {
    return askAdapter(&IAdapter::flashVars);
}

std::string Social::flashVarsReferrer() {
    return askAdapter(&IAdapter::flashVarsReferrer);
}

std::string Social::communityURL() {
    return askAdapter(&IAdapter::communityURL);
}

std::string Social::applicationUrl() {
    return startParameter("applink").textOr();
}

std::string Social::bannersServerUrl() {
    return startParameter("bannersurl").textOr(state().bannersServerUrl);
}

void Social::setBannersServerUrl(std::string address) {
    state().bannersServerUrl = std::move(address);
}

Value Social::wallParams() {
    // Parameters from setWallParams replace the adapter's as a whole; nothing is merged. Setting a
    // none Value brings the adapter's back.
    return state().wallParams.isNone() ? askAdapter(&IAdapter::wallParams) : state().wallParams;
}

void Social::setWallParams(Value parameters) {
    state().wallParams = std::move(parameters);
}

Value Social::requestParams() {
    const std::string text = startParameter("rq_params").textOr();
    if (!isFacebook() || text.empty()) {
        return nullptr;
    }
    Value groups = Value::object();
    // A record reads "r_id,uid,group". From "11,7,gift#12,8,gift#13,9" the first two land in the
    // list "gift" as {uid 7, r_id 11} and {uid 8, r_id 12}; the third has two fields and is
    // skipped. If no record qualifies, the result is an empty object, not null.
    for (const std::string& record : split(text, "#")) {
        const std::vector<std::string> fields = split(record, ",");
        if (fields.size() >= 3) {
            groups.edit(fields[2]).push(Value::object({{"uid", fields[1]}, {"r_id", fields[0]}}));
        }
    }
    return groups;
}

std::string Social::domain() {
    return state().provider ? state().provider->domain() : "";
}

void Social::setDomain(std::string domain) {
    tellProvider(&IServiceProvider::setDomain, std::move(domain));
}

void Social::setVersion(std::string version) {
    tellProvider(&IServiceProvider::setVersion, std::move(version));
}

void Social::setDefaultErrorListener(QueryErrorCallback listener) {
    tellProvider(&IServiceProvider::setDefaultErrorListener, std::move(listener));
}

void Social::setAdditionalArguments(AdditionalArguments arguments) {
    tellProvider(&IServiceProvider::setAdditionalArguments, std::move(arguments));
}

void Social::clearQueriesQueue() {
    tellProvider(&IServiceProvider::clearQueue);
}

void Social::lockQueries() {
    // A plain flag, not a counter: one unlockQueries ends any number of locks.
    state().queriesLocked = true;
}

void Social::unlockQueries() {
    state().queriesLocked = false;
}

void Social::onRelogin() {
    state().wasRelogin = true;
}

bool Social::wasRelogin() {
    return state().wasRelogin;
}

bool Social::nativeOpened() {
    return state().nativeOpened;
}

void Social::setNativeOpened(bool opened) {
    state().nativeOpened = opened;
}

} // namespace rollgrave::social
