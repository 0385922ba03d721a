#include "gameplay/aim/Laser.h"

#include "gameplay/aim/Player.h"
#include "gameplay/balls/BallCommon.h"
#include "gameplay/field/ArenaWalls.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr std::size_t ORDINARY_LEGS = 2;
constexpr std::size_t SUPER_AIM_LEGS = 3;
constexpr double ORDINARY_LAST_LEG = 250; // px
/// Longer than any straight path in the arena.
constexpr double WHOLE_LEG = ARENA.width + ARENA.height;
constexpr double BEAM_PIECE_LENGTH = 4; // px, as drawn
constexpr double DOT_SPACING = 34;      // px

} // namespace

void Laser::init() {
    Clip::init();
    setTouchable(false);
    setBlendMode(BlendMode::Add);
    const std::string suffix = superAim_ ? "_super" : "";
    for (std::size_t i = 0; i < (superAim_ ? SUPER_AIM_LEGS : ORDINARY_LEGS); ++i) {
        legs_.push_back({addChildAt(toolkit::makeDisplayObject("laser" + suffix), 0),
                         addChild(toolkit::makeDisplayObject("laser_end" + suffix))});
    }
    clear();
}

bool Laser::update(double angle) {
    if (angle > 0) {
        clear();
        return false;
    }
    direction_ = std::clamp(angle, MIN_ANGLE, MAX_ANGLE);
    trace();
    draw();
    return true;
}

void Laser::clear() {
    points_.clear();
    draw();
}

void Laser::trace() {
    Space& space = field_.getSpace();
    const double radius = BallCommon::radiusOf(Player::activeBall());
    Point direction = Point::polar(1, direction_);
    points_ = {space.nearestFreePlace(field_.getPlayer().position(), radius)};
    while (points_.size() <= legs_.size()) {
        const bool shortened = !superAim_ && points_.size() == legs_.size();
        const double reach = shortened ? ORDINARY_LAST_LEG : WHOLE_LEG;
        const auto bounce = space.probe(points_.back(), direction, radius, reach);
        const bool lands = bounce && bounce->shapeTag == ArenaWalls::FLOOR;
        if (!bounce || (lands && shortened)) {
            points_.push_back(points_.back() + direction * reach);
            return;
        }
        points_.push_back(bounce->position);
        direction = bounce->direction;
        if (lands) {
            return;
        }
    }
}

void Laser::draw() {
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const auto& [beam, end] = legs_[i];
        const bool used = i + 1 < points_.size();
        beam->setVisible(used);
        end->setVisible(used);
        if (used) {
            const Point path = points_[i + 1] - points_[i];
            beam->setPosition(points_[i]);
            beam->setRotation(path.angle());
            beam->setScaleX(path.length() / BEAM_PIECE_LENGTH);
            end->setPosition(points_[i + 1]);
        }
    }
    drawDots();
}

void Laser::drawDots() {
    std::size_t used = 0;
    double along = DOT_SPACING;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point path = points_[i] - points_[i - 1];
        for (; along < path.length(); along += DOT_SPACING) {
            if (used == dots_.size()) {
                dots_.push_back(addChild(toolkit::makeDisplayObject("laser_dot")));
            }
            dots_[used++]->setPosition(points_[i - 1] + path * (along / path.length()));
        }
        along -= path.length();
    }
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i]->setVisible(i < used);
    }
}

} // namespace rollgrave::gameplay
