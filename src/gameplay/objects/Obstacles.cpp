#include "gameplay/objects/Obstacles.h"

#include "gameplay/field/Sounds.h"
#include "toolkit/anim/ClipAnim.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {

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
