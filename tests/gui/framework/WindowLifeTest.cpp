/*
 * Follows windows through opening, queueing, covering and closing, mostly by what happens at which
 * time. The fixture listens to the window events on the game and writes each as a line with time,
 * window id and a word, so a test can compare a whole history at once. Windows are opened through
 * a helper on one layer, and the host's clock moves them on: opening takes 0.7 seconds and closing
 * 0.4. The HUD calls and the busy overlay are checked against the same layer.
 */
#include "core/Game.h"
#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "gui/framework/WindowContainer.h"
#include "gui/framework/WindowSurroundings.h"
#include "gui/windows/common/LoaderWindow.h"
#include "support/ToolkitTest.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace gui;
using testing::ElementsAre;

// A window that counts how often it really hides and calls hide again from inside that step. The
// inner call must do nothing, or the count would rise and the call would repeat itself.
class PlainWindow final : public CommonWindow {
public:
    using CommonWindow::CommonWindow;

    std::string_view getClassName() const override { return "PlainWindow"; }
    int hides = 0;

private:
    void realHide(bool sound) override {
        ++hides;
        hide(); // As a close callback might.
        CommonWindow::realHide(sound);
    }
};

// Supplies the window surroundings and small symbols made in code, so the tests need no shipped
// art. In the dialog, btn_low sits 150 below btn_close, a difference that the order of popping in
// depends on.
class WindowLifeTest : public ToolkitTest, public WindowSurroundings {
protected:
    WindowLifeTest() {
        providePort<WindowSurroundings>(*this);
        addSymbol("win_back_blue", symbol({box()}));
        addSymbol("button", symbol({box()}, "button"));
        addSymbol("dialog", symbol({placed("button", "btn_low", {0, 150}), placed("button", "btn_close")}));
        const std::pair<std::string_view, std::string_view> steps[] = {{CommonWindowEvent::SHOW_START, "shows"},
                                                                       {CommonWindowEvent::SHOW_FINISH, "shown"},
                                                                       {CommonWindowEvent::HIDE_START, "hides"},
                                                                       {CommonWindowEvent::HIDE, "gone"},
                                                                       {CommonWindowEvent::HIDE_ALL, "all gone"}};
        for (const auto& [type, word] : steps) {
            // The word is copied into the listener, since the listener outlives the loop. It views
            // a string literal, so it stays valid after the table is gone.
            core::Game::getInstance().addEventListener(type, [this, word = word](Event& event) {
                const CommonWindow* window = CommonWindowEvent::windowOf(event);
                events.push_back(
                    fmt::format("{:.1f} {} {}", runtime().loop().now(), window ? window->getId() : "-", word));
            });
        }
    }

    void showHud() override { hudShown = true; }
    void hideHud() override { hudShown = false; }

    static std::shared_ptr<PlainWindow> open(const char* id, ShowOptions options = {}, WindowSetup setup = {}) {
        // Replaces any content passed in setup, so callers choose only the other fields.
        setup.content = toolkit::makeClip("dialog");
        auto window = create<PlainWindow>(std::move(setup));
        // Set before show, as the first event is sent during show and already names the window.
        window->setId(id);
        window->show(options);
        return window;
    }

    std::shared_ptr<WindowContainer> layer = stage().addChild(create<WindowContainer>());
    std::vector<std::string> events;
    bool hudShown = true;
};

TEST_F(WindowLifeTest, QueuedWindowsFollowEachOtherInOrder) {
    const auto first = open("a", {.inQueue = true});
    const auto second = open("b", {.inQueue = true});
    const auto dropped = open("c", {.inQueue = true});
    host.run(1);
    first->hide();
    // Queued behind "b" and "c" while "a" is still closing, so it must not open before them.
    const auto last = open("d", {.inQueue = true});
    // The HUD is back as soon as the only open window starts to hide, not when it is gone. It goes
    // again once "b" opens.
    EXPECT_TRUE(hudShown);
    host.run(2);
    EXPECT_FALSE(hudShown);
    EXPECT_EQ(CommonWindow::getQueueWindowById("c"), dropped.get());
    // A window hidden while it waits still sends its hide events, at 3.0 and 3.4, but is never
    // shown and loses its turn.
    dropped->hide();
    host.run(1);
    second->hide();
    host.run(0.5);

    // "All gone" comes between queued windows too, since the layer is empty for a moment before
    // the next one opens. It does not follow "c gone", as "b" is still open then.
    EXPECT_THAT(events, ElementsAre("0.0 a shows", "0.7 a shown", "1.0 a hides", "1.4 a gone", "1.4 - all gone",
                                    "1.4 b shows", "2.1 b shown", "3.0 c hides", "3.4 c gone", "4.0 b hides",
                                    "4.4 b gone", "4.4 - all gone", "4.4 d shows"));
    EXPECT_EQ(layer->getTopWindow(), last.get());
    EXPECT_EQ(CommonWindow::queueLength(), 0);
}

TEST_F(WindowLifeTest, ContentGrowsFromTheCentreAndButtonsPopFromTheTop) {
    const auto window = open("a");
    const toolkit::Clip& content = window->content();
    EXPECT_EQ(content.scale(), 0);
    host.run(0.35);
    // Halfway through the opening, the upper button is already larger than the one 150 below it.
    EXPECT_GT(content.clip("btn_close").scale(), content.clip("btn_low").scale());
    EXPECT_FALSE(window->isShownAndCompleteTween());
    host.run(0.35);
    EXPECT_TRUE(window->isShownAndCompleteTween());
    // The drawing itself is centred, wherever its origin lies: 490 + 100 / 2 = 540 and 860 + 200 /
    // 2 = 960.
    EXPECT_EQ(content.bounds(), (Rect{490, 860, 100, 200}));
}

TEST_F(WindowLifeTest, AShownWindowKeepsItsStillContentWithTheBackdropUntilItHides) {
    // The commands drawn every frame, above the kept backdrop.
    const auto drawnAbove = [] {
        const DrawList& list = Display::current().draw();
        // Commands held in the backdrop are taken off. Without a backdrop, everything in the list
        // counts as drawn this frame.
        return list.commands.size() - (list.backdrop ? list.backdrop->commands : 0);
    };
    const auto window = open("a");
    host.run(0.35);
    EXPECT_GT(drawnAbove(), 0) << "while it grows";
    host.run(0.35);
    EXPECT_EQ(drawnAbove(), 0);

    // New parts on settled content must be drawn above the backdrop again. The count is kept to
    // show that hiding draws more than these parts alone.
    window->content().addChild(create<Sprite>())->setFilter(GlowFilter{BLACK, 1, 4, 1});
    window->content().addChild(create<Quad>(10, 10));
    const std::size_t added = drawnAbove();
    EXPECT_GT(added, 0) << "from a part that may move on";

    window->hide();
    EXPECT_GT(drawnAbove(), added) << "as it goes";

    // As the busy overlay does at first.
    class BacklessWindow final : public CommonWindow {
    public:
        using CommonWindow::CommonWindow;
        std::string_view getClassName() const override { return "BacklessWindow"; }
        void fill() override { back()->setVisible(false); }
    };
    create<BacklessWindow>(WindowSetup{.content = toolkit::makeClip("dialog")})->show();
    host.run(1);
    EXPECT_FALSE(Display::current().draw().backdrop) << "what moves under a window without its back shows at once";
}

TEST_F(WindowLifeTest, OnlyTheFirstHideCounts) {
    int closeCallbacks = 0;
    const auto window = open("a", {}, {.onCloseBtn = [&] { ++closeCallbacks; }});
    // Fetched while the window is open but called after it has gone, when it must have no effect.
    const Callback lateHide = window->hider();
    // Before the opening ends at 0.7, so the history has no "shown" line.
    host.run(0.6);
    tap(window->content().part("btn_close"));
    window->onNativeBack();
    layer->closeAll();
    host.run(1);
    lateHide();
    EXPECT_EQ(closeCallbacks, 1);
    EXPECT_EQ(window->hides, 1);
    // The tap, the back key, closeAll and the late callback together leave one history of a single
    // close.
    EXPECT_THAT(events, ElementsAre("0.0 a shows", "0.6 a hides", "1.0 a gone", "1.0 - all gone"));
}

TEST_F(WindowLifeTest, TheWindowBelowFadesAndComesBack) {
    const auto below = open("a");
    const auto above = open("b");
    host.run(1);
    EXPECT_EQ(below->alpha(), 0);
    above->hide();
    host.run(1);
    EXPECT_EQ(below->alpha(), 1);

    // An overlay that comes and goes at once must not leave the window below faded out.
    LoaderWindow::show();
    LoaderWindow::hide();
    host.run(1);
    EXPECT_EQ(below->alpha(), 1);
}

TEST_F(WindowLifeTest, TheBusyOverlayIsNoWindowButHoldsTheQueue) {
    LoaderWindow::show(true);
    // Shown twice but hidden once below: calls to show do not add up.
    LoaderWindow::show(true);
    const auto waiting = open("a", {.inQueue = true});
    EXPECT_TRUE(layer->isEmpty() && hudShown && !layer->getTopWindow() && layer->whenAllClose().isFulfilled());
    host.run(0.9);
    // For about a second the overlay lets touches through to the stage. After 1.1 seconds it
    // catches them.
    EXPECT_EQ(Display::current().nodeAt({5, 5}), &stage());
    host.run(0.2);
    EXPECT_NE(Display::current().nodeAt({5, 5}), &stage());

    LoaderWindow::hide();
    // The queue moves on inside the call to hide, with no frame run.
    EXPECT_TRUE(waiting->isShown());
    EXPECT_EQ(layer->numChildren(), 1);

    LoaderWindow::show();
    // Asked for while "a" is open, so it must wait for the window and then for the overlay as
    // well. Closing the window alone leaves it pending.
    const Promise closed = layer->whenAllClose();
    layer->close();
    host.run(1);
    EXPECT_TRUE(closed.isPending());
    LoaderWindow::hide();
    EXPECT_TRUE(closed.isFulfilled());
}

TEST_F(WindowLifeTest, AWindowWithoutABackClosesAtATouchOutside) {
    const auto window = open("a", {}, {.needBack = false});
    host.run(1);
    // A tap on the window's own content must not count as one outside it.
    tap(window->content().part("btn_low"));
    EXPECT_FALSE(window->isHiding());
    // The press alone closes the window, without waiting for the release.
    Display::current().pointerDown({5, 5});
    EXPECT_TRUE(window->isHiding());
}

TEST_F(WindowLifeTest, NothingOpensInTheBackgroundOrAfterARefusedSession) {
    runtime().setActive(false);
    const auto window = open("a");
    // Shown and hidden while inactive, so it must not turn up when the game becomes active again.
    LoaderWindow::show();
    LoaderWindow::hide();
    host.run(1);
    EXPECT_EQ(layer->numChildren(), 0);
    runtime().setActive(true);
    // The window was put off and not dropped: it opens within the call that makes the game active.
    EXPECT_TRUE(window->isShown());

    // From here on show has no effect, and the window opened before stays the only child.
    core::Game::wasSskError() = true;
    EXPECT_FALSE(open("b")->isShown());
    EXPECT_EQ(layer->numChildren(), 1);
}

} // namespace
} // namespace rollgrave::test
