/*
 * Checks how listeners registered through a controller are recorded, with debugging off and on.
 * The shared instance is used as a plain way to add and remove listeners, while a controller built
 * with true keeps records that can be copied, compared and replayed. The debug test depends on its
 * order: tracking on, a listener, the copy, more listeners, then the difference.
 */
#include "core/EventController.h"

#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using EventControllerTest = test::RuntimeTest;

TEST_F(EventControllerTest, OutsideDebugModeListenersComeAndGoUnrecorded) {
    EventController& controller = EventController::instance();
    controller.swapTrackAddListeners();
    auto target = std::make_unique<EventDispatcher>();
    int calls = 0;
    const auto registration = controller.addEventListener(*target, "ping", [&] { ++calls; });
    target->dispatchEventWith("ping");
    // Between the two dispatches, so the second "ping" must not reach the lambda and calls stays
    // at 1.
    controller.removeEventListener(registration);
    target->dispatchEventWith("ping");
    target.reset();
    // The registration is already removed and its target destroyed, so a second removal has to
    // cope with both.
    controller.removeEventListener(registration);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller.getAll().empty() && host.console().empty());
}

TEST_F(EventControllerTest, DebugModeShowsWhichListenersWereLeftBehind) {
    EventController controller(true);
    controller.swapTrackAddListeners();
    controller.swapTrackRemoveListeners();
    EventDispatcher target;
    int calls = 0;
    controller.addEventListener(
        target, "leak", [] { throw std::runtime_error("no real event"); }, 7);
    controller.copyListeners();
    controller.addEventListener(target, "leak", [&] { ++calls; });
    // Added and removed after the copy, so "tidy" must be absent from the difference below.
    controller.removeEventListener(controller.addEventListener(target, "tidy", [] {}));

    const auto added = controller.getDifference().value();
    ASSERT_THAT(added, testing::ElementsAre(testing::Pair("leak", testing::SizeIs(1))));
    EXPECT_EQ(added.at("leak").front()->id, 0);
    // The first call used up the comparison, so asking again without a new copy reports nothing.
    EXPECT_FALSE(controller.getDifference());
    controller.checkListeners("leak");
    controller.runNext();
    controller.runNext();
    // The counting listener runs twice over the check and the two steps, and an exception from the
    // throwing one must not reach the test.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(controller.getAll().empty());
}

} // namespace
} // namespace rollgrave::core
