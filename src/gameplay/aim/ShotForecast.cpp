/*
 * Simulates whole volleys in a private physics space and adds up what each would achieve. The
 * constructor clones the field's bodies once, and fire() puts them back through reset(), so one
 * copy serves many angles. Contacts pass through onContact() to hit(), which takes hit points or
 * hands the piece to remove(). A removed piece waits in dying_ until the next frame, when fire()
 * takes its body out and explode() may add more pieces to the same queue. All of this works on
 * shared members, so volleys must run one after another.
 */
#include "gameplay/aim/ShotForecast.h"

#include "engine/base/Numbers.h"
#include "gameplay/aim/Player.h"
#include "gameplay/field/ArenaWalls.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/objects/Obstacles.h"
#include "gameplay/objects/pickups/GameObjectBomb.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/objects/zombies/GameObjectRotatableRocket.h"
#include "gameplay/turn/Volley.h"

namespace rollgrave::gameplay {
namespace {

constexpr int FRAMES_PER_SPEED_UP = static_cast<int>(Volley::INCREASE_SPEED_TIME) * Runtime::TICKS_PER_SECOND;
/// Balls that are still flying this long after the last launch are given up.
constexpr int MAX_FLIGHT_FRAMES = 20 * Runtime::TICKS_PER_SECOND;

Rect cellRect(int x, int y, int width, int height) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

ShotForecast::ShotForecast(const GameContainer& field)
    : walls_(ArenaWalls::makeBody()), launcher_(field.getPlayer().position()), rows_(field.getGrid().rows()) {
    for (const GameObjectPtr& object : field.getGrid().objects()) {
        if (object->isShown()) {
            copy(*object, field.getGrid());
        }
    }
    if (const auto boss = field.getBoss()) {
        copy(*boss, field.getGrid());
        // With a SIZE of 3 and an anchor in row 5, the rectangle now starts at row 3, so blast
        // searches find the boss in the rows above his anchor. These back() calls rely on copy()
        // having just added both a piece and a target.
        pieces_.back().cells.y -= GameObjectBoss::SIZE - 1;
        targets_.back().isBoss = true;
        targets_.back().walks = false;
    }
    // The bodies get their pointers only now, because pieces_ may reallocate while copy() still
    // appends, which would leave earlier pointers dangling.
    for (Piece& piece : pieces_) {
        piece.body->setUserData(&piece);
    }
    if (const GameObjectPtr& exit = field.getPortalOut()) {
        exitPortal_ = exit->position();
    }
    for (int i = 0; i < field.getPlayer().ballsCount(); ++i) {
        balls_.push_back(Body::ball(BallCommon::radiusOf(Player::activeBall())));
    }
    walls_->setSpace(&space_);
    space_.setContactHook([this](const Contact& contact) { onContact(contact); });
}

void ShotForecast::copy(GameObjectBase& object, const FieldGrid& grid) {
    const Cell anchor = object.anchor();
    const LevelRecord::Entry saved = object.getSaveEntry();
    Piece& piece = pieces_.emplace_back(Piece{
        .type = static_cast<GameObjectType>(saved.kind),
        .cells = cellRect(anchor.x, anchor.y, object.getWidth(), object.getHeight()),
        .movesDown = object.canMoveDown(),
        .gift = saved.count,
        .angle = object.rotation(),
        .body = object.getBody()->clone(),
    });
    if (const GameObjectLocker* zombie = object.asLocker()) {
        // This is the index of the entry appended next, so it must be read before the push_back.
        // On 10 rows, a zombie one cell high anchored at row 6 has 10 - 6 - 1 = 3 steps left.
        piece.target = targets_.size();
        targets_.push_back({.cell = anchor,
                            .rowsToLoss = grid.rows() - anchor.y - object.getHeight(),
                            .walks = piece.movesDown,
                            .count = zombie->getCount()});
    }
    if (const auto bomb = object.as<GameObjectBomb>()) { // a boost's bomb has no kind of its own
        piece.type =
            bomb->getAxis() == Axis::Horizontal ? GameObjectType::HORIZONTAL_BOMB : GameObjectType::VERTICAL_BOMB;
    } else if (const auto rocket = object.as<GameObjectRotatableRocket>()) {
        piece.heading = rocket->heading();
    } else if (const auto turnstile = object.as<GameObjectTurnstile>()) {
        piece.turnStep = turnstile->turnStep();
    }
}

void ShotForecast::reset() {
    outcome_ = {.landingX = launcher_.x};
    for (const Target& target : targets_) {
        outcome_.counts.push_back(target.count);
    }
    // A volley that ran into the time limit leaves balls in flight, which must not take part in
    // the next one.
    for (const auto& ball : balls_) {
        ball->setSpace(nullptr);
    }
    for (Piece& piece : pieces_) {
        piece.gone = false;
        piece.body->setSpace(&space_);
    }
    dying_.clear();
    landed_ = false;
}

ShotForecast::Outcome ShotForecast::fire(double angle, Precision precision) {
    reset();
    const int stride = precision == Precision::Exact ? 1 : Volley::FRAME_BETWEEN_BALLS;
    std::size_t launched = 0;
    // The limit counts from the last launch, so a long volley is not cut short while balls are
    // still leaving.
    for (int frame = stride, lastLaunch = 0; frame - lastLaunch < MAX_FLIGHT_FRAMES; frame += stride) {
        const bool idle = space_.liveBodies().empty();
        // Waiting for dying_ as well lets the blasts from the last hit run before the result is
        // added up.
        if (idle && launched == balls_.size() && dying_.empty()) {
            break;
        }
        // Only balls already in flight speed up; one launched in this same frame starts at
        // BALL_SPEED. The quotient ends the series: a MAX_XSPEED of 4 would allow three speed-ups.
        if (frame % FRAMES_PER_SPEED_UP == 0 && frame / FRAMES_PER_SPEED_UP < Volley::MAX_XSPEED) {
            for (Body* ball : space_.liveBodies()) {
                ball->setVelocity(ball->velocity() * Volley::SPEED_UP_FACTOR);
            }
        }
        if (launched < balls_.size() && (idle || frame - lastLaunch >= Volley::FRAME_BETWEEN_BALLS)) {
            Body& ball = *balls_[launched++];
            ball.setPosition(launcher_);
            ball.setVelocity(Point::polar(1, angle) * Volley::BALL_SPEED);
            ball.setSpace(&space_);
            lastLaunch = frame;
        }
        for (std::size_t i = 0; i < dying_.size(); ++i) { // it grows as blasts set each other off
            dying_[i]->body->setSpace(nullptr);
            explode(*dying_[i]);
        }
        dying_.clear();
        for (Piece& piece : pieces_) {
            // The angle is worked out from the starting one, not added up, so both precisions
            // agree at a shared frame: at frame 8 a turnstile has made 4 steps.
            piece.body->setAngle(piece.angle + piece.turnStep * (frame / 2));
        }
        space_.step(stride * Runtime::TICK_SECONDS);
    }
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        outcome_.damage += targets_[i].count - outcome_.counts[i];
    }
    return outcome_;
}

void ShotForecast::onContact(const Contact& contact) {
    if (contact.shapeTag == ArenaWalls::FLOOR) {
        if (!std::exchange(landed_, true)) {
            outcome_.landingX = contact.ball.position().x;
        }
        contact.ball.setSpace(nullptr);
    } else if (Piece* piece = contact.obstacle.userData<Piece>()) {
        Pieces chain;
        hit(*piece, chain);
        if (piece->type == GameObjectType::PORTAL_IN && exitPortal_) {
            contact.ball.setPosition(*exitPortal_);
        }
    }
}

// Applies one hit to a piece. A bomb passes it on to what lies in its line and stays on the field.
// `chain` holds the bombs already set off by this contact, so that two bombs in one row, or a bomb
// that finds itself, do not recurse for ever.
void ShotForecast::hit(Piece& piece, Pieces& chain) {
    using enum GameObjectType;
    if (piece.target) {
        if (piece.type != MOVABLE_PROTECTED_CLOSE && --outcome_.counts[*piece.target] <= 0) {
            remove(piece);
        }
    } else if (piece.type == HORIZONTAL_BOMB || piece.type == VERTICAL_BOMB) {
        if (std::ranges::count(chain, &piece) == 0) {
            chain.push_back(&piece);
            for (Piece* other : lineThrough(piece, piece.type == HORIZONTAL_BOMB)) {
                hit(*other, chain);
            }
        }
    } else if (piece.type == BONUS_BALLS || piece.type == TICKET_INGAME || piece.type == KEY_INGAME) {
        outcome_.extraBalls += piece.gift;
        remove(piece);
    }
}

void ShotForecast::remove(Piece& piece) {
    if (piece.target) {
        // This must precede the `gone` test: the body stays solid until the next frame, so a
        // second ball may take the count from 0 to -1, and the damage would come out one too high.
        outcome_.counts[*piece.target] = 0;
    }
    if (std::exchange(piece.gone, true)) {
        return;
    }
    dying_.push_back(&piece);
    outcome_.kills += piece.target.has_value();
    outcome_.tickets += piece.type == GameObjectType::TICKET_INGAME;
    outcome_.keys += piece.type == GameObjectType::KEY_INGAME;
    outcome_.extraBalls += piece.type == GameObjectType::LOCKER_RECT_BALLS_BONUS ? piece.gift : 0;
}

void ShotForecast::explode(const Piece& piece) {
    using enum GameObjectType;
    Pieces struck;
    if (piece.type == LOCKER_BOMB_9) {
        struck = piecesIn(piece.cells.inflated(1));
        std::erase_if(struck, [this](const Piece* other) { return !other->target || targets_[*other->target].isBoss; });
    } else if (piece.type == LOCKER_BOMB_HORIZONTAL || piece.type == LOCKER_BOMB_VERTICAL) {
        struck = lineThrough(piece, piece.type == LOCKER_BOMB_HORIZONTAL);
    } else if (piece.type == ROTATABLE_ROCKET) {
        struck = lineThrough(piece, piece.heading.x != 0);
        // The dot product with the heading is negative behind the rocket. Heading (1, 0) from
        // column 4 gives -2 for column 2, which is dropped, and 2 for column 6, which is struck.
        std::erase_if(struck, [&](const Piece* other) {
            return (other->cells.x - piece.cells.x) * piece.heading.x +
                       (other->cells.y - piece.cells.y) * piece.heading.y <
                   0;
        });
    }
    for (Piece* other : struck) {
        if (other->target && targets_[*other->target].isBoss) {
            int& lifes = outcome_.counts[*other->target];
            lifes = roundToInt(lifes * GameObjectLockerBombRect::BOSS_SHARE_AFTER_BLAST);
        } else {
            remove(*other);
        }
    }
}

ShotForecast::Pieces ShotForecast::piecesIn(const Rect& cells) {
    Pieces found;
    for (Piece& piece : pieces_) {
        if (const Rect shared = piece.cells.intersection(cells); !piece.gone && !shared.isEmpty()) {
            const bool isBoss = piece.target && targets_[*piece.target].isBoss;
            // A zombie two cells wide is listed twice for its row, so a bomb there takes two hit
            // points from it; the boss is listed once however many cells he shares.
            found.insert(found.end(), isBoss ? 1 : static_cast<std::size_t>(shared.width * shared.height), &piece);
        }
    }
    return found;
}

// The line is one cell thick and runs through the piece's left column or top row. A row leaves out
// what cannot move down, while a column keeps it.
ShotForecast::Pieces ShotForecast::lineThrough(const Piece& piece, bool horizontal) {
    if (!horizontal) {
        return piecesIn({piece.cells.x, 0, 1, static_cast<double>(rows_)});
    }
    Pieces row = piecesIn({0, piece.cells.y, GAME_WIDTH, 1});
    std::erase_if(row, [](const Piece* other) { return !other->movesDown; });
    return row;
}

} // namespace rollgrave::gameplay
