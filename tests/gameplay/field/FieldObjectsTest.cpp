/*
 * Checks each kind of field object by itself: its size and art, how it turns or passes a ball,
 * what it does when struck and what the end of a turn does to it. Tests place pieces by cell,
 * strike them with a volley, with hit() or by calling onCollideBall directly, and then read the
 * grid, the effects layer and the statistics. A full turn moves whatever can sink down by one row,
 * while hit() leaves the rows as they are. Many levels hold a spare zombie in a corner, so that
 * the level still has one once the object under test is gone.
 */
#include "gameplay/aim/Player.h"
#include "gameplay/field/FlamePair.h"
#include "gameplay/objects/CountLabel.h"
#include "gameplay/objects/zombies/GameObjectRotatableRocket.h"
#include "gameplay/turn/Volley.h"
#include "support/ExpectedProblems.h"
#include "support/FieldTest.h"
#include "toolkit/anim/ClipAnim.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace gameplay;
using enum GameObjectType;
using FieldObjectsTest = FieldTest;

TEST_F(FieldObjectsTest, EveryKindAppearsIsHitAndLeavesWithItsOwnArt) {
    Level level{.pieces = {{LOCKER_NOT_MOVABLE, {10, 10}, 999}}};
    Cell next;
    for (const ObjectKind& kind : ObjectKinds::all()) {
        if (kind.role != ObjectKind::Role::Nothing) {
            // A kind that would cross the right edge starts a new line two rows down: at column 10
            // a width of 2 gives 12, more than 11. Two rows are enough for the tallest kinds.
            next = next.x + kind.width > GAME_WIDTH ? Cell{0, next.y + 2} : next;
            level.pieces.push_back({kind.type, next, 2});
            next.x += kind.width;
        }
    }
    play(level);
    // The sum includes the extra zombie at {10, 10}, and traps are listed apart from the grid's
    // objects. A new kind in the table changes this number.
    ASSERT_EQ(field->getGrid().objects().size() + field->getAllTraps().size(), 43u);
    for (const GameObjectPtr& object : field->getGrid().objects()) {
        const ObjectKind& kind = ObjectKinds::of(*object->getType());
        SCOPED_TRACE(kind.id());
        EXPECT_EQ(object->position(), field->getGrid().placeOf(*object));
        EXPECT_EQ(object->getWidth(), kind.width);
        EXPECT_EQ(object->getHeight(), kind.height);
        EXPECT_EQ(object->canMoveDown(), kind.movesDown);
        EXPECT_EQ(object->asLocker() != nullptr, kind.role == ObjectKind::Role::Zombie);
        EXPECT_EQ(object->isSolid(), kind.role != ObjectKind::Role::Pickup);
        if (const GameObjectLocker* zombie = object->asLocker()) {
            EXPECT_TRUE(zombie->getText()->stage());
            // Alternates the two kinds of frozen art by id, so both get drawn on zombies of
            // various shapes.
            object->asLocker()->freeze(kind.id() % 2 == 0 ? "web_" : "sf_ice_");
        }
    }
    // The copy keeps the loops valid while objects leave the grid, and lets the last one ask about
    // those already removed.
    const GameObjects objects = field->getGrid().objects();
    for (const GameObjectPtr& object : objects) {
        // Striking a bomb may already have removed an object further on in the list, so only those
        // still in their cell are struck.
        if (field->getObject(object->anchor()) == object) {
            object->onCollideBall({});
            field->removeObject(*object);
        }
    }
    host.run(4);
    for (const GameObjectPtr& object : objects) {
        // The present is let off because it leaves by way of the HUD instead of bursting on the
        // field.
        EXPECT_TRUE(object->isDisposed() || object->getType() == PRIZE_INGAME) << object->getSaveEntry().kind;
    }
    EXPECT_EQ(field->getEffects().numChildren(), 0);
}

// A blow that takes the last point blanks the label at once, before the burst has ended. A count
// that reaches zero without a blow shows "0" instead, as the next test checks.
TEST_F(FieldObjectsTest, AZombieStruckToNothingShowsNoCountWhileItBursts) {
    play({{{LOCKER_MOVABLE, {5, 5}, 1}, {LOCKER_MOVABLE, {0, 0}, 9}}});
    const GameObjectPtr zombie = field->getObject({5, 5});
    ASSERT_TRUE(zombie && zombie->asLocker());
    zombie->onCollideBall({});
    EXPECT_EQ(zombie->asLocker()->getText()->getField().text(), "");
    host.run(2);
    EXPECT_TRUE(zombie->isDisposed());
}

TEST_F(FieldObjectsTest, AZombieAtNothingShowsItsNoughtUntilItBursts) {
    play({{{LOCKER_MOVABLE, {5, 5}, 0}, {LOCKER_MOVABLE, {0, 0}, 9}, {TRIANGLE_TYPE_1, {3, 3}, 4}}});
    const auto shownCount = [&](Cell cell) {
        const GameObjectPtr zombie = field->getObject(cell);
        return zombie && zombie->asLocker() ? zombie->asLocker()->getText()->getField().text() : "no zombie";
    };
    EXPECT_EQ(shownCount({5, 5}), "0") << "built with nothing left";
    field->getObject({0, 0})->asLocker()->setCount(-3);
    EXPECT_EQ(shownCount({0, 0}), "0") << "set below nothing from outside";
    field->getObject({3, 3})->asLocker()->setCount(0);
    EXPECT_EQ(shownCount({3, 3}), "0");
}

TEST_F(FieldObjectsTest, ATriangleKeepsItsCountWithinItsSlantedSide) {
    // Each kind fills one corner of its cell; the count's box must stay clear of the diagonal and its ink.
    constexpr double INK = 7;
    // Measured from the middle of the cell to its straight sides. The ink lies half on each side
    // of an outline, so a corner may reach 55 - 3.5 = 51.5 along either axis.
    constexpr double SIDE = 55;
    constexpr double DIAGONAL_OFFSET = 4;
    const struct {
        Kind kind;
        double x; ///< the side of the cell that it fills
        double y;
    } triangles[] = {
        {TRIANGLE_TYPE_1, -1, 1}, {TRIANGLE_TYPE_2, 1, 1}, {TRIANGLE_TYPE_3, -1, -1}, {TRIANGLE_TYPE_4, 1, -1}};
    Level level{.pieces = {{LOCKER_MOVABLE, {0, 0}, 9}}};
    for (const auto& [kind, x, y] : triangles) {
        // The size is read before the piece is added. The plain zombie makes it 1 at first, so the
        // triangles land in columns 2, 4, 6 and 8, where the loop below looks for them.
        level.pieces.push_back({kind, {2 * static_cast<int>(level.pieces.size()), 5}, 88});
    }
    play(level);
    for (std::size_t i = 0; i < std::size(triangles); ++i) {
        const auto& [kind, x, y] = triangles[i];
        const GameObjectPtr zombie = field->getObject({2 * static_cast<int>(i + 1), 5});
        ASSERT_TRUE(zombie && zombie->asLocker()) << static_cast<int>(kind);
        const Rect box = zombie->asLocker()->getText()->getField().getBounds(zombie.get());
        for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y}, Point{box.x, box.bottom()},
                                   Point{box.right(), box.bottom()}}) {
            // Inside the ink of the two straight sides, and on the filled side of the diagonal's ink: the diagonal
            // runs 4 px off the cell's middle, towards the filled corner.
            EXPECT_GE(corner.x * x + corner.y * y, DIAGONAL_OFFSET + INK / 2)
                << static_cast<int>(kind) << " at " << corner.x << "," << corner.y;
            EXPECT_LE(std::abs(corner.x), SIDE - INK / 2) << static_cast<int>(kind);
            EXPECT_LE(std::abs(corner.y), SIDE - INK / 2) << static_cast<int>(kind);
        }
        // The face reads upright: its eyes stand above its count, whichever corner it fills.
        const auto* face = dynamic_cast<const toolkit::ClipAnim*>(zombie->getContent().get());
        ASSERT_TRUE(face && face->getBoneContent("eyes")) << static_cast<int>(kind);
        // Y grows downwards, so the smaller value is the higher one.
        EXPECT_LT(face->getBoneContent("eyes")->getBounds(zombie.get()).bottom(), box.center().y)
            << static_cast<int>(kind);
    }
}

TEST_F(FieldObjectsTest, TheFlamesOfARowOrAColumnRunOutAtTheFieldsFrame) {
    play({{{LOCKER_MOVABLE, {0, 0}, 9}}});
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        for (const Point place : {Point{300, 500}, Point{900, 1300}}) {
            FlamePair flames("angry", axis);
            // Children from this index on are the pair just lit, which keeps anything already on
            // the layer out of the measurement.
            const int before = field->getEffects().numChildren();
            flames.ignite(field->getEffects(), place);
            ASSERT_EQ(field->getEffects().numChildren(), before + 2);
            // Starts as a point where the flames are lit and grows to cover all they touch in 20
            // frames, a third of a second.
            Rect reach = Rect{place.x, place.y, 0, 0};
            for (int frame = 0; frame < 20; ++frame) {
                host.run(1.0 / 60);
                for (int i = before; i < field->getEffects().numChildren(); ++i) {
                    reach = reach.united(field->getEffects().getChildAt(i)->getBounds(field.get()));
                }
            }
            const std::string where =
                fmt::format("{} from {},{}", axis == Axis::Vertical ? "column" : "row", place.x, place.y);
            const double from = axis == Axis::Vertical ? reach.y : reach.x;
            const double to = axis == Axis::Vertical ? reach.bottom() : reach.right();
            const double frame = axis == Axis::Vertical ? FIELD_HEIGHT : FIELD_WIDTH;
            EXPECT_GE(from, -1) << where;
            // The flames must come within one tile of both edges and may pass them by no more than
            // 1 px.
            EXPECT_LT(from, TILE) << where;
            EXPECT_LE(to, frame + 1) << where;
            EXPECT_GT(to, frame - TILE) << where;
            // Lets this pair burn out before the next one is lit.
            host.run(1);
        }
    }
}

// The offset decides which face the rising ball meets. A circle struck 55.9 px left of its middle
// is met at 45 degrees, so the ball leaves level to the left, while the steep side of the hexagon
// only deflects it and it keeps rising.
TEST_F(FieldObjectsTest, EachShapeSendsTheBallWhereItsOutlineFaces) {
    const struct {
        Kind kind;
        double offsetX; ///< of the ball from the middle of the cell
        Point heading;
    } cases[] = {
        {LOCKER_MOVABLE, 50, {0, 1}},    {TRIANGLE_TYPE_1, 20, {0, 1}},     {TRIANGLE_TYPE_2, -20, {0, 1}},
        {TRIANGLE_TYPE_3, 0, {1, 0}},    {TRIANGLE_TYPE_4, 0, {-1, 0}},     {LOCKER_RHOMB, 40, {1, 0}},
        {LOCKER_CIRCLE, -55.9, {-1, 0}}, {LOCKER_HEXAGON, 60, {0.8, -0.6}}, {UNREMOVABLE_RECT, 0, {0, 1}},
    };
    for (const auto& [kind, offsetX, heading] : cases) {
        play({{{kind, {5, 10}, 9}, {LOCKER_MOVABLE, {0, 0}, 9}}});
        field->getPlayer().setX(LAUNCHER_HOME.x + offsetX);
        launchAt(UP);
        // Eight frames are enough to reach row 10 and bounce once. The drop from 9 to 8 shows that
        // a single hit was counted, and -1 stands for the block, which has no count.
        host.run(8.0 / 60);
        const Point flying = field->getVolley().getBalls().at(0)->getBody()->velocity().normalized();
        EXPECT_LT((flying - heading).length(), 0.05) << static_cast<int>(kind);
        EXPECT_EQ(countAt({5, 10}), kind == UNREMOVABLE_RECT ? -1 : 8);
    }
}

// The first volley of 2 balls meets a closed zombie and costs it nothing. It opens at the turn's
// end, loses 2 to the next volley, 9 to 7, and closes again.
TEST_F(FieldObjectsTest, AProtectedZombieTakesHitsEveryOtherTurn) {
    play({{{MOVABLE_PROTECTED_CLOSE, {5, 5}, 9}}, 2});
    shoot();
    EXPECT_EQ(countAt({5, 6}), 9);
    EXPECT_EQ(kindAt({5, 6}), MOVABLE_PROTECTED_OPEN);
    shoot();
    EXPECT_EQ(countAt({5, 7}), 7);
    EXPECT_EQ(kindAt({5, 7}), MOVABLE_PROTECTED_CLOSE);
}

// The blast ignores how much count is left: zombies with 99 go at once. The horizontal charge sets
// off the one at {9, 5}, whose own area then takes {10, 6}. The key beside the square charge
// survives, and so does the zombie at {1, 5}, which cannot move.
TEST_F(FieldObjectsTest, TntTakesItsAreaOutrightAndSetsOffOtherTnt) {
    const std::vector<Piece> bystanders{
        {LOCKER_MOVABLE, {4, 4}, 99},  {LOCKER_MOVABLE, {0, 5}, 99}, {LOCKER_NOT_MOVABLE, {1, 5}, 99},
        {KEY_INGAME, {6, 5}},          {UNREMOVABLE_RECT, {5, 1}},   {LOCKER_BOMB_9, {9, 5}, 99},
        {LOCKER_MOVABLE, {10, 6}, 99},
    };
    const struct {
        Kind kind;
        std::vector<Cell> gone;
    } cases[] = {
        {LOCKER_BOMB_9, {{4, 4}}},
        {LOCKER_BOMB_HORIZONTAL, {{0, 5}, {6, 5}, {9, 5}, {10, 6}}},
        {LOCKER_BOMB_VERTICAL, {{5, 1}}},
    };
    for (const auto& [kind, gone] : cases) {
        Level level{bystanders};
        level.pieces.push_back({kind, {5, 5}, 1});
        play(level);
        hit({5, 5});
        for (const Piece& piece : bystanders) {
            // Comparing the two answers catches both a bystander that should have gone and one
            // that should have stayed.
            EXPECT_EQ(kindAt(piece.cell) == EMPTY, std::ranges::count(gone, piece.cell) == 1)
                << static_cast<int>(kind) << " at " << piece.cell.x << "," << piece.cell.y;
        }
        EXPECT_EQ(stats().getKeysRemoved(), kind == LOCKER_BOMB_HORIZONTAL);
        EXPECT_EQ(around.vibrations, 1);
    }
}

// The anchor of these kinds is their upper left cell, so the middle lies half a tile right for a
// double width and half a tile down for a double height.
TEST_F(FieldObjectsTest, TheScoreOfWhatDiesBurstsFromTheMiddleOfItsCells) {
    const struct {
        Kind kind;
        Point fromAnchor; ///< from the centre of the anchor cell
    } cases[] = {
        {LOCKER_MOVABLE, {0, 0}},
        {LOCKER_MOVABLE_21, {HALF_TILE, 0}},
        {LOCKER_MOVABLE_12, {0, HALF_TILE}},
        {LOCKER_MOVABLE_22, {HALF_TILE, HALF_TILE}},
    };
    for (const auto& [kind, fromAnchor] : cases) {
        play({{{kind, {4, 4}, 1}}});
        hit({4, 4});
        host.run(0.1);
        ASSERT_EQ(field->getEffects().numChildren(), 1) << static_cast<int>(kind);
        EXPECT_EQ(field->getEffects().getChildAt(0)->position(), field->getGrid().centreOf({4, 4}) + fromAnchor)
            << static_cast<int>(kind);
    }
}

TEST_F(FieldObjectsTest, ABombHitsItsLineAtEveryPassAndEachBombOfAChainGoesOffOnce) {
    play({{{HORIZONTAL_BOMB, {5, 5}},
           {HORIZONTAL_BOMB, {7, 5}},
           {HORIZONTAL_BOMB, {8, 5}},
           {VERTICAL_BOMB, {9, 5}},
           {VERTICAL_BOMB, {3, 1}},
           {LOCKER_MOVABLE_21, {0, 5}, 50},
           {LOCKER_MOVABLE, {9, 2}, 50}}});
    shoot(); // the ball passes the first bomb on its way up and on its way down
    // The ball passes twice, three horizontal bombs go off at each pass, and the zombie is struck
    // in both of its cells: 12 in all.
    EXPECT_EQ(countAt({0, 6}), 50 - 2 * 3 * 2);
    EXPECT_EQ(countAt({9, 3}), 50 - 2);
    // The four bombs that went off leave at the turn's end. The two zombies and the untouched bomb
    // from column 3 remain.
    EXPECT_EQ(field->getGrid().objects().size(), 3u);
    EXPECT_EQ(kindAt({3, 2}), VERTICAL_BOMB);
}

TEST_F(FieldObjectsTest, TheRocketTurnsEveryTurnAndClearsOnlyWhatLiesAhead) {
    Level level{{{ROTATABLE_ROCKET, {5, 3}, 1}}};
    for (const Cell cell : {Cell{5, 1}, {5, 5}, {2, 3}, {8, 3}}) {
        level.pieces.push_back({LOCKER_MOVABLE, cell, 99});
    }
    play(level);
    const auto rocket = field->getObject({5, 3})->as<GameObjectRotatableRocket>();
    const Cell before = rocket->heading();
    passTurn();
    const Cell ahead = rocket->heading();
    // A quarter turn clockwise on the screen: up, {0, -1}, becomes right, {1, 0}.
    EXPECT_EQ(ahead, (Cell{-before.y, before.x}));
    hit({5, 4});
    EXPECT_EQ(zombieCount(), 3);
    // All pieces have sunk one row, so the rocket is at {5, 4}. The zombies stand 3 columns to its
    // sides and 2 rows above and below: heading right, the one at {8, 4} is gone.
    EXPECT_EQ(countAt({5 + 3 * ahead.x, 4 + 2 * ahead.y}), -1);
}

TEST_F(FieldObjectsTest, GeneratorsRemoveOrFreezeThreeToFiveZombies) {
    Level level{{{FREEZE_GENERATOR, {0, 0}, 1}, {ROCKET_GENERATOR, {1, 0}, 1}}};
    for (int x = 2; x < GAME_WIDTH; ++x) {
        level.pieces.push_back({LOCKER_MOVABLE, {x, 3}, 99});
    }
    play(level);
    hit({0, 0});
    const auto inRow = [this](int row) {
        return std::ranges::count_if(field->getGrid().objects(), [row](const auto& o) { return o->anchor().y == row; });
    };
    passTurn();
    // Frozen zombies miss one move and are still in their first row, while the others have sunk to
    // the next. Row 0 counts as well, because the rocket generator can be frozen too.
    const auto frozen = inRow(0) + inRow(3);
    EXPECT_THAT(frozen, testing::AllOf(testing::Ge(3), testing::Le(5)));
    passTurn();
    EXPECT_EQ(inRow(0) + inRow(3), 0);

    // The generator has sunk once if it was frozen and twice if it was not.
    hit(field->getObject({1, 1}) ? Cell{1, 1} : Cell{1, 2});
    EXPECT_THAT(9 - zombieCount(), testing::AllOf(testing::Ge(3), testing::Le(5)));
}

TEST_F(FieldObjectsTest, PickupsAndTheBoxPayOut) {
    play({{{BONUS_BALLS, {5, 9}, 3},
           {KEY_INGAME, {5, 8}},
           {TICKET_INGAME, {5, 7}},
           {LOCKER_RECT_BALLS_BONUS, {5, 4}, 2},
           {LOCKER_MOVABLE, {0, 0}, 99}},
          2});
    launchAt(UP);
    // Four balls in the air are the 2 launched and the 2 that the box releases. The pickup's 3
    // appear in the total after the turn, 7.
    ASSERT_TRUE(host.runUntil([this] { return field->getVolley().getBalls().size() == 4; }, 2));
    settle();
    EXPECT_EQ(field->getPlayer().ballsCount(), 2 + 3 + 2);
    EXPECT_EQ(stats().getKeysRemoved(), 1);
    EXPECT_EQ(stats().getTicketsRemoved(), 1);
    EXPECT_EQ(field->getGrid().objects().size(), 1u);
}

TEST_F(FieldObjectsTest, TheArrowTurnsBallsAndGoesAtTheTurnEnd) {
    play({{{UPPER, {5, 10}}, {UPPER, {10, 10}}, {LOCKER_MOVABLE, {0, 0}, 99}}});
    launchAt(UP);
    host.run(8.0 / 60);
    const Point velocity = field->getVolley().getBalls().at(0)->getBody()->velocity();
    // The arrow must really bend the path, but by no more than 45 degrees from straight up, and
    // without changing the speed.
    EXPECT_THAT(std::abs(velocity.angle() / DEGREE - UP), testing::AllOf(testing::Gt(0.01), testing::Le(45)));
    EXPECT_NEAR(velocity.length(), Volley::BALL_SPEED, 1e-6);
    field->skipMoving();
    settle();
    // The arrow that was touched is gone, and the other has only moved down one row.
    EXPECT_EQ(kindAt({5, 11}), EMPTY);
    EXPECT_EQ(kindAt({10, 11}), UPPER);
}

TEST_F(FieldObjectsTest, ThePresentLeavesForTheHudAndOpensTheWheel) {
    play({{{PRIZE_INGAME, {5, 5}}, {LOCKER_MOVABLE, {0, 0}, 9}}});
    const GameObjectPtr present = field->getObject({5, 5});
    launchAt(UP);
    ASSERT_TRUE(host.runUntil([&] { return present->parent() == &around.getHudContainer(); }, 2));
    settle();
    EXPECT_TRUE(present->isDisposed());
    EXPECT_EQ(stats().getScore(), 0);
    EXPECT_THAT(around.asked, testing::ElementsAre("wheel"));
}

TEST_F(FieldObjectsTest, PortalsCarryAVolleyAndARemovedExitIsForgotten) {
    const Level level{
        {{PORTAL_IN, {5, 9}}, {PORTAL_OUT, {1, 6}}, {LOCKER_MOVABLE, {1, 2}, 9}, {LOCKER_MOVABLE, {5, 2}, 9}}, 2};
    play(level);
    shoot();
    // Both balls enter in column 5 and come out in column 1, so the zombie there loses 2 and the
    // one straight ahead loses nothing. The portals are gone after the turn, and the launcher has
    // moved over to where the balls came down.
    EXPECT_EQ(countAt({1, 3}), 7);
    EXPECT_EQ(countAt({5, 3}), 9);
    EXPECT_EQ(field->getGrid().objects().size(), 2u);
    EXPECT_NEAR(field->getPlayer().x(), 174, 10);

    play(level);
    field->removeObject(*field->getObject({1, 6}));
    shoot();
    // With no exit left, the entrance lets the balls fly straight on up column 5.
    EXPECT_EQ(countAt({1, 3}), 9);
    EXPECT_EQ(countAt({5, 3}), 7);
}

// The exit lies below the entrance in the same column, so a ball that flies straight up comes back
// to the entrance again and again.
TEST_F(FieldObjectsTest, ABallThatCirclesBetweenTwoPortalsFliesUntilTheVolleyIsSkipped) {
    play({{{PORTAL_IN, {5, 8}}, {PORTAL_OUT, {5, 10}}, {LOCKER_MOVABLE, {0, 0}, 99}}});
    launchAt(-89.99999);
    EXPECT_FALSE(host.runUntil([this] { return field->isAwaitingShot(); }, 60));
    ASSERT_TRUE(field->isMoving());
    field->skipMoving();
    EXPECT_TRUE(host.runUntil([this] { return field->isAwaitingShot(); }, 5));
}

TEST_F(FieldObjectsTest, ATrapMergesTheLastZombiesWithoutWinningTheLevel) {
    const struct {
        int percent;
        Kind second;
        int merged;
    } cases[] = {{0, TRIANGLE_TYPE_1, 10}, {200, LOCKER_CIRCLE, 14}, {0, LOCKER_BOMB_9, 3}};
    // A percent of 200 doubles the sum of 3 + 4 to 14. A percent of 0 does not wipe the count out:
    // 10 fits one and a half times 7, rounded down. A bomb is not merged, so both pieces keep
    // their own kind and the zombie its 3.
    for (const auto& [percent, second, merged] : cases) {
        play({{{TRAP_21, {2, 5}, percent}, {LOCKER_MOVABLE, {2, 4}, 3}, {second, {3, 4}, 4}}});
        passTurn();
        host.run(2);
        EXPECT_EQ(countAt({2, 5}), merged);
        EXPECT_EQ(kindAt({3, 5}), second == LOCKER_BOMB_9 ? second : LOCKER_MOVABLE_21);
        EXPECT_FALSE(stats().hasResult());
        EXPECT_EQ(stats().getScore(), 0);
    }
}

TEST_F(FieldObjectsTest, ATurnstileTurnsAboutItsBlockBetweenTurns) {
    play({{{TURNSTILE_22_2_CC, {5, 5}}, {LOCKER_MOVABLE, {0, 0}, 9}}});
    const GameObjectPtr turnstile = field->getObject({6, 6});
    const double before = turnstile->getBody()->angle();
    host.run(1);
    EXPECT_NEAR(turnstile->getBody()->angle() - before, -30 * DEGREE, 1e-9);
    // The middle of the four cells from {5, 5}: row 0 starts one tile below the top of the field,
    // hence 7 tiles down and only 6 across.
    EXPECT_EQ(turnstile->getBody()->position(), (Point{6 * TILE, 7 * TILE}));
    shoot();
    EXPECT_EQ(field->getObject({5, 5}), turnstile);
}

TEST_F(FieldObjectsTest, AnObjectIsRefusedWhenAnyOfItsCellsIsTakenOrOutside) {
    // Only the first piece gets in. The second overlaps its lower right cell, and the third would
    // reach past the last column.
    play({{{LOCKER_MOVABLE_22, {4, 4}, 9}, {LOCKER_CIRCLE, {5, 5}, 1}, {LOCKER_MOVABLE_21, {10, 0}, 1}}});
    // In turn these overlap the zombie at {4, 4}, cross the right edge, cross the bottom below row
    // 12 and start left of the field.
    for (const Cell cell : {Cell{3, 3}, {10, 7}, {0, 12}, {-1, 0}}) {
        EXPECT_FALSE(field->addObject(field->getFactory().getObject(LOCKER_MOVABLE_22, 1), cell));
    }
    EXPECT_EQ(field->getGrid().objects().size(), 1u);
    EXPECT_EQ(field->getGrid().emptyCells(0, 12).size(), 13u * 11 - 4);
    EXPECT_EQ(field->getFactory().getObject(204, 0), nullptr);
    EXPECT_THAT(host.console(), testing::HasSubstr("Undefined object 204"));
    expectProblems(host, {"does not fit at"});
}

} // namespace
} // namespace rollgrave::test
