/*
 * Checks which keys the game claims from the platform and whom it tells about them. A key pressed
 * on the display goes to the controller, and the returned flag says whether the platform is kept
 * from acting on it. Claiming a key and acting on it are separate, which the back key shows.
 */
#include "core/input/KeyboardController.h"

#include "core/Game.h"
#include "core/ports/MobilePort.h"
#include "engine/display/Display.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

// The fixture is itself the printer given to the controller, and keeps the last lines printed.
class KeyboardControllerTest : public test::RuntimeTest, public IInfoPrinter {
protected:
    void printInfo(const std::vector<std::string>& lines) override { printed = lines; }
    /// True when the platform is kept from acting on the key.
    static bool press(KeyCode key) { return Display::current().key(KeyboardEvent(KeyboardEvent::KEY_DOWN, key)); }

    std::vector<std::string> printed;
    // Declared after printed, so the list exists before the controller is built and outlives it.
    KeyboardController keyboard{*this, Game::getStage()};
};

TEST_F(KeyboardControllerTest, TheBackKeyIsAlwaysClaimedButActsOnlyOnAnUnlockedPhone) {
    struct Phone final : MobilePort {
        void clickBackButton() override { ++clicks; }
        int clicks = 0;
    };
    const auto phone = std::make_shared<Phone>();
    providePort<MobilePort>(phone);
    EXPECT_TRUE(press(KeyCode::Back) && press(KeyCode::Escape));
    EXPECT_FALSE(press(KeyCode::Space));
    const TouchLock lock = Game::touchLock();
    EXPECT_TRUE(press(KeyCode::Back));
    lock.release();
    BuildSettings(BuildType::WEB).makeCurrent();
    EXPECT_TRUE(press(KeyCode::Back));
    // Both clicks come from the first two presses, Back and Escape. The press under the lock and
    // the one in the web build were claimed without a click.
    EXPECT_EQ(phone->clicks, 2);
}

TEST_F(KeyboardControllerTest, ListenersMayComeAndGoDuringAPass) {
    std::string calls;
    // Declared apart from its assignment so that the lambda can capture it and cancel its own
    // listener.
    Handle once;
    once = keyboard.addKeyListener(KeyCode::Space, [&](KeyCode) {
        calls += 'a';
        once.cancel();
        keyboard.addKeyListener(KeyCode::Space, [&](KeyCode) { calls += 'c'; });
    });
    keyboard.addKeyListener(KeyCode::Space, [&](KeyCode) { calls += 'b'; });
    EXPECT_TRUE(press(KeyCode::Space) && press(KeyCode::Space));
    // The first press gives "abc": a cancels itself without b being skipped, and c is heard in the
    // pass that added it. The second gives "bc". Dropping the handles of b and c doesn't end them.
    EXPECT_EQ(calls, "abcbc");
}

TEST_F(KeyboardControllerTest, TestObjectsFollowTheirKeysInATestBuildOnly) {
    struct Walker final : IKeyboardDraggable {
        void onUpClick(KeyCode) override { path += 'u'; }
        void onDownClick(KeyCode) override { path += 'd'; }
        void onLeftClick(KeyCode) override { path += 'l'; }
        void onRightClick(KeyCode) override { path += 'r'; }
        void onEnterClick(KeyCode) override { path += '!'; }
        std::string getInfoString() const override { return path; }
        std::string path;
    } walker;
    keyboard.addTestDraggable(walker);
    // Outside a test build the object isn't registered, so Up is left to the platform.
    EXPECT_FALSE(press(KeyCode::Up));
    BuildSettings(BuildType::MOBILE_ANDROID, true, {.mobileParams = Value::object({{"testButtons", true}})})
        .makeCurrent();
    keyboard.addTestDraggable(walker, WASDSPACE_SCHEME);
    // Added twice on purpose: a doubled registration would write each letter of the path twice.
    keyboard.addTestDraggable(walker, WASDSPACE_SCHEME);
    for (const char key : std::string("WSAD ")) {
        press(KeyCode{key});
    }
    // The walker is gone before the fixture's controller is, so it is taken off here, and W is no
    // longer claimed.
    keyboard.removeTestDraggable(walker);
    EXPECT_FALSE(press(KeyCode{'W'}));
    EXPECT_THAT(printed, testing::ElementsAre("udlr!"));
}

} // namespace
} // namespace rollgrave::core
