#include "gui/panels/KeysLevelPanel.h"

#include "core/Game.h"
#include "engine/animation/tween/Timeline.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double KEY_SCALE = 0.85;
constexpr double KEYS_PANEL_TOP = 90;
constexpr double KEYS_FADE_SECONDS = 1;
constexpr double KEYS_STAY_SECONDS = 2;

} // namespace

void KeysLevelPanel::fill() {
    setAlpha(0);
    setTouchable(false);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keys_[i] = toolkit::SpriteUtils::replaceClip(content(), fmt::format("icon_{}", i + 1),
                                                     toolkit::makeAnimNoCache("Key", KEY_SCALE, "close"));
    }
    scope().listen(*stats_, gameplay::GameStats::EVENT_CHANGE_KEYS_COUNT, [this] { flash(); });
}

void KeysLevelPanel::layOut() {
    hangFromTop(KEYS_PANEL_TOP);
    content().setX(core::Game::width());
}

void KeysLevelPanel::flash() {
    flashing_.cancel();
    Timeline& sequence = timeline(scope());
    sequence.append(this, KEYS_FADE_SECONDS).alpha(1);
    sequence.call([this] { showKeys(); }).wait(KEYS_STAY_SECONDS);
    sequence.append(this, KEYS_FADE_SECONDS).alpha(0);
    flashing_ = sequence;
}

void KeysLevelPanel::showKeys() {
    const int owned = core::Game::getUser().getItems().getCount(core::Game::getStaticData().getItems().getKey());
    for (int i = 0; i < std::ssize(keys_); ++i) {
        keys_[i]->gotoAndPlay(i < owned + stats_->getKeysRemoved() ? "open" : "close", 1);
    }
}

} // namespace rollgrave::gui
