/*
 * Sets up the game's model against a server without loading the whole game. `connect` installs a
 * provider over a held transport; `start` calls it, fills in the services, asks for "info" and
 * builds the user from the answer. `win`, `buy` and `give` go through `call`, which sends a query
 * by way of the installed provider and returns the decoded answer, so a provider must be in place
 * first.
 */
#include "support/ServerRig.h"

#include "core/Game.h"
#include "core/data/FileLoader.h"
#include "core/settings/Settings.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/ports/Store.h"
#include "model/protocol/AMF.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

// Knows every product whose id begins with the prefix, and describes each with a default
// `StoreProduct`.
class PrefixStore final : public model::Store {
public:
    std::string bankPrefix() const override { return std::string(ServerRig::PRODUCT_PREFIX); }
    std::optional<model::StoreProduct> getProduct(const std::string& id) override {
        return id.starts_with(bankPrefix()) ? std::optional(model::StoreProduct()) : std::nullopt;
    }
};

} // namespace

ScriptedLogin::ScriptedLogin() : AbstractAdapter(runtime(), "scripted", Value::object()) {}

void ScriptedLogin::request(social::SocialActionPtr action, social::ResultCallback onComplete,
                            social::ErrorCallback onError) {
    commands.push_back(action->name());
    // Each queued outcome serves one request, and an empty queue means success: with only `Fails`
    // queued, the first request fails and the second succeeds.
    const Outcome outcome = outcomes.empty() ? Outcome::Succeeds : outcomes.front();
    if (!outcomes.empty()) {
        outcomes.pop_front();
    }
    switch (outcome) {
    case Outcome::Succeeds: return onComplete(social::Profile());
    case Outcome::Fails: return onError(social::SocialError::UnknownError(Value::object()));
    case Outcome::Throws: throw std::runtime_error("the adapter broke");
    }
}

ServerRig::ServerRig() : design(core::FileLoader::getInstance().loadFile("data.amf")) {
    runtime().storage().setFlushing(false);
}

int ServerRig::lastLevel() const {
    // The first area that is not enabled decides. If its `slevel` is 41, `start` sets up levels 1
    // to 41; if all areas are enabled, the result is 2.
    for (const auto& [id, area] : design["areas"]) {
        if (!area["enabled"].truthy()) {
            return area["slevel"].toInt();
        }
    }
    return 2;
}

void ServerRig::connect() {
    runtime().storage().setFlushing(false);
    remote = std::make_shared<HeldTransport>();
    social::Social::setAdapter(login);
    social::Social::setProvider(std::make_shared<server::MobileServiceProvider>(remote));
}

Value ServerRig::start() {
    connect();
    providePort<model::Store>(std::make_shared<PrefixStore>());
    core::Settings::init(design["sett"]);
    core::GameServices& services = core::Game::services();
    services.staticData = std::make_shared<model::StaticData>(design);
    services.checks = std::make_shared<model::GameChecks>();
    services.bankController = std::make_shared<model::BankController>();
    for (int level = 1; level <= lastLevel(); ++level) {
        core::Game::levels().set(level, Value::object({{"m", 1}}));
    }
    // The user is built from this answer, so the provider and the services above must be in place
    // before the query.
    const Value info = call("info");
    services.user = std::make_shared<model::UserData>();
    services.user->init(info);
    return info;
}

Value ServerRig::call(const std::string& action, Value get, Value post) {
    std::optional<Value> answer;
    // The callback writes to a local variable, so the answer has to come before this method
    // returns. An object goes through `AMF::read`; any other value is returned as it came.
    social::Social::request(
        social::Query{social::Action::of(action), social::Arguments(std::move(get), std::move(post))},
        [&answer](const Value& raw) { answer = raw.isObject() ? model::AMF::read(raw) : raw; });
    runtime().poll();
    // Throws `std::bad_optional_access` when that turn of the loop brought no answer.
    return answer.value();
}

Value ServerRig::win(int level, Value more) {
    Value arguments = Value::object({{"lvl", level}, {"rs", 1}, {"score", "0:0"}});
    arguments.merge(more);
    return call("mapend", arguments);
}

Value ServerRig::buy(int bankId) {
    Value body = Value::array();
    // Doubled braces print as single ones. For bank id 3, the first purchase has the product id
    // "3" after the prefix and the order id "GPA.1"; the counter gives the next purchase a new
    // order id.
    const std::string data =
        fmt::format(R"({{"productId": "{}{}", "orderId": "GPA.{}"}})", PRODUCT_PREFIX, bankId, ++ordersPaid_);
    body.set("sign", "signed").set("data", data);
    return call("payment", {}, encodeAmf3(body));
}

void ServerRig::give(std::string_view item, int count) {
    // An item with the id 7 and a count of 3 is sent as "7:3".
    call("getserverdrop", {}, Value::object({{"items", fmt::format("{}:{}", idOf(item), count)}}));
}

server::MobileServiceProvider& ServerRig::router() {
    // Throws `std::bad_cast` when another kind of provider, such as a wrapper around this one, is
    // installed.
    return dynamic_cast<server::MobileServiceProvider&>(*social::Social::provider());
}

int ServerRig::idOf(std::string_view item) {
    // Needs the static data that `start` sets, and an item that is in it.
    return core::Game::getStaticData().getItems().getByModelId(item)->getId();
}

} // namespace rollgrave::test
