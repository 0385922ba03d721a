#pragma once

#include "core/Game.h"
#include "engine/display/Display.h"
#include "host/net/InProcessHttpClient.h"
#include "host/sandbox/SandboxServices.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"
#include "model/ports/Windows.h"
#include "model/user/UserData.h"
#include "support/GameTest.h"
#include "support/ScriptedBridge.h"

#include <fmt/format.h>

namespace rollgrave::test {

using mobile::Mobile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Screens whose state the test sets, and which note what they are asked to do.
struct ScriptedScreens final : mobile::GameScreens {
    bool isPreloaderShowing() const override { return preloader; }
    bool isVideoPlaying() const override { return video; }
    bool isLevelRunning() const override { return level; }
    TopWindow topWindow() const override { return window; }
    void hideTopWindow() override { asked.emplace_back("hide"); }
    void askToLeaveLevel() override { asked.emplace_back("leave level"); }
    void showExitQuestion(const std::string& title, const std::string&, Callback exit) override {
        asked.push_back(title);
        onExit = std::move(exit);
    }
    void showBusyOverlay() override { busy = true; }
    void hideBusyOverlay() override { busy = false; }
    void showRateUs(mobile::RatingCallbacks callbacks) override { rating = std::move(callbacks); }
    void setRootVisible(bool visible) override { rootVisible = visible; }

    bool preloader = false, video = false, level = false, busy = false, rootVisible = true;
    TopWindow window = TopWindow::None;
    std::vector<std::string> asked;
    Callback onExit;
    mobile::RatingCallbacks rating;
};

/// The game with the sandbox store and adverts, scripted screens, and a game server that the test can overrule.
class MobileTest : public GameTest {
protected:
    using Overrule = std::function<std::optional<HttpResponse>(const host::ServerCall&)>;

    MobileTest() {
        providePorts = [this] {
            server_.emplace(serverOptions);
            providePort<HttpClient>(std::make_shared<host::InProcessHttpClient>([this](const HttpRequest& request) {
                calls.push_back(host::ServerCall::of(request));
                const std::optional<HttpResponse> response = overrule ? overrule(calls.back()) : std::nullopt;
                return response ? *response : server_->handle(request);
            }));
            providePort<mobile::GameScreens>(screens);
            // There is no window layer for a purchase's notice to open on.
            providePort<model::Windows>(std::make_shared<model::Windows>());
            host::provideSandboxStoreAndAdverts();
            model::notify(provideMore);
        };
    }

    /// Boots, and waits for the splash to go, the music to start and the adverts to load.
    void enter() {
        boot();
        host.run(3);
    }

    static model::UserData& user() { return core::Game::getUser(); }
    static bool hearsMusic() { return !audio().audible().empty(); }
    static void pressBack() { Display::current().key(KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyCode::Back)); }

    static DisplayObjectPtr onOverlay(std::string_view name) {
        return Display::current().overlay().getChildByName(name);
    }

    /// A real press and release on a part of the sandbox's screen.
    static void tapOnOverlay(std::string_view name) {
        const DisplayObject* node = findNode(Display::current().overlay(), name);
        ASSERT_TRUE(node) << name;
        const Rect box = node->getBounds(nullptr);
        const Point centre{box.x + box.width / 2, box.y + box.height / 2};
        Display::current().pointerDown(centre);
        Display::current().pointerUp(centre);
    }

    std::vector<host::ServerCall> callsOf(std::string_view name) const {
        std::vector<host::ServerCall> found = calls;
        std::erase_if(found, [&](const host::ServerCall& call) { return call.name() != name; });
        return found;
    }

    ScriptedScreens screens;
    ScriptedBridge bridge;
    std::vector<host::ServerCall> calls;
    Overrule overrule;
    Callback provideMore;

    /// The first node of that name at or below `node`.
    static const DisplayObject* findNode(const DisplayObject& node, std::string_view name) {
        if (const auto* container = dynamic_cast<const Container*>(&node); container && node.name() != name) {
            for (const DisplayObjectPtr& child : container->children()) {
                if (const DisplayObject* found = findNode(*child, name)) {
                    return found;
                }
            }
        }
        return node.name() == name ? &node : nullptr;
    }

    std::optional<host::SandboxGameServer> server_;
};

} // namespace rollgrave::test
