/*
 * Plays at random: each act() draws one action by weight, and at intervals
 * checkThatThereIsAWayOut() proves that the game has not got stuck. Every choice comes from the
 * one generator seeded from the session's options, so adding, dropping or reordering a draw
 * changes all that follow for a given seed. The game is restarted whenever an action has made it
 * exit, so that the next one finds it running.
 */
#include "playtest/bot/Monkey.h"

#include "core/Game.h"
#include "engine/base/Json.h"
#include "engine/display/Display.h"
#include "playtest/Probe.h"
#include "playtest/bot/FieldPlay.h"
#include "toolkit/clips/ClipCommon.h"

#include <fmt/format.h>

namespace rollgrave::playtest {

namespace {

// With 1000 actions the checks come after 400, 800 and 1000, the last because the run is then
// done.
constexpr int ACTIONS_BETWEEN_CHECKS = 400;
// Each try is followed by a wait of half a second, so giving up takes at least 200 seconds of the
// session's time.
constexpr int TRIES_TO_FIND_A_WAY_OUT = 400;

// Gathers clips that react to a click, parents before their children. A hidden or untouchable
// container is passed over with everything in it. The pointers are borrowed from the display tree,
// so they must be used before the game moves on and can change it.
void collectButtons(const Container& parent, std::vector<const DisplayObject*>& buttons) {
    for (const DisplayObjectPtr& child : parent.children()) {
        const auto* container = dynamic_cast<const Container*>(child.get());
        if (!container || !child->visible() || !child->touchable()) {
            continue;
        }
        const auto* clip = dynamic_cast<const toolkit::ClipCommon*>(container);
        if (clip && (clip->getOnClickCallback() || clip->buttonMode())) {
            buttons.push_back(clip);
        }
        collectButtons(*container, buttons);
    }
}

class Monkey {
public:
    explicit Monkey(Session& session) : session_(session), random_(session.options().seed) {}

    void act() {
        struct Whim {
            int perThousand;
            void (Monkey::*action)();
        };
        // The weights must add up to exactly 1000, as the walk below has no other end: with a
        // smaller sum, a high draw would run past the table.
        static constexpr Whim WHIMS[] = {
            {450, &Monkey::tapAButton}, {200, &Monkey::tapAnywhere}, {150, &Monkey::drag},
            {100, &Monkey::hesitate},   {55, &Monkey::pressBack},    {20, &Monkey::leaveForAMoment},
            {15, &Monkey::turnDevice},  {8, &Monkey::setClock},      {2, &Monkey::restart},
        };
        int draw = random_.integer(0, 999);
        const Whim* whim = WHIMS;
        // Each entry passed takes its weight off the draw. A draw of 700 becomes 250 after the
        // first entry and 50 after the second, which is below 150, so it picks drag.
        for (; draw >= whim->perThousand; ++whim) {
            draw -= whim->perThousand;
        }
        (this->*whim->action)();
        restartIfExited();
    }

    void checkThatThereIsAWayOut() {
        // Earlier turns may have left the game in another orientation, and the search for a way
        // out is made in portrait.
        if (core::Game::orientation() != "portrait") {
            turnDevice();
        }
        session_.waitUntil("the touch lock to come free", [this] {
            // The lock rightly lasts for as long as the store's sheet waits for an answer.
            if (findNode("sandbox_store")) {
                tapAButton();
            }
            return runtime().hasExited() || core::Game::touchLockCount() == 0;
        });
        // A way out is either a field ready for a shot or the map at rest. One try in four presses
        // Back and the others tap a button; the check comes before each try, so a game that is
        // already there is left alone.
        for (int tries = 0; !canAim() && !(currentScreen() == "map" && isAtRest()); ++tries) {
            if (tries == TRIES_TO_FIND_A_WAY_OUT) {
                throw Failure("there is no way out of " + toJson(describeState()));
            }
            random_.integer(0, 3) == 0 ? pressBack() : tapAButton();
            session_.wait(0.5);
            restartIfExited();
        }
    }

private:
    // Braces fix the order of the two draws, x before y, which keeps a seed's points the same with
    // any compiler.
    Point anywhere() { return {random_.between(0, core::Game::width()), random_.between(0, core::Game::height())}; }

    void tapAnywhere() { session_.tap(anywhere()); }
    void drag() {
        // Drawn in a statement of its own, because the order in which call arguments are evaluated
        // is unspecified and the two ends could otherwise swap.
        const Point from = anywhere();
        session_.drag(from, anywhere());
    }
    void hesitate() { session_.wait(random_.between(0, 1.5)); }
    void pressBack() { session_.pressKey(KeyCode::Back); }
    void turnDevice() { session_.rotate(); }
    void restart() { session_.restart(); }

    /// Blind taps would seldom get past the first window.
    void tapAButton() {
        std::vector<const DisplayObject*> buttons;
        collectButtons(Display::current().overlay(), buttons);
        // An open window narrows the choice to its own buttons and those of the overlay; what lies
        // behind it on the stage is left out.
        const DisplayObjectPtr window = topWindowNode();
        collectButtons(window ? *window->as<Container>() : Display::current().stage(), buttons);
        // In a level, pausing at every other touch would keep it from ever being played.
        if (buttons.empty() || (currentField() && !window && random_.integer(0, 9) > 0)) {
            // Reached when there is nothing to press, and for nine touches in ten while a field is
            // open without a window.
            return tapAnywhere();
        }
        const DisplayObject& button = *buttons[random_.integer(0, static_cast<int>(buttons.size()) - 1)];
        session_.tap(touchPointOf(button).value_or(button.getBounds(nullptr).center()));
    }

    void leaveForAMoment() {
        runtime().setActive(false);
        session_.wait(random_.between(0, 2));
        runtime().setActive(true);
    }

    /// By anything from a second to a week, and one time in five backwards.
    void setClock() {
        // Drawing the exponent spreads the shifts over magnitudes: 0 gives 1 second, 3 gives 1000,
        // and 5.8 gives about 631,000, a little over seven days.
        const double seconds = std::round(std::pow(10, random_.between(0, 5.8)));
        session_.host().shiftClock(random_.integer(0, 4) == 0 ? -seconds : seconds);
    }

    void restartIfExited() {
        if (runtime().hasExited()) {
            restart();
        }
    }

    Session& session_;
    Random random_;
};

} // namespace

void runMonkey(Session& session, int actions) {
    Monkey monkey(session);
    for (int done = 1; done <= actions; ++done) {
        try {
            monkey.act();
            if (done % ACTIONS_BETWEEN_CHECKS == 0 || done == actions) {
                monkey.checkThatThereIsAWayOut();
            }
        } catch (const Failure& failure) {
            // Adds the number of the action, counted from 1, whether the action itself or the
            // check after it failed. Exceptions of other types pass through unchanged.
            throw Failure(fmt::format("at action {}: {}", done, failure.what()));
        }
    }
}

} // namespace rollgrave::playtest
