#include "gui/panels/KeysLevelPanel.h"

#include "core/Game.h"
#include "engine/animation/tween/Timeline.h"
#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/shared/KeyRow.h"

namespace rollgrave::gui {
namespace {

constexpr KeyRow KEYS_IN_LEVEL{.partPrefix = "icon_", .scale = 0.85};
constexpr double KEYS_PANEL_TOP = 90;
constexpr double KEYS_FADE_SECONDS = 1;
constexpr double KEYS_STAY_SECONDS = 2;
/// Stage pixels kept free between the keys and the field's top edge.
constexpr double KEYS_FIELD_CLEARANCE = 8;

} // namespace

void KeysLevelPanel::fill() {
    setAlpha(0);
    setTouchable(false);
    KEYS_IN_LEVEL.put(content());
    scope().listen(*stats_, gameplay::GameStats::EVENT_CHANGE_KEYS_COUNT, [this] { flash(); });
}

void KeysLevelPanel::layOut() {
    hangFromTop(KEYS_PANEL_TOP);
    content().setX(core::Game::width());
    // A banner pushes the bars down by its height but the field by less, as the field shrinks to make room: keys
    // that hang above the field then rise, so as not to lie over its top edge.
    const gameplay::GameContainer* playing = core::Game::getMainContainer().getGameContainer();
    if (!playing) {
        return;
    }
    const Rect field = playing->areaOnStage();
    const Rect drawn = content().getBounds(this);
    if (drawn.x + x() < field.right()) {
        setY(std::min(y(), field.y - KEYS_FIELD_CLEARANCE - drawn.bottom()));
    }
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
    KEYS_IN_LEVEL.show(content(), KeyRow::ownedKeys() + stats_->getKeysRemoved());
}

} // namespace rollgrave::gui
