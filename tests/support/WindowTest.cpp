/*
 * Starts the loaded game with a window layer on the stage and offers taps, a turn of the display
 * and items from the server.
 */
#include "support/WindowTest.h"

#include "core/Game.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"

namespace rollgrave::test {

void WindowTest::SetUp() {
    boot();
    const auto windows = stage().addChild(create<gui::WindowContainer>());
    // The layer's frames drive the world clock here, with the real length of each frame.
    windows->everyFrame([](double seconds) { WorldClock::get().advanceTime(seconds); });
}

void WindowTest::tap(const DisplayObject& node) {
    const Point centre = node.getBounds(nullptr).center();
    Display::current().pointerDown(centre);
    Display::current().pointerUp(centre);
}

void WindowTest::rotate() {
    Display::current().resize(stage().stageHeight(), stage().stageWidth());
}

void WindowTest::give(std::string_view modelId, int count) {
    const model::Item* item = core::Game::getStaticData().getItems().getByModelId(modelId);
    // The answer is read by the running host, hence the run after the query.
    model::Queries::getServerDrop({{item, count}}, model::AMF::readThen());
    host.run(0.1);
}

} // namespace rollgrave::test
