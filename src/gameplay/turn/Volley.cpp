/*
 * Runs one volley from launch to landing on a frame listener. An unpaused frame launches a due
 * ball, clears objects marked for removal, steps the physics and then sweeps out balls that have
 * left the space. Floor contacts arrive during the step and only take the ball out of the space;
 * the sweep takes it out of balls_. When nothing flies, waits to launch or waits for removal, the
 * volley stops and calls back.
 */
#include "gameplay/turn/Volley.h"

#include "core/log/Log.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gameplay/aim/Player.h"
#include "gameplay/balls/BallsFactory.h"
#include "gameplay/field/ArenaWalls.h"
#include "gameplay/field/FieldShake.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/ObjectsContainer.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/turn/LevelFlow.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {
namespace {

/// Field px: the arrows of a quickened volley keep to the bottom rows, on the launcher's far side, where zombies
/// and their counts seldom are, rather than in the middle of the field.
constexpr double SPEEDUP_ARROWS_Y = FIELD_HEIGHT - 1.5 * TILE;
constexpr double SPEEDUP_ARROWS_SIDE_X = 2.5 * TILE;
constexpr double SPEEDUP_ARROWS_SCALE = 0.8;

} // namespace

void Volley::start(Point direction, Callback onLanded) {
    direction_ = direction;
    onLanded_ = std::move(onLanded);
    ballsToLaunch_ = field_.getPlayer().ballsCount();
    framesSinceLaunch_ = 0;
    xspeed_ = 1;
    running_ = true;
    skipped_ = false;
    landingX_.reset();
    sounds().playBallStart();
    field_.getSpace().setContactHook([this](const Contact& contact) { onContact(contact); });
    scope_.listen(core::Game::getStage(), Stage::ENTER_FRAME, [this] { onFrame(); });
    scope_.delayedCall(INCREASE_SPEED_TIME, [this] { speedUp(); });
}

void Volley::onFrame() {
    if (field_.getFlow().isPaused()) {
        return;
    }
    launchIfDue();
    field_.removeNeedToRemove();
    field_.getSpace().step(Runtime::TICK_SECONDS);
    updateBalls();
    field_.getShake().advance();
    // A removal that waits may still let out balls.
    if (balls_.empty() && ballsToLaunch_ == 0 && !field_.hasWaitingRemovals()) {
        stop();
        // The callback is moved out before it runs, and after stop(), so it may call start() and
        // set a new one without losing it.
        std::exchange(onLanded_, {})();
    }
}

// The first ball goes on the first frame, because balls_ is empty. With others in flight the next
// one goes four frames later; if the air empties sooner, the wait is cut short.
void Volley::launchIfDue() {
    if (ballsToLaunch_ == 0 || (++framesSinceLaunch_ < FRAME_BETWEEN_BALLS && !balls_.empty())) {
        return;
    }
    framesSinceLaunch_ = 0;
    --ballsToLaunch_;
    Player& player = field_.getPlayer();
    player.incCurrentBallsCount(-1);
    addBall(player.position(), direction_, balls_.empty());
}

void Volley::burst(int count, Point place) {
    // After a skip no ball may be added, since a new one would keep the volley from ending.
    for (int i = 0; running_ && !skipped_ && i < count; ++i) {
        addBall(place, Point::polar(1, runtime().random().between(0, 180 * DEGREE)), false);
    }
}

void Volley::addBall(Point place, Point direction, bool leading) {
    const BallPtr ball = BallsFactory::getBall(field_, Player::activeBall(), leading);
    ball->setPosition(place);
    field_.getObjects().addChild(ball);
    ball->getBody()->setVelocity(direction * BALL_SPEED);
    balls_.push_back(ball);
}

void Volley::onContact(const Contact& contact) {
    auto& ball = static_cast<BallCommon&>(*contact.ball.userData<BodyClip>());
    if (contact.shapeTag == ArenaWalls::FLOOR) {
        // Only the first landing sets this; value_or hands later ones the same x back.
        landingX_ = landingX_.value_or(contact.ball.position().x);
        field_.getPlayer().incCurrentBallsCount(1);
        ball.leaveSpace();
    } else if (auto* object = dynamic_cast<GameObjectBase*>(contact.obstacle.userData<BodyClip>())) {
        object->onCollideBall({.ball = &ball});
        // Asked after the hit, so a hit that changes the object's solidity counts for this very
        // contact.
        if (object->isSolid()) {
            ball.onCollide(*object);
        }
    }
}

void Volley::updateBalls() {
    std::erase_if(balls_, [](const BallPtr& ball) {
        const bool landed = !ball->getBody()->space();
        // The step has just run, so a body that still matches its clip's position has not moved.
        // Such a ball is dropped, or it would hold the volley open.
        const bool stuck = !landed && ball->getBody()->position() == ball->position();
        if (stuck) {
            core::logE("Fix unmovable object");
        }
        if (landed || stuck) {
            ball->removeFromParent(true);
            return true;
        }
        ball->update();
        return false;
    });
}

void Volley::speedUp() {
    // xspeed_ becomes 2 and then 3, so this runs at most twice a volley: 3000 px per second grows
    // to 5400 after 5 seconds and to 9720 after 10.
    if (++xspeed_ < MAX_XSPEED) {
        scope_.delayedCall(INCREASE_SPEED_TIME, [this] { speedUp(); });
    }
    if (!speedupArrows_ && (speedupArrows_ = toolkit::makeAnim("rewind"))) {
        const bool launcherOnTheLeft = field_.getPlayer().x() < FIELD_CENTRE.x;
        const double x = launcherOnTheLeft ? FIELD_WIDTH - SPEEDUP_ARROWS_SIDE_X : SPEEDUP_ARROWS_SIDE_X;
        field_.getEffects().addChild(speedupArrows_)->setPosition(x, SPEEDUP_ARROWS_Y);
        speedupArrows_->setScale(SPEEDUP_ARROWS_SCALE);
    }
    for (const BallPtr& ball : balls_) {
        ball->getBody()->setVelocity(ball->getBody()->velocity() * SPEED_UP_FACTOR);
    }
}

void Volley::skip(double seconds) {
    ballsToLaunch_ = 0;
    skipped_ = true;
    // balls_ is emptied first, so a following frame can end the volley while the tweened clips are
    // still on their way home.
    for (const BallPtr& ball : std::exchange(balls_, {})) {
        ball->leaveSpace();
        if (seconds > 0) {
            tween(ball, seconds).position(field_.getPlayer().position()).onComplete([node = ball.get()] {
                node->removeFromParent(true);
            });
        } else {
            ball->removeFromParent(true);
        }
    }
}

// stop() clears the frame listener before it can see the empty list, so the callback does not run.
void Volley::abort() {
    skip(0);
    stop();
    landingX_.reset();
}

void Volley::stop() {
    running_ = false;
    scope_.clear();
    toolkit::SpriteUtils::removeFromParent(std::exchange(speedupArrows_, nullptr));
    field_.getShake().rest();
}

} // namespace rollgrave::gameplay
