// A purchase record, as the store hands it to the phone and the phone to the on-device server. The phone's reader
// takes it apart as an Android and as an iOS build, and the server credits it, or refuses it, against the shipped
// design; whatever it holds, it is credited at most once.

#include "core/Game.h"
#include "core/data/FileLoader.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "mobile/billing/PurchaseRecord.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/ports/Store.h"
#include "model/protocol/AMF.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "server/LocalServer.h"
#include "support/FuzzRun.h"

#include <stdexcept>

namespace {

using namespace rollgrave;

/// Knows every product whose id starts with its prefix.
class PrefixStore final : public model::Store {
public:
    std::string bankPrefix() const override { return "shop."; }
    std::optional<model::StoreProduct> getProduct(const std::string& id) override {
        return id.starts_with(bankPrefix()) ? std::optional(model::StoreProduct()) : std::nullopt;
    }
};

Value call(server::LocalServer& local, const std::string& action, Value post) {
    std::optional<Value> answer;
    local.request(std::make_shared<social::Query>(
                      social::Query{social::Action::of(action), social::Arguments(Value::object(), std::move(post))}),
                  [&answer](const Value& raw) { answer = raw; });
    runtime().poll();
    if (!answer) {
        throw std::logic_error("the server did not answer " + action);
    }
    return *answer;
}

/// The on-device server of a player who has started the game, on the shipped design.
server::LocalServer& localServer() {
    static server::LocalServer* local = [] {
        fuzz::run();
        providePort<model::Store>(std::make_shared<PrefixStore>());
        const Value design = core::FileLoader::getInstance().loadFile(core::FileLoader::DATA_FILE);
        if (!design.isObject()) {
            throw std::runtime_error("the packed design is missing: build the release build first");
        }
        core::Settings::init(design["sett"]);
        core::GameServices& services = core::Game::services();
        services.staticData = std::make_shared<model::StaticData>(design);
        services.checks = std::make_shared<model::GameChecks>();
        services.bankController = std::make_shared<model::BankController>();
        core::Game::levels().set(1, Value::object({{"m", 1}}));
        auto* server = new server::LocalServer();
        services.user = std::make_shared<model::UserData>();
        services.user->init(call(*server, "info", {}));
        return server;
    }();
    return *local;
}

void readOnPhone(const Value& purchase) {
    for (const core::BuildType type : {core::BuildType::MOBILE_ANDROID, core::BuildType::MOBILE_IOS}) {
        core::BuildSettings(type).makeCurrent();
        const mobile::PurchaseRecord record(purchase);
        (void)record.identity();
        (void)record.receipt();
        (void)record.sign();
        (void)record.productId();
        try {
            (void)record.orderText();
        } catch (const FormatError&) {
        }
    }
    core::BuildSettings().makeCurrent();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server::LocalServer& local = localServer();
    const std::string text(asText(ByteView(data, size)));
    if (const std::optional<Value> purchase = tryParseJson(text)) {
        readOnPhone(*purchase);
    }
    const Bytes body = encodeAmf3(Value::object({{"sign", "signed"}, {"data", text}}));
    const std::int64_t moneyBefore = local.getData()["user"]["items"][1].toInt64();
    const Value first = call(local, "payment", body);
    const std::int64_t moneyBetween = local.getData()["user"]["items"][1].toInt64();
    const Value again = call(local, "payment", body);
    // Test purchases name no order, and are credited each time.
    const Value purchase = tryParseJson(text).value_or(Value());
    if ((purchase.has("orderId") || purchase.has("receipt")) && moneyBetween > moneyBefore &&
        local.getData()["user"]["items"][1].toInt64() > moneyBetween) {
        throw std::logic_error("one purchase was credited twice");
    }
    (void)first;
    (void)again;
    return 0;
}
