#include "core/Game.h"
#include "engine/display/Display.h"
#include "gameplay/aim/Player.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/turn/Volley.h"
#include "gui/screens/MainContainer.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "playtest/gallery/Gallery.h"

#include <fmt/format.h>

namespace rollgrave::playtest {
namespace {

constexpr int CROWDED_LEVEL = 14;
/// The areas whose bosses are pictured, each by a player who has come to it.
constexpr int AREAS_WITH_A_BOSS = 6;
constexpr int LEVEL_WITH_AN_OFFER = 22;
constexpr double SIGHT_DEGREES = -65;
/// From here on a banner shows at the top.
constexpr int LEVEL_WITH_A_BANNER = 60;
constexpr int LEVEL_WITH_A_LOCKED_BOOST = 9;

gameplay::GameContainer& playableField(Session& session, int level) {
    core::Game::getMainContainer().playLevel(model::UserLevel(level));
    session.waitUntil("the level", [] { return currentField() != nullptr; });
    reachAim(session);
    return *currentField();
}

void chooseBall(const std::string& modelId) {
    core::Game::getUser().getBalls().update(Value::object({{"active_ball", itemNamed(modelId).getId()}}));
}

void addStrikingBall(Gallery& gallery, const std::string& name, const std::string& modelId) {
    gallery.addMoment("field-ball-" + name, [modelId](Session& session) {
        constexpr double EFFECT_UNFOLDING_SECONDS = 0.12;
        chooseBall(modelId);
        const gameplay::FieldEffects& effects = playableField(session, CROWDED_LEVEL).getEffects();
        shoot(session, SIGHT_DEGREES);
        const int before = effects.numChildren();
        session.waitUntil("the ball's effect", [&] { return effects.numChildren() > before; });
        session.wait(EFFECT_UNFOLDING_SECONDS);
    });
}

/// Both overlays side by side, on whatever shapes the level has.
void freezeEverybody(Session& session) {
    using gameplay::GameObjectLocker;
    for (const gameplay::GameObjectPtr& object : playableField(session, CROWDED_LEVEL).getGrid().objects()) {
        if (GameObjectLocker* zombie = object->asLocker()) {
            const bool onTheLeft = zombie->anchor().x < gameplay::GAME_WIDTH / 2;
            zombie->freeze(onTheLeft ? GameObjectLocker::FREEZE_TYPE_WEB : GameObjectLocker::FREEZE_TYPE_SNOW);
        }
    }
}

void holdGoldenAim(Session& session) {
    constexpr double FLAT_DEGREES = -20;
    constexpr double FINGER_DISTANCE = 500;
    gameplay::GameContainer& field = playableField(session, CROWDED_LEVEL);
    field.getStats().onBoostUse(&itemNamed("golden_aim_for_level"));
    const Point finger = field.getPlayer().position() + Point::polar(FINGER_DISTANCE, FLAT_DEGREES * gameplay::DEGREE);
    Display::current().pointerDown(field.localToGlobal(finger));
}

void dragOutVolley(Session& session) {
    constexpr int MANY_BALLS = 100;
    playableField(session, CROWDED_LEVEL).getPlayer().setBallsCount(MANY_BALLS);
    shoot(session, SIGHT_DEGREES);
    session.wait(gameplay::Volley::INCREASE_SPEED_TIME + 0.5);
}

/// Where the first ball of a volley lands against the left wall, the next volley leaves from.
void landAtTheWall(Session& session) {
    constexpr double BALL_AGAINST_THE_WALL = 14;
    playableField(session, CROWDED_LEVEL).getPlayer().setX(BALL_AGAINST_THE_WALL);
}

/// Mid-rattle, as the finger leaves: the padlock of a boost that a player of this level has yet to reach.
void touchLockedBoost(Session& session) {
    playableField(session, LEVEL_WITH_A_LOCKED_BOOST);
    session.tap("item_1");
}

void playOfferLevel(Session& session) {
    enterOffer(session);
    session.tap("btn_play");
    session.waitUntil("the level", [] { return currentField() != nullptr; });
    reachAim(session);
}

/// The boss that closes the area, fought by a player who has won the rest of it.
void fightAreaBoss(Session& session, int area) {
    const int bossLevel = areaBossLevel(area);
    giveLevel(session, core::Game::getStaticData().getAreas().getById(area)->getToLevel());
    closeAllWindows(session);
    playableField(session, bossLevel);
}

} // namespace

void addFieldSights(Gallery& gallery) {
    addStrikingBall(gallery, "spinner", "ball_19");
    addStrikingBall(gallery, "plasma", "ball_20");
    addStrikingBall(gallery, "ninja", "ball_22");
    addStrikingBall(gallery, "pillar", "ball_24");
    addStrikingBall(gallery, "blaze", "ball_26");
    gallery.addScreen("field-frozen", freezeEverybody);
    gallery.addScreen("field-golden-aim", holdGoldenAim);
    gallery.addMoment("field-speed-up", dragOutVolley);
    gallery.addScreen("field-launcher-at-wall", landAtTheWall);
    gallery.addMoment("field-locked-boost", touchLockedBoost, LEVEL_WITH_A_LOCKED_BOOST);
    gallery.addScreen(
        "field-banner", [](Session& session) { playableField(session, LEVEL_WITH_A_BANNER); }, LEVEL_WITH_A_BANNER);
    gallery.addScreen("field-offer", playOfferLevel, LEVEL_WITH_AN_OFFER);
    for (int area = 1; area <= AREAS_WITH_A_BOSS; ++area) {
        gallery.addScreen(fmt::format("field-boss-{}", area),
                          [area](Session& session) { fightAreaBoss(session, area); });
        // After a turn, wherever it walked or jumped to: a wall, under the HUD's buttons, among the zombies.
        gallery.addScreen(fmt::format("field-boss-{}-moved", area), [area](Session& session) {
            fightAreaBoss(session, area);
            playVolley(session, SIGHT_DEGREES);
            reachAim(session);
        });
    }
}

} // namespace rollgrave::playtest
