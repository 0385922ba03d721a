/*
 * Checks which window events and queries the core reports to the server. announce() sends the
 * showing or hiding of a NamedWindow through Game, and the reports end as text in
 * ScriptedServer::events, where the order of the keys counts as well.
 */
#include "core/analytics/ServerLogs.h"

#include "core/Game.h"
#include "core/ScriptedServer.h"
#include "core/ports/PlayerPort.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

struct NamedWindow final : LoggedWindow {
    explicit NamedWindow(std::string_view className) : name(className) {}

    std::string_view getClassName() const override { return name; }
    std::optional<ServerLogsParams> getLogParams() const override {
        if (name == "LoaderWindow") {
            // Without parameters the window is not reported at all.
            return std::nullopt;
        }
        auto params = ServerLogsParams::ofWindow(*this);
        return name.starts_with("Bank") ? params.addBankRef() : params;
    }

    // A view, not a copy, so the text passed in must outlive the window. The tests pass literals.
    std::string_view name;
};

class ServerLogsTest : public test::RuntimeTest {
protected:
    ServerLogsTest() {
        Game::getLogs();
        Game::onLoad();
    }

    static void announce(std::string_view type, std::string_view className) {
        // The window lives for this call alone, so a listener must not keep the pointer from the
        // event.
        const NamedWindow window(className);
        Game::getInstance().dispatchEvent(LoggedWindowEvent(type, &window));
    }

    // Initialised before the constructor's body runs, so the server is in place when Game::onLoad
    // is called.
    ScriptedServer& server = ScriptedServer::install();
};

TEST_F(ServerLogsTest, TheBankNamesTheWindowThatLedToIt) {
    announce(LoggedWindowEvent::SHOW, "EnergyWindow");
    announce(LoggedWindowEvent::SHOW, "BankWindow");
    // Showing the bank does not replace the remembered window, which is what lets the bank name it
    // in bk_ref.
    EXPECT_EQ(Game::getLastWin(), "EnergyWindow");
    announce(LoggedWindowEvent::SHOW, "LoaderWindow");
    announce(LoggedWindowEvent::HIDE, "BankWindow");
    EXPECT_THAT(server.events, testing::ElementsAre(R"(winOpen{"win":"EnergyWindow"})",
                                                    R"(winOpen{"win":"BankWindow","bk_ref":"EnergyWindow","bk_lvl":0})",
                                                    R"(winClose{"win":"BankWindow","bk_lvl":0})"));
}

TEST_F(ServerLogsTest, AQueryIsReportedWithItsBodyOverItsAddressButAReportIsNot) {
    const Value get = Value::object({{"lvl", 3}, {"rs", 0}});
    // "rs" is in both places, and the 1 of the body wins over the 0 of the address.
    ServerLogs::logLocalQuery("mapend", get, Value::object({{"rs", 1}}));
    ServerLogs::logLocalQuery("fllogs", get, {});
    EXPECT_THAT(server.events, testing::ElementsAre(R"(mapend{"lvl":3,"rs":1})"));
}

TEST_F(ServerLogsTest, WithWindowLoggingOffTheLastWindowIsStillRemembered) {
    struct Unlogged : PlayerPort {
        bool needLogWindows() const override { return false; }
    };
    // Provided after Game::onLoad has run, so the switch has to be looked up later than that.
    providePort<PlayerPort>(std::make_shared<Unlogged>());
    announce(LoggedWindowEvent::SHOW, "EnergyWindow");
    announce(LoggedWindowEvent::HIDE, "EnergyWindow");
    EXPECT_EQ(Game::getLastWin(), "EnergyWindow");
    EXPECT_TRUE(server.events.empty());
}

} // namespace
} // namespace rollgrave::core
