#pragma once

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/ports/ScreensPort.h"
#include "engine/base/Json.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/controllers/OffersController.h"
#include "model/ports/Screens.h"
#include "model/protocol/AMF.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/AbstractAdapter.h"
#include "support/RuntimeTest.h"

#include <deque>

namespace rollgrave::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A server that keeps every query until the test answers it.
class WaitingServer final : public social::IServiceProvider {
public:
    void request(social::QueryPtr query, social::AnswerCallback onComplete,
                 social::QueryErrorCallback onError) override {
        waiting.emplace_back(std::move(query), std::move(onComplete), std::move(onError));
    }
    void setDefaultErrorListener(social::QueryErrorCallback) override {}
    void setAdditionalArguments(social::AdditionalArguments) override {}
    void setDomain(std::string) override {}
    std::string domain() const override { return {}; }
    void clearQueue() override { waiting.clear(); }
    void setVersion(std::string) override {}
    void setCallbackWrapper(social::CallbackWrapper) override {}

    std::vector<std::string> actions() const;
    /// The oldest query; throws when there is none.
    social::QueryWrapper take();
    void answer(std::string_view json) { take().onComplete(parseJson(json)); }

    std::deque<social::QueryWrapper> waiting;
};

/// A social network that keeps every command until the test answers it.
class WaitingNetwork final : public social::AbstractAdapter {
public:
    explicit WaitingNetwork(std::string_view key)
        : AbstractAdapter(runtime(), "waiting", Value::object({{"sn", key}, {"uid", "me"}})) {}

    void request(social::SocialActionPtr action, social::ResultCallback onComplete,
                 social::ErrorCallback onError) override {
        waiting.emplace_back(std::move(action), std::move(onComplete), std::move(onError));
    }
    social::SocialActionWrapper take();

    std::deque<social::SocialActionWrapper> waiting;
};

/// Notes what the model opens, as one line each.
class NotedWindows final : public model::Windows {
public:
    Hide showBank(bool) override;
    void showEnergy() override { opened.push_back("energy"); }
    void showDailyChests(bool) override { opened.push_back("daily chests"); }
    void showPaymentNotice(const model::PaymentNotice& notice) override;
    void showServerDrop(const model::ItemCount& gift) override {
        opened.push_back("gift " + model::Items::getItemsForServer({gift}));
    }
    void showMessage(const std::string&, const std::string& text) override { opened.push_back(text); }
    void showMaraphone(const std::shared_ptr<model::UserOfferMaraphone>&, bool) override {
        opened.push_back("marathon");
    }
    void showOfferGA(const std::shared_ptr<model::UserOfferGA>&, bool) override { opened.push_back("ga"); }
    void showOfferLTEnter(const std::shared_ptr<model::UserOfferLT>&) override { opened.push_back("lt enter"); }
    void showOfferLTWin(const std::shared_ptr<model::UserOfferLT>&, const model::ItemList& reward) override {
        opened.push_back("lt win " + model::Items::getItemsForServer(reward));
    }
    void showOfferLTFail(const std::shared_ptr<model::UserOfferLT>&) override { opened.push_back("lt fail"); }

    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(opened, {}); }

    std::vector<std::string> opened;
};

/// A small design and a new player at the server time NOW, with the game still loading.
class ModelTest : public RuntimeTest {
protected:
    static constexpr int NOW = 1'000'000;
    enum ItemId { MONEY = 1, KEY = 2, NO_ADS = 3, BOOST = 4, RENEWABLE = 5, BALL_1 = 11, BALL_2 = 12 };

    ModelTest();

    /// Replaces the design by the small one with these tables changed, and the player by a new one.
    void design(std::string_view changedTables);
    void finishLoading();
    /// Makes this a web build on that network.
    void runOnPortal(std::string_view networkKey);
    /// Reads an answer whose "user" is this object.
    static void applyUser(std::string_view json);
    /// A counter of the bus events of that type from now on.
    const int& count(std::string_view eventType);

    static const model::StaticData& tables() { return core::Game::getStaticData(); }
    static model::UserData& user() { return core::Game::getUser(); }
    static const model::Item* item(int id) { return tables().getItems().getById(id); }
    static std::string text(const model::ItemList& list) { return model::Items::getItemsForServer(list); }

    std::shared_ptr<WaitingServer> server = std::make_shared<WaitingServer>();
    std::shared_ptr<WaitingNetwork> network;
    std::shared_ptr<NotedWindows> windows = std::make_shared<NotedWindows>();

private:
    std::map<std::string_view, int> eventCounts_;
    Scope scope_;
};

} // namespace rollgrave::test
