#include "gameplay/objects/Obstacles.h"

#include "engine/physics/Space.h"
#include "gameplay/balls/BallCommon.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/turn/Volley.h"
#include "toolkit/anim/ClipAnim.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

namespace rollgrave::gameplay {
namespace {

/// The share of balls that come out above a turnstile's block, which stands between two walls of metal as wide as it
/// is tall and turns as on the field, from balls sent up at it from below: from each of several places, at each of
/// several angles, while its blades stand at every second degree of a half turn.
double shareThrough(const BodyCreatorHelper::Shapes& blades, double size) {
    constexpr double WALL = 1000;
    constexpr int FRAMES = 60;
    constexpr int PLACES = 9;
    constexpr double ANGLES[] = {-40, -20, 0, 20, 40}; // degrees from straight up
    const double radius = BallCommon::BASE_RADIUS;
    Space space({-WALL, -WALL, size + 2 * WALL, size + 2 * WALL});
    const auto walls =
        Body::solid({CollisionShape::box({-WALL, 0, WALL, size}), CollisionShape::box({size, 0, WALL, size})});
    walls->setSpace(&space);
    const auto turnstile = Body::solid(blades);
    turnstile->setPosition({size / 2, size / 2});
    turnstile->setSpace(&space);
    int tries = 0;
    int through = 0;
    for (int degrees = 0; degrees < 180; degrees += 2) {
        for (int place = 0; place < PLACES; ++place) {
            for (const double angle : ANGLES) {
                turnstile->setAngle(degrees * DEGREE);
                const auto ball = Body::ball(radius);
                ball->setPosition({radius + (size - 2 * radius) * place / (PLACES - 1), size + 2 * radius});
                ball->setVelocity(Point{std::sin(angle * DEGREE), -std::cos(angle * DEGREE)} * Volley::BALL_SPEED);
                ball->setSpace(&space);
                ++tries;
                for (int frame = 0; frame < FRAMES; ++frame) {
                    space.step(Runtime::TICK_SECONDS);
                    if (frame % 2 == 0) {
                        turnstile->setAngle(turnstile->angle() + DEGREE);
                    }
                    if (ball->position().y < -radius) {
                        through += ball->position().x > 0 && ball->position().x < size ? 1 : 0;
                        break;
                    }
                    if (ball->position().y > size + 3 * radius) {
                        break; // back down
                    }
                }
            }
        }
    }
    return static_cast<double>(through) / tries;
}

} // namespace

void GameObjectObstacle::playCollideSound() const {
    sounds().playMetalHit();
}

toolkit::ClipPtr GameObjectUnremovableRect::createContent() {
    return standingArt("trashbin");
}

Point GameObjectTurnstile::originOffset() const {
    return Point{HALF_TILE, HALF_TILE} * (getWidth() - 1);
}

void GameObjectTurnstile::build() {
    GameObjectObstacle::build();
    everyFrame([this](double) {
        if (std::exchange(turnsNextFrame_, !turnsNextFrame_)) {
            setRotation(rotation() + turnStep());
        }
    });
}

bool GameObjectTurnstile::letsBallsThrough() const {
    // Two blades on a block of four cells let about one ball in fifteen through, on one cell one in two thousand, and
    // only while they stand square to the wall; four blades close the block.
    constexpr double LEAST_SHARE = 0.01;
    static std::map<std::pair<int, int>, bool> known;
    const auto [found, added] = known.try_emplace({blades_, getWidth()});
    if (added) {
        found->second = shareThrough(createShapes(), TILE * getWidth()) >= LEAST_SHARE;
    }
    return found->second;
}

BodyCreatorHelper::Shapes GameObjectTurnstile::createShapes() const {
    return BodyCreatorHelper::getTurnstile(blades_, getWidth());
}

toolkit::ClipPtr GameObjectTurnstile::createContent() {
    auto holder = create<toolkit::Clip>();
    holder->setScale(getWidth());
    if (const auto blades = standingArt(fmt::format("turnstile_{}", blades_))) {
        holder->addChild(blades);
    }
    return holder;
}

} // namespace rollgrave::gameplay
