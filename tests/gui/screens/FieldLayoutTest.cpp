/*
 * Measures where things stand on the screen in a level and on the map: the launcher, the bosses,
 * the counts, the HUD's buttons, the panels and stones beside the field. A test brings the game up
 * with startLevel() or bootOnMap(), changes the screen with resizeStage() and the advert banner
 * with showBanner(), lets the host run, and compares bounds in stage px. Many tests take the
 * upright drawing as a reference and hold the turned one against it. The placement checks of the
 * fixture return an empty text when all is well and a description otherwise, so comparing them
 * with "" prints what is wrong. Helpers that go through field() need a level that is running.
 */
#include "ScreensTest.h"
#include "core/settings/Settings.h"
#include "engine/display/Stage.h"
#include "gameplay/aim/Player.h"
#include "gameplay/field/FieldEffects.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/ObjectsContainer.h"
#include "gameplay/level/FieldGeometry.h"
#include "gameplay/level/LevelRecord.h"
#include "gameplay/objects/CountLabel.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/objects/zombies/GameObjectLocker.h"
#include "gameplay/turn/Volley.h"
#include "gui/hud/HudContainer.h"
#include "gui/hud/HudMainTop.h"
#include "gui/hud/Layout.h"
#include "gui/map/AreaContainer.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/panels/BonusLevelPanel.h"
#include "gui/panels/BoostsPanel.h"
#include "gui/panels/KeysLevelPanel.h"
#include "gui/panels/LevelPanel.h"
#include "gui/panels/MovePanel.h"
#include "gui/panels/SidePlaques.h"
#include "gui/panels/StarsPanel.h"
#include "gui/ports/RootPorts.h"
#include "gui/windows/level/RibbonCommon.h"
#include "toolkit/anim/ClipAnim.h"

#include <fmt/format.h>
#include <map>
#include <tuple>
#include <vector>

namespace rollgrave::test {
namespace {

using namespace gameplay;

/// The game's own, but with an advert banner of a height that the test sets.
class BannerSurroundings final : public gui::WindowSurroundings {
public:
    void showHud() override { game_.showHud(); }
    void hideHud() override { game_.hideHud(); }
    // Reads the field at each call, so a height set by a test counts from the next layout on.
    int getTopBannerHeight() const override { return banner; }
    void showTicketsWindow() override { game_.showTicketsWindow(); }

    int banner = 0; ///< stage px

private:
    // The remaining calls are passed on to the game's own surroundings, so the HUD and the tickets
    // window behave as in play.
    gui::RootSurroundings game_;
};

/// What stands on the field, seen on the stage of the whole game: it keeps within the field and off the HUD.
class FieldLayoutTest : public ScreensTest {
protected:
    /// Stage px: the banner of a phone of 1080 px across.
    static constexpr int BANNER = 131;

    // Boss number n is level 10000 + n, started by a player who has reached n * 25: the third boss
    // is level 10003 at level 75.
    static constexpr int BOSSES = 6;
    static constexpr int FIRST_BOSS_LEVEL = 10001;
    static constexpr int LEVELS_BEFORE_A_BOSS = 25;
    /// Its zombies outlast any volley.
    static constexpr int STURDY_LEVEL = 23;

    // The levels and the port are put in place here because the tests boot the game later, and the
    // boot has to find them.
    FieldLayoutTest() {
        // Every boss level starts as a copy of level 1, so the bosses are compared over the same
        // zombies.
        for (int id = FIRST_BOSS_LEVEL; id < FIRST_BOSS_LEVEL + BOSSES; ++id) {
            levels.set(id, Value(levels[1]));
        }
        gameplay::LevelRecord sturdy(11, 20);
        // Two cells far apart, in column 0 and in column 10, hold 800 each. Tests that look at
        // counts rely on finding at least two of three digits here.
        sturdy.set({0, 0}, {1, 800});
        sturdy.set({10, 3}, {1, 800});
        levels.set(STURDY_LEVEL, sturdy.toValue());
        // The former function is copied into the lambda before it is replaced; calling
        // providePorts itself from inside would never end. It runs first, so that the surroundings
        // with the banner are provided last.
        providePorts = [this, others = providePorts] {
            others();
            providePort<gui::WindowSurroundings>(surroundings);
        };
    }

    /// As an advert does when its banner comes or goes.
    void showBanner(int height) {
        // The height has to be set before the event, since the layout asks for it while it handles
        // the resize.
        surroundings.banner = height;
        core::Game::getStage().dispatchEventWith(Stage::RESIZE);
        host.run(0.1);
    }

    BannerSurroundings surroundings;

    // Dereferences the container of the running level, which is null on the map, so it may be used
    // just after a level has started.
    static GameContainer& field() { return *root().getGameContainer(); }

    /// As a player who has won everything before `reached`.
    void startLevel(int level, int reached) {
        // The player's progress and the level to play are separate, because a boss or bonus level
        // has a number far beyond the level reached.
        bootOnMap(reached);
        root().getWindowContainer()->closeAll();
        // With no time for the ribbon the level starts without its announcement. This must be set
        // before play(), and after the boot that brings the settings.
        core::Settings::get().RIBBON_TIME = 0;
        root().play(std::make_shared<GameStats>(model::UserLevel(level)));
        // The container is tested first, because it does not exist for the first frames and
        // field() would dereference null.
        ASSERT_TRUE(host.runUntil([] { return root().getGameContainer() && field().isAwaitingShot(); }));
        // The launcher, the HUD and the panels get time to come to rest, so that the tests measure
        // their final places.
        host.run(0.5);
    }

    /// Stage px: the columns of the field, from the top of the screen to its foot.
    static Rect fieldOnStage() {
        // The field's own rectangle carried to the stage, whatever scale and offset the layout
        // gave it.
        const Rect plate = field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
        // The columns are cut to the screen, as a field may be wider: one from -20 to 1100 on a
        // screen 1080 across gives 0 to 1080. Up and down the whole screen counts.
        return Rect::fromEdges(std::max(plate.x, 0.0), 0, std::min(plate.right(), double(core::Game::width())),
                               core::Game::height());
    }

    /// Stage px, of every button that can be seen of the HUD and of the panels around the field.
    static std::vector<std::pair<std::string, Rect>> hudButtons() {
        std::vector<std::pair<std::string, Rect>> buttons;
        // Held in a std::function so that it can call itself. A hidden child is skipped with
        // everything in it, and a button is taken whole, without a look inside.
        const std::function<void(const Container&)> visit = [&](const Container& node) {
            for (const DisplayObjectPtr& child : node.children()) {
                if (!child->isVisibleInTree()) {
                    continue;
                }
                if (child->name().starts_with("btn_")) {
                    buttons.emplace_back(child->name(), child->getBounds(nullptr));
                } else if (const auto inner = child->as<Container>()) {
                    visit(*inner);
                }
            }
        };
        visit(*root().getHudContainer());
        // These panels are children of the game container and not of the HUD. Just level panels
        // are walked, so the objects on the field are not searched.
        for (const DisplayObjectPtr& child : field().children()) {
            if (const auto panel = child->as<gui::LevelPanel>()) {
                visit(*panel);
            }
        }
        return buttons;
    }

    /// The part of that name in the HUD layer.
    static const DisplayObject& hudPart(std::string_view name) {
        // Searches depth first and stops at the first match. Unlike hudButtons(), it finds hidden
        // parts as well.
        const std::function<const DisplayObject*(const Container&)> visit = [&](const Container& node) {
            for (const DisplayObjectPtr& child : node.children()) {
                if (child->name() == name) {
                    return static_cast<const DisplayObject*>(child.get());
                }
                if (const auto inner = child->as<Container>()) {
                    if (const DisplayObject* found = visit(*inner)) {
                        return found;
                    }
                }
            }
            // The cast gives every return of the lambda the same type, as deduction demands; a
            // bare nullptr would not compile here.
            return static_cast<const DisplayObject*>(nullptr);
        };
        if (const DisplayObject* found = visit(*root().getHudContainer())) {
            return *found;
        }
        // A wrong name ends the test with this message instead of a null reference.
        throw std::logic_error("no such part of the HUD");
    }

    /// The field's panel of this class, or the HUD layer's.
    template <class Panel>
    static Panel& panel() {
        // Looks at the direct children of the two layers, the field first, so a panel that stood
        // in both would be taken from the field.
        for (const Container* layer :
             {static_cast<const Container*>(&field()), static_cast<const Container*>(root().getHudContainer())}) {
            for (const DisplayObjectPtr& child : layer->children()) {
                if (const auto found = child->as<Panel>()) {
                    return *found;
                }
            }
        }
        throw std::logic_error("no such panel");
    }

    static void resizeStage(int width, int height) {
        // The display takes its new size first; the event then makes the layout run for it.
        Display::current().resize(width, height);
        core::Game::getStage().dispatchEventWith(Stage::RESIZE);
    }

    /// Whether a drawing is whole on the screen and beside the field, off its columns; else what is wrong.
    static std::string besideTheField(const Rect& bounds) {
        const Rect plate = field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
        const Rect screen{0, 0, double(core::Game::width()), double(core::Game::height())};
        const std::string where =
            fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", bounds.x, bounds.y, bounds.right(), bounds.bottom());
        // Cutting a box to the screen leaves it as it was just when it lies wholly inside; one
        // that starts at -5 comes back starting at 0 and differs.
        if (bounds.intersection(screen) != bounds) {
            return where + " leaves the screen";
        }
        // Only the horizontal extent counts, as a panel above or below the columns is not beside
        // them. Edges may touch: with the field from 420 on, a drawing that ends at 420 passes and
        // one that ends at 421 does not.
        if (bounds.right() > plate.x && bounds.x < plate.right()) {
            return fmt::format("{} stands over or under the field [{:.0f} .. {:.0f}]", where, plate.x, plate.right());
        }
        return "";
    }

    /// Whether a drawing is whole on the field and under no button of the HUD; else what is wrong.
    static std::string misplacement(const DisplayObject& drawing) { return misplacement(drawing.getBounds(nullptr)); }

    /// The same for stage px.
    static std::string misplacement(const Rect& bounds) {
        // The room is the field's columns cut to the screen, so leaving either of them is reported
        // in the same way.
        const Rect room = fieldOnStage();
        if (bounds.intersection(room) != bounds) {
            return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}] leaves the field [{:.0f} .. {:.0f}]", bounds.x, bounds.y,
                               bounds.right(), bounds.bottom(), room.x, room.right());
        }
        // The first button that is hit ends the search; its name and box go into the message.
        for (const auto& [name, button] : hudButtons()) {
            if (bounds.intersects(button)) {
                return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}] lies under {} [{:.0f} {:.0f} {:.0f} {:.0f}]",
                                   bounds.x, bounds.y, bounds.right(), bounds.bottom(), name, button.x, button.y,
                                   button.right(), button.bottom());
            }
        }
        return "";
    }
};

// The drawing is a child of the launcher and may shift against it. Near a wall it has to stay
// whole, while the launcher's own x must remain where the ball landed.
TEST_F(FieldLayoutTest, TheLauncherStaysWholeOnTheFieldWhereverTheBallsLand) {
    startLevel(LEVELS_BEFORE_A_BOSS - 1, LEVELS_BEFORE_A_BOSS - 1);
    Player& launcher = field().getPlayer();
    const DisplayObject& drawing = *launcher.getChildAt(0);
    for (const int banner : {0, BANNER}) {
        showBanner(banner);
        // The two landings 14 field px from the walls come first and the centre last, because the
        // check after the loops reads the drawing's offset as the centre left it.
        for (const double landing : {14.0, FIELD_WIDTH - 14, FIELD_CENTRE.x}) {
            launcher.setX(landing);
            EXPECT_EQ(misplacement(drawing), "") << landing << " under a banner of " << banner;
            EXPECT_EQ(launcher.x(), landing) << "the balls leave from where the first one landed";
        }
    }
    EXPECT_EQ(drawing.x(), 0) << "away from the walls the drawing stands on the launcher";
}

// The cauldron with its feet, its glow and its count, upright and turned, on phones, tablets and windows, on a common
// level and under a boss's headroom.
TEST_F(FieldLayoutTest, TheWholeLauncherItsGlowAndItsCountStayOnTheScreenOfEveryShapeBannerOrNot) {
    constexpr double COUNT_MARGIN = 4; // stage px kept between the count and the screen's foot
    for (const int level : {STURDY_LEVEL, FIRST_BOSS_LEVEL}) {
        startLevel(level, level == STURDY_LEVEL ? level : LEVELS_BEFORE_A_BOSS);
        const auto& launcher = *field().getPlayer().getChildAt(0)->as<toolkit::Clip>();
        // Takes the first animated figure it meets and asks it for its "halo" bone; the search
        // goes on into other containers just as long as no figure has been found.
        const std::function<DisplayObjectPtr(const Container&)> findHalo = [&](const Container& node) {
            for (const DisplayObjectPtr& child : node.children()) {
                if (const auto anim = child->as<toolkit::ClipAnim>()) {
                    return anim->getBoneContent("halo");
                }
                if (const auto inner = child->as<Container>()) {
                    if (DisplayObjectPtr found = findHalo(*inner)) {
                        return found;
                    }
                }
            }
            return DisplayObjectPtr();
        };
        const DisplayObjectPtr halo = findHalo(launcher);
        // Without the halo the checks of the glow below would have nothing to measure, so the test
        // stops here.
        ASSERT_TRUE(halo);
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1536, 2048},
                                                std::pair{1400, 1400}, std::pair{1920, 1080}, std::pair{2400, 1080},
                                                std::pair{2048, 1536}, std::pair{1152, 648}, std::pair{1728, 972}}) {
                resizeStage(width, height);
                host.run(0.1);
                const std::string where = fmt::format("level {}, {} x {}, banner {}", level, width, height, banner);
                // The usable screen starts under the banner: 1080 x 1920 with a banner of 131
                // leaves 1789 px of height.
                const Rect screen = Rect::fromEdges(0, banner, width, height);
                const Rect whole = launcher.getBounds(nullptr);
                EXPECT_EQ(whole.intersection(screen), whole)
                    << where << ": the launcher [" << whole.y << " .. " << whole.bottom() << "]";
                const Rect glow = halo->getBounds(nullptr);
                EXPECT_EQ(glow.intersection(screen), glow) << where << ": its glow to " << glow.bottom();
                // The count is measured apart from the drawing and has to end 4 px above the foot:
                // at 1916 or higher up on a screen of 1920.
                EXPECT_LE(field().getPlayer().countBounds(*field().stage()).bottom(), height - COUNT_MARGIN)
                    << where << ": its count";
            }
        }
    }
}

TEST_F(FieldLayoutTest, EveryBossStaysWholeOnTheFieldOffTheHudAndAboveTheZombies) {
    for (int boss = 1; boss <= BOSSES; ++boss) {
        startLevel(FIRST_BOSS_LEVEL + boss - 1, boss * LEVELS_BEFORE_A_BOSS);
        const auto walker = field().getBoss();
        ASSERT_TRUE(walker) << boss;
        // The left wall, the middle, and the last column from which the boss's whole width still
        // fits into the field.
        for (const int column : {0, GAME_WIDTH / 2 - 1, GAME_WIDTH - GameObjectBoss::SIZE}) {
            walker->setAnchor({column, walker->anchor().y});
            // The anchor alone tells the grid where the boss is; its drawing has to be moved to
            // the same column as well.
            walker->setX(column * TILE);
            EXPECT_EQ(misplacement(*walker->getContent()), "")
                << "boss " << boss << " in column " << column << ", banner " << gui::Layout::bannerHeight();
        }
    }
}

/// The drawings of the objects layer in the order in which they are painted, each with the object that it belongs to.
std::vector<std::pair<const DisplayObject*, const DisplayObject*>> paintedParts(const Container& layer) {
    // Later entries are painted over earlier ones, so a part can be covered just by those behind
    // it in this list.
    std::vector<std::pair<const DisplayObject*, const DisplayObject*>> parts;
    const std::function<void(const DisplayObject&, const DisplayObject&)> visit = [&](const DisplayObject& node,
                                                                                      const DisplayObject& owner) {
        // These paint nothing of their own that could cover a count, and neither does what is
        // inside them.
        if (!node.visible() || node.alpha() == 0 || node.isMask()) {
            return;
        }
        const auto* inner = dynamic_cast<const Container*>(&node);
        // A count is itself a container, but it is kept as one entry so that the caller can
        // recognise it by its class. Other containers are opened down to their drawings.
        if (!inner || dynamic_cast<const CountLabel*>(&node)) {
            parts.emplace_back(&node, &owner);
            return;
        }
        for (const DisplayObjectPtr& child : inner->children()) {
            visit(*child, owner);
        }
    };
    // Each direct child of the layer is an object, and everything below it is listed with that
    // object as its owner.
    for (const DisplayObjectPtr& object : layer.children()) {
        visit(*object, *object);
    }
    return parts;
}

// Puts each boss in the midst of a ring of zombies, lists the drawings in painting order, and
// looks for a later drawing of the one side that lies over a count of the other.
TEST_F(FieldLayoutTest, NoBossCoversTheCountOfAZombieBesideItNorAZombieTheBosss) {
    // Rows enough above the top of the screen for zombies to stand beside a boss who walks along it.
    for (int id = FIRST_BOSS_LEVEL; id < FIRST_BOSS_LEVEL + BOSSES; ++id) {
        // Replaces the copies of level 1 before any level starts; the record with 800 in its cells
        // has the rows that this test needs.
        levels.set(id, Value(levels[STURDY_LEVEL]));
    }
    for (int boss = 1; boss <= BOSSES; ++boss) {
        startLevel(FIRST_BOSS_LEVEL + boss - 1, boss * LEVELS_BEFORE_A_BOSS);
        const auto walker = field().getBoss();
        ASSERT_TRUE(walker) << boss;
        FieldGrid& grid = field().getGrid();
        // Its left column and bottom row: where it walks along the top, and, for a boss that jumps into the field,
        // where it lands amid the rows.
        std::vector<Cell> corners{{4, grid.deltaY()}};
        // A boss whose anchor is in row 0 walks along the top and gets that place alone; any other
        // is also tried seven rows further down.
        if (walker->anchor().y != 0) {
            corners.push_back({4, grid.deltaY() + 7});
        }
        for (const Cell corner : corners) {
            walker->setAnchor({corner.x, walker->anchor().y == 0 ? 0 : corner.y});
            // The drawing's y is taken from the lower edge of the row: row deltaY gives one tile,
            // and row deltaY + 7 gives eight.
            walker->setPosition(corner.x * TILE, (corner.y - grid.deltaY() + 1) * TILE);
            std::vector<Cell> ring;
            // The ring reaches one column past the boss on either side, one row below it, and as
            // many rows up as the boss is wide.
            for (int x = corner.x - 1; x <= corner.x + GameObjectBoss::SIZE; ++x) {
                for (int y = corner.y - GameObjectBoss::SIZE; y <= corner.y + 1; ++y) {
                    // The boss's own cells, its full width in the two lowest rows, are left out.
                    // For a corner in row 9 these are rows 8 and 9.
                    const bool under =
                        x >= corner.x && x < corner.x + GameObjectBoss::SIZE && y > corner.y - 2 && y <= corner.y;
                    // Cells outside the grid or out of view are dropped, as no count would be seen
                    // there.
                    if (!under && grid.contains({x, y}) && grid.isRowInView(y)) {
                        ring.push_back({x, y});
                    }
                }
            }
            for (const Cell cell : ring) {
                // Whatever already stands in the ring is taken out first, as every cell is filled
                // anew below.
                if (const GameObjectPtr there = grid.at(cell)) {
                    field().removeObject(*there, false);
                }
            }
            // The removals are carried out before the loop below puts new zombies into the same
            // cells.
            field().removeNeedToRemove();
            for (const Cell cell : ring) {
                ASSERT_TRUE(
                    field().addObject(field().getFactory().getObject(GameObjectType::LOCKER_MOVABLE, 88), cell));
            }
            // Brings the objects layer in line with the changed grid, so that the new zombies are
            // among the drawings listed below.
            field().getObjects().updateVisible(grid, false, 0);
            host.run(0.5);

            const auto parts = paintedParts(field().getObjects());

            for (std::size_t i = 0; i < parts.size(); ++i) {
                const auto* count = dynamic_cast<const CountLabel*>(parts[i].first);
                if (!count || !count->isVisibleInTree()) {
                    continue;
                }
                // The box of the text field is used, not of the whole label, since it is the
                // figures that must stay readable.
                const Rect label = count->getField().getBounds(nullptr);
                // Starts behind i, because a drawing painted earlier lies under the count and
                // cannot hide it.
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    // True when exactly one of the two belongs to the boss. Zombies among
                    // themselves, and the boss's parts over its own count, are not judged here.
                    const bool across = (parts[j].second == walker.get()) != (parts[i].second == walker.get());
                    const Rect over = parts[j].first->getBounds(nullptr).intersection(label);
                    // Up to a twentieth of the count's area may be covered: for a box of 60 by 40,
                    // that is 2400 square px, an overlap of 120 is let through.
                    EXPECT_FALSE(across && over.width * over.height > 0.05 * label.width * label.height)
                        << "boss " << boss << " at " << corner.x << "," << corner.y - grid.deltaY() << ": "
                        << (parts[j].second == walker.get() ? "the boss covers a zombie's count at "
                                                            : "a zombie covers the boss's count at ")
                        << fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", label.x, label.y, label.right(),
                                       label.bottom());
                }
            }
        }
    }
}

// Starts the level by hand instead of through startLevel(), which would switch the ribbon off, and
// follows it from the fade-in to the first shot.
TEST_F(FieldLayoutTest, TheLauncherTheHudAndTheBoostsComeAfterTheRibbonThatAnnouncesTheLevel) {
    bootOnMap(STURDY_LEVEL);
    root().getWindowContainer()->closeAll();
    // The whole test is about the ribbon, so the settings must give it some time.
    ASSERT_GT(core::Settings::get().RIBBON_TIME, 0);
    root().play(std::make_shared<GameStats>(model::UserLevel(STURDY_LEVEL)));
    // The ribbon is recognised by its class among the open windows.
    const auto ribbonShown = [] {
        const auto& windows = root().getWindowContainer()->children();
        return std::ranges::any_of(
            windows, [](const DisplayObjectPtr& window) { return window->as<gui::RibbonCommon>() != nullptr; });
    };
    ASSERT_TRUE(host.runUntil([&] { return root().getGameContainer() && ribbonShown(); }));
    // Gives 0 for what is hidden, by itself or through a parent, and otherwise the node's own
    // alpha. The alpha of parents is not multiplied in.
    const auto seen = [](const DisplayObject& node) { return node.isVisibleInTree() ? node.alpha() : 0.0; };
    const auto boosts = [] {
        for (const DisplayObjectPtr& child : field().children()) {
            if (child->as<gui::BoostsPanel>()) {
                return child.get();
            }
        }
        return static_cast<DisplayObject*>(nullptr);
    };
    ASSERT_TRUE(boosts());
    // Six looks 0.05 s apart cover the first 0.3 s after the ribbon has appeared.
    for (int frame = 0; frame < 6; ++frame) {
        host.run(0.05);
        // The ribbon fades in over an empty field.
        EXPECT_EQ(seen(field().getPlayer()), 0) << frame;
        EXPECT_EQ(seen(*root().getHudContainer()), 0) << frame;
        EXPECT_EQ(seen(*boosts()), 0) << frame;
    }
    // The zombies come only once the ribbon has faded out.
    for (int frame = 0; frame < 600 && ribbonShown(); ++frame) {
        for (const GameObjectPtr& object : field().getGrid().objects()) {
            // An object may already be in the grid while the ribbon shows, as long as it is not
            // both on the stage and visible.
            ASSERT_FALSE(object->stage() && object->isVisibleInTree()) << "frame " << frame;
        }
        host.run(1.0 / 60);
    }
    // The level has to reach its first shot before the three are looked at again, now at full
    // strength.
    ASSERT_TRUE(host.runUntil([] { return field().isAwaitingShot(); }));
    host.run(0.5);
    EXPECT_EQ(seen(field().getPlayer()), 1);
    EXPECT_EQ(seen(*root().getHudContainer()), 1);
    EXPECT_EQ(seen(*boosts()), 1);
}

TEST_F(FieldLayoutTest, OnALevelThatNoRibbonAnnouncesTheHudAndTheBoostsStayFromTheStart) {
    // The ribbon's time is set for each case, so that the first level is shown to go without one
    // even though two seconds are allowed for it.
    struct Case {
        int level;
        double ribbonSeconds;
    };
    // The first level and a ribbon switched off by the server; an offer's level is the screens' test to show.
    for (const Case& unannounced : {Case{1, 2.0}, Case{STURDY_LEVEL, 0.0}}) {
        SCOPED_TRACE(unannounced.level);
        bootOnMap(STURDY_LEVEL);
        root().getWindowContainer()->closeAll();
        host.run(0.5);
        // Has to be set after the boot and before play(), which starts the level with it.
        core::Settings::get().RIBBON_TIME = unannounced.ribbonSeconds;
        root().play(std::make_shared<GameStats>(model::UserLevel(unannounced.level)));
        // Waits just for the container and not for the first shot, so that a HUD that vanished for
        // the opening frames would be noticed.
        ASSERT_TRUE(host.runUntil([] { return root().getGameContainer() != nullptr; }));
        const auto seen = [](const DisplayObject& node) { return node.isVisibleInTree() ? node.alpha() : 0.0; };
        const DisplayObject* boosts = nullptr;
        for (const DisplayObjectPtr& child : field().children()) {
            if (child->as<gui::BoostsPanel>()) {
                boosts = child.get();
            }
        }
        ASSERT_TRUE(boosts);
        // The first look comes before any time has passed, the last after 0.35 s.
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_EQ(seen(*root().getHudContainer()), 1) << frame;
            EXPECT_EQ(seen(*boosts), 1) << frame;
            host.run(0.05);
        }
    }
}

// One level is started once; the turn and the banner are then changed around it, which also shows
// that the panel follows a layout made anew.
TEST_F(FieldLayoutTest, TheKeysStayOffTheFieldAndTheButtonsUnderABannerUprightOrTurned) {
    constexpr int LEVEL_WITH_A_KEY = 18;
    startLevel(LEVEL_WITH_A_KEY, LEVEL_WITH_A_KEY);
    const gui::KeysLevelPanel* keys = nullptr;
    for (const DisplayObjectPtr& panel : root().getHudContainer()->children()) {
        // Keeps the first panel of the class and passes over the rest.
        keys = keys ? keys : panel->as<gui::KeysLevelPanel>().get();
    }
    ASSERT_TRUE(keys);
    for (const bool turned : {false, true}) {
        if (turned) {
            Display::current().resize(core::Game::height(), core::Game::width());
        }
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            const Rect drawn = keys->content().getBounds(nullptr);
            // The field's rectangle is not cut to the screen here, so the keys must keep off it
            // even where it reaches past the edge.
            const Rect plate = field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
            const std::string where = fmt::format("turned {}, banner {}", turned, banner);
            EXPECT_FALSE(drawn.intersects(plate)) << where;
            // The top edge of the keys may touch the banner's foot but not rise above it.
            EXPECT_GE(drawn.y, banner) << where;
            EXPECT_LE(drawn.right(), core::Game::width()) << where;
            for (const auto& [name, button] : hudButtons()) {
                EXPECT_FALSE(drawn.intersects(button)) << name << ", " << where;
            }
        }
    }
}

// Checks the padlock in the middle of its rattle, taps again, and checks that it comes back to its
// exact place with no window opened.
TEST_F(FieldLayoutTest, ALockedBoostSlotRattlesItsPadlockAtATouchAndOpensNothing) {
    startLevel(9, 9);
    DisplayObject* lock = shown("locked");
    ASSERT_TRUE(lock) << "a new player has a boost to unlock";
    // The tap goes to the middle of the slot, the padlock's parent, as a player would touch it,
    // and not to the padlock itself.
    const auto* slot = lock->parent();
    const int windowsBefore = root().getWindowContainer()->numChildren();
    const Point rest = lock->position();
    tap(slot->getBounds(nullptr).center());
    host.run(0.05);
    // After 0.05 s the rattle is under way, so the padlock has to be seen turned.
    EXPECT_NE(lock->rotation(), 0);
    // The second tap falls into the running rattle. If that took the tilted padlock for its
    // resting state, the checks after it would find an angle or an offset left over.
    tap(slot->getBounds(nullptr).center());
    host.run(1);
    EXPECT_EQ(lock->rotation(), 0);
    EXPECT_EQ(lock->position(), rest);
    EXPECT_EQ(root().getWindowContainer()->numChildren(), windowsBefore);
}

// The effects layer has a mask; its box is compared with the field, the HUD's buttons, the boss
// and the launcher, on a common level and on a boss's.
TEST_F(FieldLayoutTest, TheFieldsPassingSightsAreCutToTheFieldUnderTheHudAndTheLauncher) {
    for (const auto& [level, reached] : {std::pair{LEVELS_BEFORE_A_BOSS - 1, LEVELS_BEFORE_A_BOSS - 1},
                                         std::pair{FIRST_BOSS_LEVEL, LEVELS_BEFORE_A_BOSS}}) {
        startLevel(level, reached);
        const FieldEffects& effects = field().getEffects();
        ASSERT_TRUE(effects.mask()) << level;
        // The mask's box goes through its own matrix into the effects layer and from there into
        // field px. It is worked out once, and the loop below just carries it to the stage anew as
        // the banner changes the field's place.
        const Rect cut =
            effects.getTransformationMatrix(&field()).apply(effects.maskMatrix().apply(effects.mask()->localBounds()));
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            EXPECT_EQ(misplacement(field().getTransformationMatrix(nullptr).apply(cut)), "")
                << level << " under a banner of " << banner;
        }
        EXPECT_EQ(cut.x, 0);
        EXPECT_EQ(cut.width, FIELD_WIDTH);
        // The cut begins at the field's top edge or above it, and with a boss no lower than the
        // top of its drawing, so that effects on the boss are not cut off.
        EXPECT_LE(cut.y, field().getBoss() ? field().getBoss()->getContent()->getBounds(&field()).y : 0) << level;
        EXPECT_GT(cut.bottom(), field().getPlayer().getBounds(&field()).bottom()) << "a boost's burst on the launcher";
        // Children are painted in their order, so the lower index puts the effects under the
        // launcher.
        EXPECT_LT(field().getChildIndex(effects), field().getChildIndex(field().getPlayer()));
    }
}

// Shoots from close to each wall, where the launcher stands in a corner, and looks at the arrows
// just after the volley has been quickened.
TEST_F(FieldLayoutTest, TheArrowsOfAQuickenedVolleyKeepToTheBottomRowsAwayFromTheLauncher) {
    startLevel(STURDY_LEVEL, STURDY_LEVEL);
    constexpr int MANY_BALLS = 100;
    // Half a tile from either wall puts the launcher into the outermost column.
    for (const double landing : {HALF_TILE, FIELD_WIDTH - HALF_TILE}) {
        field().getPlayer().setX(landing);
        // So many balls that the volley is still in the air when the time for the quickening
        // comes.
        field().getPlayer().setBallsCount(MANY_BALLS);
        // A steep shot: y grows downwards, so -80 degrees points almost straight up, by about
        // (0.17, -0.98).
        field().move(Point::polar(1, -80 * DEGREE));
        host.run(Volley::INCREASE_SPEED_TIME + 0.2);
        const FieldEffects& effects = field().getEffects();
        ASSERT_GT(effects.numChildren(), 0);
        // Children are added at the end, so the last one is the latest effect, the arrows.
        const Rect arrows = effects.getChildAt(effects.numChildren() - 1)->getBounds(&field());
        EXPECT_GT(arrows.y, FIELD_HEIGHT / 2) << landing;
        EXPECT_LE(arrows.bottom(), FIELD_HEIGHT) << landing;
        EXPECT_FALSE(arrows.intersects(field().getPlayer().getBounds(&field()))) << landing;
        // Cuts the volley short, as the launcher can be placed for the next shot just when the
        // field awaits one again.
        field().skipMoving(0);
        ASSERT_TRUE(host.runUntil([] { return field().isAwaitingShot(); }));
    }
}

// The badge and its word are both held against the tickets' counter and the field, upright and
// turned, with and without the banner.
TEST_F(FieldLayoutTest, OnABonusLevelTheSoundBadgeStandsClearOfTheTicketsCounter) {
    constexpr int LEVEL_BEFORE_THE_BONUS = 10;
    constexpr int FIRST_BONUS_LEVEL = 20001;
    startLevel(FIRST_BONUS_LEVEL, LEVEL_BEFORE_THE_BONUS);
    // Makes sure that the level number really led to a bonus level, as the counter looked for next
    // belongs to that kind.
    ASSERT_TRUE(field().getStats().isBonusLevel());
    const gui::BonusLevelPanel* counter = nullptr;
    for (const DisplayObjectPtr& panel : root().getHudContainer()->children()) {
        counter = counter ? counter : panel->as<gui::BonusLevelPanel>().get();
    }
    ASSERT_TRUE(counter);
    for (const bool turned : {false, true}) {
        if (turned) {
            Display::current().resize(core::Game::height(), core::Game::width());
        }
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            // Looked up again after each layout, so that the parts measured are those on show at
            // that moment.
            const DisplayObject* badge = shown("sound_badge");
            const DisplayObject* word = shown("sound_text");
            // Both are needed: a badge without its word would leave half of the drawing
            // unmeasured.
            ASSERT_TRUE(badge && word);
            const Rect tickets = counter->content().part("money_panel").getBounds(nullptr);
            for (const DisplayObject* part : {badge, word}) {
                const Rect drawn = part->getBounds(nullptr);
                EXPECT_FALSE(drawn.intersects(tickets))
                    << part->name()
                    << fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}]", drawn.x, drawn.y, drawn.right(), drawn.bottom())
                    << fmt::format(" under [{:.0f} {:.0f} {:.0f} {:.0f}], turned {}, banner {}", tickets.x, tickets.y,
                                   tickets.right(), tickets.bottom(), turned, banner);
                const Rect plate =
                    field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
                EXPECT_FALSE(drawn.intersects(plate)) << part->name() << " lies on the field";
            }
        }
    }
}

// Runs through the shapes on one level without a boss or a banner; where the screen is higher than
// wide, or square, the scale has to match the formula exactly.
TEST_F(FieldLayoutTest, WithoutABannerOrABossTheFieldHasTheBandedScaleOnEveryScreenAndItsBoostsStayOnIt) {
    startLevel(LEVELS_BEFORE_A_BOSS - 1, LEVELS_BEFORE_A_BOSS - 1);
    // A tall phone, a 3:4 tablet, a square screen, and the phone and the window turned.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1400, 1400},
                                        std::pair{1920, 1080}, std::pair{1728, 972}}) {
        resizeStage(width, height);
        host.run(0.1);
        const std::string where = fmt::format("{} x {}", width, height);
        // The field's width must fit across the screen, and its height with 500 field px more must
        // fit down it; the tighter of the two sets the scale.
        const double banded = std::min(width / FIELD_WIDTH, height / (FIELD_HEIGHT + 500));
        // A square screen counts as upright here, since its width is not greater than its height.
        if (width > height) {
            // Turned, the boosts stand beside the field, which takes the height under its sky: its rows in play and
            // the launcher's count are on the screen, and only the hidden row above them may not be.
            EXPECT_GT(field().scaleX(), 1.05 * banded) << where;
            const Rect rows = field().getTransformationMatrix(nullptr).apply(
                Rect::fromEdges(0, TILE, FIELD_WIDTH, LAUNCHER_HOME.y + 60));
            // The tiny allowance is for rounding in the matrix, which may put an edge meant for 0
            // just below it.
            EXPECT_GE(rows.y, -1e-9) << where;
            EXPECT_LE(rows.bottom(), height) << where;
        } else {
            EXPECT_NEAR(field().scaleX(), banded, 1e-9) << where;
        }
        const Rect boosts = panel<gui::BoostsPanel>().content().getBounds(nullptr);
        EXPECT_LE(boosts.bottom(), height) << where;
        EXPECT_GE(boosts.x, 0) << where;
        EXPECT_LE(boosts.right(), width) << where;
    }
}

// Measures the launcher's count and each slot anew on five upright shapes and asks for a gap
// between them.
TEST_F(FieldLayoutTest, TheBoostSlotsKeepClearOfTheLaunchersCountOnPhonesAndTablets) {
    startLevel(LEVELS_BEFORE_A_BOSS - 1, LEVELS_BEFORE_A_BOSS - 1);
    const auto launcher = field().getPlayer().getChildAt(0)->as<toolkit::Clip>();
    ASSERT_TRUE(launcher);
    // The parts stay the same objects through the resizes, so the pointer is taken once and just
    // the bounds are read again.
    const DisplayObject* count = &launcher->part("text");
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1440, 1800},
                                        std::pair{1200, 1920}, std::pair{1080, 2400}}) {
        resizeStage(width, height);
        host.run(0.1);
        const Rect launcherCount = count->getBounds(nullptr);
        for (const char* slot : {"item_0", "item_1", "item_2"}) {
            const Rect drawn = panel<gui::BoostsPanel>().content().clip(slot).getBounds(nullptr);
            const std::string where = fmt::format("{} on {} x {}", slot, width, height);
            // With the count ending at 1700, a slot may start no higher than 1718.
            EXPECT_GE(drawn.y - launcherCount.bottom(), 18) << where;
            EXPECT_LE(drawn.bottom(), height) << where;
        }
    }
}

// Takes the sizes on an upright screen, then those on two turned ones, and compares them by
// position in the array.
TEST_F(FieldLayoutTest, TurnedTheStarBarTheBoostsAndTheMoveButtonsStandBesideTheFieldAsLargeAsUpright) {
    startLevel(STURDY_LEVEL, STURDY_LEVEL);
    gui::MovePanel& moves = panel<gui::MovePanel>();
    // The move buttons are shown by hand, because no volley is flying that would bring them up.
    moves.show();
    // The order must match that of NAMES below, and the star bar must stay first, since index 0 is
    // given a rule of its own.
    const auto drawn = [&] {
        return std::array{panel<gui::StarsPanel>().content().getBounds(nullptr),
                          panel<gui::BoostsPanel>().content().clip("item_0").getBounds(nullptr),
                          panel<gui::BoostsPanel>().content().getBounds(nullptr),
                          moves.content().clip("btn_skip").getBounds(nullptr), moves.content().getBounds(nullptr)};
    };
    resizeStage(1080, 1920);
    host.run(0.1);
    const auto upright = drawn();
    constexpr std::array NAMES{"the star bar", "a boost", "the boosts", "the skip button", "the move buttons"};
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1728, 972}}) {
        resizeStage(width, height);
        host.run(0.1);
        const auto turned = drawn();
        for (std::size_t i = 0; i < NAMES.size(); ++i) {
            const std::string where = fmt::format("{} on {} x {}", NAMES[i], width, height);
            EXPECT_EQ(besideTheField(turned[i]), "") << where;
            // As large as upright, on a screen whose shorter side is that of the upright one; the star bar as large as
            // the room left of the field leaves it, with a margin on either side for its stars as they pop.
            const double shorter = std::min(width, height) / 1080.0;
            // What is left of the field, less 56 px on either side: with the field starting at
            // 500, the bar has 388 px.
            const double room = field().areaOnStage().x - 2 * 56;
            // For the star bar, the part of its upright size that fits the room: 388 px for a bar
            // of 485 at a shorter side of 1080 gives 0.8. The other parts have to keep their full
            // size.
            const double share = i == 0 ? std::min(1.0, room / (shorter * upright[i].width)) : 1.0;
            // Five per cent are allowed for. The bar of the example may shrink to 0.76 of its
            // upright height, and a boost on 1728 x 972 to 0.95 * 0.9 = 0.855 of it.
            EXPECT_GE(turned[i].height, 0.95 * share * shorter * upright[i].height) << where;
        }
    }
}

// Beside the tablet's broad turned field the star bar has no room to lie at its upright size: it stands on end, as long
// as upright, beside the field, under the top bar, and its stars pop whole on the screen there.
TEST_F(FieldLayoutTest, TurnedOnATabletTheStarBarStandsOnEndAtItsUprightSizeBesideTheField) {
    startLevel(STURDY_LEVEL, STURDY_LEVEL);
    // Reads the panel's bounds anew at each call, as the same panel is measured on three screens
    // per banner.
    const auto bar = [] { return panel<gui::StarsPanel>().content().getBounds(nullptr); };
    for (const int banner : {0, BANNER}) {
        showBanner(banner);
        resizeStage(1536, 2048);
        host.run(0.1);
        const Rect upright = bar();
        resizeStage(2048, 1536);
        host.run(0.1);
        const Rect turned = bar();
        const std::string where = fmt::format("banner {}", banner);
        // On end, its height answers to its upright width: a bar 600 px long upright must be at
        // least 570 px high here.
        EXPECT_GE(turned.height, 0.95 * upright.width) << where;
        EXPECT_EQ(besideTheField(turned), "") << where;
        for (const auto& [name, button] : hudButtons()) {
            EXPECT_FALSE(turned.intersects(button)) << "the bar under " << name << ", " << where;
        }
        // The full score earns all three stars at once and so starts their popping.
        field().getStats().addScore(field().getStats().getMaxScore());
        // Follows the stars for 90 frames, 1.5 s, because a star grows past its resting size on
        // the way and could leave the screen just for a moment.
        for (int frame = 0; frame < 90; ++frame) {
            for (const char* star : {"star_1", "star_2", "star_3"}) {
                const Rect drawn = panel<gui::StarsPanel>().content().part(star).getBounds(nullptr);
                ASSERT_EQ(besideTheField(drawn), "") << star << ", " << where << ", frame " << frame;
            }
            host.run(1.0 / 60);
        }
        // Where it has room to lie, it lies again.
        resizeStage(1920, 1080);
        host.run(0.1);
        // Lying is told from standing by the longer side of its box.
        EXPECT_GT(bar().width, bar().height) << where;
    }
}

// Turned, the top bar's buttons, counters and badge are as large on the screen as upright, on the map and in a level,
// on every shape of phone and on the tablet, where the room beside the broad field is narrower; and they stand apart,
// under the banner, and in a level off the field and off the stones of the panels beside it.
TEST_F(FieldLayoutTest, TurnedTheTopBarsButtonsAreAsLargeAsUprightAndStandClearOnEveryScreen) {
    // Upright, across and down.
    constexpr std::array SHAPES{std::pair{1080, 1920}, std::pair{648, 1152},  std::pair{720, 1280},
                                std::pair{1080, 2340}, std::pair{1080, 2400}, std::pair{1440, 3200},
                                std::pair{1536, 2048}};
    // Stage px, by name, of what the top bar shows.
    const auto topBar = [] {
        // Keyed by name, so that the parts of the upright screen can be found again on the turned
        // one.
        std::map<std::string, Rect> parts;
        for (const DisplayObjectPtr& layer : root().getHudContainer()->children()) {
            const auto bar = layer->as<gui::HudMainTop>();
            // A HUD container may hold several layers; just a top bar that is visible is searched.
            if (!bar || !bar->isVisibleInTree()) {
                continue;
            }
            const std::function<void(const Container&)> visit = [&](const Container& node) {
                for (const DisplayObjectPtr& child : node.children()) {
                    const std::string& name = child->name();
                    if (!child->isVisibleInTree()) {
                        continue;
                    }
                    // A part that matches is recorded whole and not searched further, so a button
                    // inside a counter's panel does not count as overlapping it.
                    if (name.starts_with("btn_") || name.ends_with("_panel") || name == "sound_badge") {
                        parts[name] = child->getBounds(nullptr);
                    } else if (const auto inner = child->as<Container>()) {
                        visit(*inner);
                    }
                }
            };
            visit(*bar);
        }
        return parts;
    };
    // Stage px by which a drawing reaches past the screen's edges or up over the banner.
    const auto overhang = [](const Rect& drawn, int banner) {
        // The largest overshoot of the four sides, and 0 when there is none: a box from x = -3
        // that is inside on its other sides gives 3.
        return std::max({-drawn.x, banner - drawn.y, drawn.right() - core::Game::width(),
                         drawn.bottom() - core::Game::height(), 0.0});
    };
    for (const bool inLevel : {false, true}) {
        if (inLevel) {
            startLevel(STURDY_LEVEL, STURDY_LEVEL);
        } else {
            bootOnMap(3);
            root().getWindowContainer()->closeAll();
        }
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            for (const auto& [width, height] : SHAPES) {
                const std::string where =
                    fmt::format("{}, {} x {} turned, banner {}", inLevel ? "level" : "map", height, width, banner);
                // The upright shape comes first in every round, as its sizes and overshoots are
                // the measure for the turned one.
                resizeStage(width, height);
                host.run(0.1);
                const auto upright = topBar();
                std::map<std::string, double> uprightOverhang;
                for (const auto& [name, drawn] : upright) {
                    // Each part keeps its own upright overshoot, as some may reach past the edge
                    // by their glow and others not at all.
                    uprightOverhang[name] = overhang(drawn, banner);
                }
                resizeStage(height, width);
                host.run(0.1);
                const auto turned = topBar();
                // An empty bar would pass the loop below without a single check.
                ASSERT_GE(turned.size(), 2u) << where;
                for (const auto& [name, drawn] : turned) {
                    // A part that shows on the turned screen alone has no size to be compared
                    // with, so it ends the test.
                    ASSERT_TRUE(upright.contains(name)) << name << ", " << where;
                    // The width decides the scale. It must be within one per cent of the upright
                    // one, and the height must follow it, so that nothing is stretched.
                    const double share = drawn.width / upright.at(name).width;
                    EXPECT_GE(share, 0.99) << name << ", " << where;
                    EXPECT_LE(share, 1.01) << name << ", " << where;
                    EXPECT_NEAR(drawn.height / upright.at(name).height, share, 0.01) << name << ", " << where;
                    // A button with a glow may reach past the screen's edge a little, upright as well.
                    EXPECT_LE(overhang(drawn, banner), uprightOverhang.at(name) + 1)
                        << name << " reaches past the screen or over the banner, " << where;
                    for (const auto& [other, elsewhere] : turned) {
                        // Each part is compared with all the others; the name keeps it from being
                        // compared with itself.
                        EXPECT_TRUE(name == other || !drawn.intersects(elsewhere))
                            << name << " over " << other << ", " << where;
                    }
                    // On the map there is no field, and field() below would have nothing to refer
                    // to.
                    if (!inLevel) {
                        continue;
                    }
                    const Rect plate =
                        field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
                    // A part may stand on either side of the columns and may touch them, but not
                    // reach over them.
                    EXPECT_TRUE(drawn.right() <= plate.x || drawn.x >= plate.right())
                        << name << " over the field, " << where;
                    const gui::SidePlaques& stones = panel<gui::SidePlaques>();
                    for (const char* stone : {"stars", "column"}) {
                        EXPECT_FALSE(drawn.intersects(stones.content().part(stone).getBounds(nullptr)))
                            << name << " over the " << stone << " stone, " << where;
                    }
                }
            }
        }
    }
}

// Remembers the height of each count upright under its label's address, and looks the same label
// up again on the turned screens.
TEST_F(FieldLayoutTest, TurnedEveryCountOnTheFieldStandsAtLeastFourFifthsAsHighAsUprightBannerOrNot) {
    // Stage px high, of each count that shows on the field, the boss's among them; as the field scales it, leaving out
    // how its zombie's idle motion stretches it for a moment.
    const auto countHeights = [] {
        // The label's address serves as the key. No shot is fired between the layouts, so the
        // zombies and their labels stay the same.
        std::map<const CountLabel*, double> heights;
        // The matrix entry d is the vertical scale from field px to stage px.
        const double fieldScale = field().getTransformationMatrix(nullptr).d;
        const std::function<void(const Container&)> visit = [&](const Container& node) {
            for (const DisplayObjectPtr& child : node.children()) {
                if (const auto* label = dynamic_cast<const CountLabel*>(child.get()); label && label->stage()) {
                    // The text's height within its own label times the field's scale, which leaves
                    // out every scale between the two, such as the stretching of the zombie.
                    heights[label] = fieldScale * label->getField().getBounds(label).height;
                } else if (const auto inner = child->as<Container>()) {
                    visit(*inner);
                }
            }
        };
        visit(field().getObjects());
        return heights;
    };
    for (const int level : {STURDY_LEVEL, FIRST_BOSS_LEVEL + 2}) {
        // The second of the two levels is the third boss, 10003, which goes with 75 levels
        // reached.
        startLevel(level, level == STURDY_LEVEL ? level : 3 * LEVELS_BEFORE_A_BOSS);
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            resizeStage(1080, 1920);
            host.run(0.1);
            const auto upright = countHeights();
            // At least two counts must show, so that the comparison below has something to
            // compare.
            ASSERT_GE(upright.size(), 2u);
            for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1728, 972}}) {
                resizeStage(width, height);
                host.run(0.1);
                const std::string where = fmt::format("level {}, banner {}, {} x {}", level, banner, width, height);
                const double shorter = std::min(width, height) / 1080.0;
                for (const auto& [label, turned] : countHeights()) {
                    ASSERT_TRUE(upright.contains(label)) << where;
                    // On 1728 x 972 the shorter side is 0.9 of 1080, so a count 40 px high upright
                    // has to be at least 0.8 * 0.9 * 40 = 28.8 px high.
                    EXPECT_GE(turned, 0.8 * shorter * upright.at(label))
                        << where << ": " << label->getField().text() << " is " << turned << " px high against "
                        << upright.at(label) << " upright";
                }
            }
        }
    }
}

// Upright, a count fits a box of 70 px of its own units, which the grin or maw under it holds. Enlarged on a turned
// field, a count of three digits grows taller, but no wider than that.
TEST_F(FieldLayoutTest, TurnedAnEnlargedCountIsNoWiderThanThePlateUnderItHolds) {
    constexpr double PLATE_ROOM = 70;
    startLevel(STURDY_LEVEL, STURDY_LEVEL);
    for (const int banner : {0, BANNER}) {
        showBanner(banner);
        for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1728, 972}}) {
            resizeStage(width, height);
            host.run(0.1);
            int seen = 0;
            const std::function<void(const Container&)> visit = [&](const Container& node) {
                for (const DisplayObjectPtr& child : node.children()) {
                    if (const auto* label = dynamic_cast<const CountLabel*>(child.get()); label && label->stage()) {
                        const TextField& text = label->getField();
                        // The matrix entry a is the horizontal scale from the text to its label.
                        // The field's scale is not in it, so a larger screen does not make the
                        // result larger.
                        const double drawn = text.getTransformationMatrix(label).a * text.textBounds().width;
                        EXPECT_LE(drawn, PLATE_ROOM + 0.01) << fmt::format("{} x {}, banner {}: {} is {:.1f} wide",
                                                                           width, height, banner, text.text(), drawn);
                        // Counts the labels that were measured; the check after the walk fails if
                        // the level showed fewer than two.
                        ++seen;
                    } else if (const auto inner = child->as<Container>()) {
                        visit(*inner);
                    }
                }
            };
            visit(field().getObjects());
            EXPECT_GE(seen, 2);
        }
    }
}

// Turned, a common level's board shows whole down from its top edge, under the banner if there is one.
TEST_F(FieldLayoutTest, TurnedACommonLevelShowsTheTopEdgeOfItsBoard) {
    startLevel(STURDY_LEVEL, STURDY_LEVEL);
    for (const int banner : {0, BANNER}) {
        showBanner(banner);
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1728, 972}}) {
            resizeStage(width, height);
            host.run(0.1);
            // The field's origin is the top left corner of the board.
            const Point edge = field().getTransformationMatrix(nullptr).apply(Point{0, 0});
            EXPECT_GE(edge.y, banner) << fmt::format("{} x {}, banner {}", width, height, banner);
        }
    }
}

// Turned, a level shows the scenery above its board as upright: its horizon with the moon, the gate and the landmarks.
TEST_F(FieldLayoutTest, TurnedEveryLevelShowsItsSkyAboveTheBoardUnderTheBannerIfAny) {
    constexpr double SKY = 200; // field px, down to the horizon at the board's top edge
    for (const int level : {STURDY_LEVEL, FIRST_BOSS_LEVEL}) {
        startLevel(level, level == STURDY_LEVEL ? level : LEVELS_BEFORE_A_BOSS);
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            for (const auto& [width, height] :
                 {std::pair{1920, 1080}, std::pair{1152, 648}, std::pair{2400, 1080}, std::pair{2048, 1536}}) {
                resizeStage(width, height);
                host.run(0.1);
                const double horizon = field().getTransformationMatrix(nullptr).apply(Point{0, 0}).y;
                // The strip is divided by the field's scale to get field px: an edge at 281 under
                // a banner of 131, at a scale of 0.6, leaves 250.
                EXPECT_GE((horizon - banner) / field().scaleY(), SKY)
                    << fmt::format("level {}, {} x {}, banner {}", level, width, height, banner);
            }
        }
    }
}

// Turned, stones beside the field hold the boosts with the move buttons that take their place, the panel left of the
// field, and the buttons in the top corners; upright none shows.
TEST_F(FieldLayoutTest, TurnedStonesBesideTheFieldHoldItsPanelsAndTheCornerButtons) {
    constexpr int LEVEL_BEFORE_THE_BONUS = 10;
    constexpr int FIRST_BONUS_LEVEL = 20001;
    // Cutting the drawing to the stone leaves it unchanged just when it lies wholly within.
    const auto holds = [](const Rect& stone, const Rect& drawn) { return drawn.intersection(stone) == drawn; };
    for (const auto& [level, reached] :
         {std::pair{STURDY_LEVEL, STURDY_LEVEL}, std::pair{FIRST_BONUS_LEVEL, LEVEL_BEFORE_THE_BONUS}}) {
        startLevel(level, reached);
        const bool bonus = field().getStats().isBonusLevel();
        const gui::SidePlaques& stones = panel<gui::SidePlaques>();
        // Reads the bounds at each call, as the stones move with every layout.
        const auto stone = [&](const char* name) { return stones.content().part(name).getBounds(nullptr); };
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            resizeStage(1080, 1920);
            host.run(0.1);
            // Checked before each set of turned shapes, so that from the second banner on it also
            // shows the stones vanishing again after a turn back.
            EXPECT_FALSE(stones.isVisibleInTree()) << "upright, level " << level;
            for (const auto& [width, height] :
                 {std::pair{1920, 1080}, std::pair{1152, 648}, std::pair{2400, 1080}, std::pair{2048, 1536}}) {
                resizeStage(width, height);
                host.run(0.1);
                const std::string where = fmt::format("level {}, {} x {}, banner {}", level, width, height, banner);
                ASSERT_TRUE(stones.isVisibleInTree()) << where;
                // Each stone, with what it holds.
                std::vector<std::tuple<const char*, std::string, Rect>> held;
                for (const auto& [name, button] : hudButtons()) {
                    // Of the HUD's buttons these two have a stone: btn_ball the one named shop,
                    // btn_close the one named corner.
                    if (name == "btn_ball" || name == "btn_close") {
                        held.emplace_back(name == "btn_ball" ? "shop" : "corner", name, button);
                    }
                }
                held.emplace_back("corner", "the sound badge", hudPart("sound_badge").getBounds(nullptr));
                // The cast to the common base class gives both branches of the choice one type.
                const gui::LevelPanel& left = bonus ? static_cast<const gui::LevelPanel&>(panel<gui::BonusLevelPanel>())
                                                    : panel<gui::StarsPanel>();
                held.emplace_back("stars", "the panel left of the field", left.content().getBounds(nullptr));
                if (!bonus) {
                    for (const char* part : {"item_0", "item_1", "item_2"}) {
                        held.emplace_back("column", part,
                                          panel<gui::BoostsPanel>().content().part(part).getBounds(nullptr));
                    }
                    for (const char* part : {"btn_skip", "btn_restore"}) {
                        held.emplace_back("column", part,
                                          panel<gui::MovePanel>().content().part(part).getBounds(nullptr));
                    }
                }
                // Two buttons, the badge and the left panel make 4; a common level adds three
                // boosts and two move buttons, 9 in all. A button that failed to show would be
                // noticed here, as it would be missing from the list.
                ASSERT_EQ(held.size(), bonus ? 4u : 9u) << where;
                for (const auto& [holder, name, drawn] : held) {
                    EXPECT_TRUE(holds(stone(holder), drawn))
                        << "the " << holder << " stone holds " << name << ", " << where;
                }
                const Rect plate =
                    field().getTransformationMatrix(nullptr).apply(Rect{0, 0, FIELD_WIDTH, FIELD_HEIGHT});
                for (const char* name : {"column", "stars", "shop", "corner"}) {
                    const DisplayObject& part = stones.content().part(name);
                    // A hidden stone may still have bounds, which must not count.
                    if (part.visible()) {
                        const Rect drawn = part.getBounds(nullptr);
                        EXPECT_TRUE(drawn.right() <= plate.x || drawn.x >= plate.right())
                            << "the " << name << " stone lies over the field, " << where;
                    }
                }
                // A bonus level has neither boosts nor move buttons beside the field, so their
                // stone is hidden.
                EXPECT_EQ(stones.content().part("column").visible(), !bonus) << where;
            }
        }
        // As a window hides the HUD, the stones of its buttons and of the panel in its layer go with it.
        root().getHudContainer()->hide();
        // A second is enough for the stones to fade out, so that their alpha is exactly 0.
        host.run(1);
        for (const char* name : {"stars", "shop", "corner"}) {
            EXPECT_EQ(stones.content().part(name).alpha(), 0) << name << " with the HUD hidden, level " << level;
        }
        // This stone belongs to panels on the field's own layer, which stay when the HUD goes.
        EXPECT_EQ(stones.content().part("column").alpha(), 1) << "level " << level;
        root().getHudContainer()->show();
        host.run(1);
        EXPECT_EQ(stones.content().part("corner").alpha(), 1) << "with the HUD back, level " << level;
    }
}

// Runs the popping of the stars for each pair of banner and shape, and at every frame also checks
// the bar's own box against the buttons.
TEST_F(FieldLayoutTest, TurnedTheStarBarsStarsPopWholeOnTheScreenBesideTheFieldAndOffTheTopBar) {
    for (const int banner : {0, BANNER}) {
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1728, 972}}) {
            // The level is started anew for each case, since the stars pop just once in a play.
            startLevel(STURDY_LEVEL, STURDY_LEVEL);
            showBanner(banner);
            resizeStage(width, height);
            host.run(0.1);
            // All three stars are earned at once, so their pops fall into the 90 frames, 1.5 s,
            // that follow.
            field().getStats().addScore(field().getStats().getMaxScore());
            const std::string where = fmt::format("banner {}, {} x {}", banner, width, height);
            for (int frame = 0; frame < 90; ++frame) {
                for (const char* star : {"star_1", "star_2", "star_3"}) {
                    const Rect drawn = panel<gui::StarsPanel>().content().part(star).getBounds(nullptr);
                    ASSERT_EQ(besideTheField(drawn), "") << star << ", " << where << ", frame " << frame;
                }
                // The bar inside the track is measured without the stars, whose pops are judged by
                // the check above.
                const Rect bar = panel<gui::StarsPanel>().content().part("track.bar").getBounds(nullptr);
                for (const auto& [name, button] : hudButtons()) {
                    ASSERT_FALSE(bar.intersects(button)) << "the bar under " << name << ", " << where;
                }
                host.run(1.0 / 60);
            }
        }
    }
}

// Looks at the island twice: standing on the map, where it is opaque, and in the ribbon, followed
// frame by frame as it fades in and out.
TEST_F(FieldLayoutTest, AnIslandIsHollowUnderItsLawnOnlyWhileItShowsOpaque) {
    bootOnMap(STURDY_LEVEL);
    root().getWindowContainer()->closeAll();
    // Whether an island draws its rock and glow hollow, and whether it shows whole and unfaded.
    const auto hollowAndOpaque = [](const toolkit::ClipAnim& island) {
        // The alphas up to the root are multiplied, and one hidden ancestor makes it 0. The result
        // is 1 just when nothing on the way fades the island.
        double alpha = 1;
        for (const DisplayObject* at = &island; at; at = at->parent()) {
            alpha *= at->isVisibleInTree() ? at->alpha() : 0;
        }
        // Entry 0 is the rock and entry 1 the glow, in the order of the bone names below; both
        // must be in the same state.
        std::array<bool, 2> hollow{};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto shape = island.getBoneContent(std::array{"rock", "aura"}[i]);
            const auto whole = island.getBoneContent(std::array{"rock_whole", "aura_whole"}[i]);
            EXPECT_TRUE(shape && whole) << "an island has its rock and glow, hollow and whole";
            if (!shape || !whole) {
                return std::pair{false, alpha == 1};
            }
            // If both showed at once, the two drawings would lie over each other; if neither did,
            // the part would be missing.
            EXPECT_NE(shape->visible(), whole->visible()) << "one of them at a time";
            hollow[i] = shape->visible();
        }
        EXPECT_EQ(hollow[0], hollow[1]);
        // First whether the island is hollow, then whether it is opaque. The callers expect the
        // two to agree.
        return std::pair{hollow[0], alpha == 1};
    };
    const std::function<const toolkit::ClipAnim*(const Container&)> islandIn =
        [&](const Container& node) -> const toolkit::ClipAnim* {
        for (const DisplayObjectPtr& child : node.children()) {
            const auto figure = child->as<toolkit::ClipAnim>();
            // An island is known by its "progress" bone, which tells it from other animated
            // figures.
            if (figure && figure->getBoneContent("progress")) {
                return figure.get();
            }
            const auto inner = child->as<Container>();
            if (const toolkit::ClipAnim* found = inner ? islandIn(*inner) : nullptr) {
                return found;
            }
        }
        return nullptr;
    };
    const toolkit::ClipAnim* onTheMap = islandIn(*root().getAreaContainer());
    ASSERT_TRUE(onTheMap);
    host.run(0.1);
    // Both true: at rest on the map the island is unfaded and therefore drawn hollow.
    EXPECT_EQ(hollowAndOpaque(*onTheMap), std::pair(true, true));

    root().play(std::make_shared<GameStats>(model::UserLevel(STURDY_LEVEL)));
    // Held, so that the loop below can see it leave the stage rather than outlive it.
    std::shared_ptr<const toolkit::ClipAnim> island;
    // The condition also does the finding: it leaves the figure in island once the ribbon has one,
    // and waiting ends with that.
    ASSERT_TRUE(host.runUntil([&] {
        for (const DisplayObjectPtr& window : root().getWindowContainer()->children()) {
            if (const auto ribbon = window->as<gui::RibbonCommon>()) {
                for (const DisplayObjectPtr& part : ribbon->content().clip("figure").children()) {
                    const auto figure = part->as<toolkit::ClipAnim>();
                    // A part that is no island leaves an earlier find as it is.
                    island = figure && figure->getBoneContent("progress") ? figure : island;
                }
            }
        }
        return island != nullptr;
    }));
    int faded = 0;
    int opaque = 0;
    // Ends when the ribbon takes the island off the stage, or after ten seconds at the latest.
    for (int frame = 0; frame < 600 && island && island->stage(); ++frame) {
        const auto [hollow, whole] = hollowAndOpaque(*island);
        EXPECT_EQ(hollow, whole) << "frame " << frame;
        // Each frame counts for one of the two states.
        ++(whole ? opaque : faded);
        host.run(1.0 / 60);
    }
    // Both states must have been met for more than ten frames; otherwise the comparison above
    // could have passed on one of them alone.
    EXPECT_GT(faded, 10) << "the ribbon fades in and out";
    EXPECT_GT(opaque, 10);
}

// Collects the buttons, offers, counters and the ring from the HUD and the map into one list, and
// holds the play button against each of them.
TEST_F(FieldLayoutTest, TheTurnedMapsPlayButtonKeepsClearOfTheRingAndOfTheBarsAndOffersUnderABanner) {
    for (const int level : {51, 148}) {
        SCOPED_TRACE(level);
        bootOnMap(level);
        root().getWindowContainer()->closeAll();
        Display::current().resize(core::Game::height(), core::Game::width());
        for (const int banner : {0, BANNER}) {
            showBanner(banner);
            host.run(1);
            const DisplayObject* play = shown("btn_play");
            ASSERT_TRUE(play) << banner;
            const Rect button = play->getBounds(nullptr);
            const Rect screen{0, 0, double(core::Game::width()), double(core::Game::height())};
            EXPECT_EQ(button.intersection(screen), button) << "banner " << banner;
            std::vector<const DisplayObject*> others;
            const std::function<void(const Container&)> visit = [&](const Container& node) {
                for (const DisplayObjectPtr& child : node.children()) {
                    if (!child->isVisibleInTree()) {
                        continue;
                    }
                    const std::string& name = child->name();
                    // A match is recorded whole and not searched further, so what lies inside a
                    // button or an offer is covered by its box.
                    if (name.starts_with("btn_") || name == "free_money" || name.starts_with("offer_") ||
                        name == "money_panel" || child->as<gui::AreaProgressClip>()) {
                        others.push_back(child.get());
                    } else if (const auto inner = child->as<Container>()) {
                        visit(*inner);
                    }
                }
            };
            visit(*root().getHudContainer());
            visit(*root().getAreaContainer());
            // Without the ring in the list, the test would pass while leaving out the main thing
            // it is about.
            ASSERT_TRUE(std::ranges::any_of(others, [](const DisplayObject* other) {
                return dynamic_cast<const gui::AreaProgressClip*>(other) != nullptr;
            }));
            for (const DisplayObject* other : others) {
                // The play button has such a name itself and is in the list; it would be found to
                // overlap itself.
                if (other == play) {
                    continue;
                }
                const Rect bounds = other->getBounds(nullptr);
                EXPECT_FALSE(button.intersects(bounds))
                    << other->name()
                    << fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}]", bounds.x, bounds.y, bounds.right(),
                                   bounds.bottom())
                    << fmt::format(" under the button [{:.0f} {:.0f} {:.0f} {:.0f}], banner {}", button.x, button.y,
                                   button.right(), button.bottom(), banner);
            }
        }
        // Swaps the sides back, so that the next level boots on an upright screen and the turn
        // above means the same again.
        Display::current().resize(core::Game::height(), core::Game::width());
    }
}

// Works out the island's outline from the ring's place and scale, then checks four side buttons
// and the play button against it for every land and both screens.
TEST_F(FieldLayoutTest, TheTurnedMapsButtonsStandClearOfTheIslandUnderTheRingOnEveryLand) {
    // The island's lawn and rock, around the ring's centre in map units: its widest band and its foot.
    constexpr double RIM_HALF_WIDTH = 625;
    constexpr double RIM_TOP = -480;
    constexpr double RIM_FOOT = 660;
    /// Stage pixels that the play button keeps from the rim, so that the two do not meet.
    constexpr double PLAY_GAP = 20;
    // A level of each area, and the first of the map's last stretch, on the turned phone's screen and on a screen as
    // small as the window that the desktop opens for it.
    std::vector<std::tuple<int, int, int>> cases;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1152, 648}}) {
        // Seven levels on two screens make fourteen cases, each with a boot of its own.
        for (const int level : {13, 40, 51, 67, 94, 121, 148}) {
            cases.emplace_back(width, height, level);
        }
    }
    for (const auto& [width, height, level] : cases) {
        SCOPED_TRACE(fmt::format("level {} on {} x {}", level, width, height));
        bootOnMap(level);
        root().getWindowContainer()->closeAll();
        // The size is remembered, because the turned sizes are given outright here and swapping
        // the sides would not bring the first one back.
        const int uprightWidth = core::Game::width();
        const int uprightHeight = core::Game::height();
        Display::current().resize(width, height);
        host.run(1);
        const DisplayObject* ring = nullptr;
        // The ring lies at some depth inside one of the map's containers, so each of them is
        // searched in full.
        for (const DisplayObjectPtr& child : root().getAreaContainer()->children()) {
            if (const auto scroller = child->as<Container>()) {
                const std::function<void(const Container&)> visit = [&](const Container& node) {
                    for (const DisplayObjectPtr& inner : node.children()) {
                        if (inner->as<gui::AreaProgressClip>()) {
                            ring = inner.get();
                        } else if (const auto more = inner->as<Container>()) {
                            visit(*more);
                        }
                    }
                };
                visit(*scroller);
            }
        }
        ASSERT_TRUE(ring);
        // The ring's own origin is its centre, and the matrix entry a is the scale from map units
        // to stage px.
        const Matrix toStage = ring->getTransformationMatrix(nullptr);
        const Point centre = toStage.apply(Point{0, 0});
        // With the centre at (960, 540) and a scale of 0.5, the outline runs from 647.5 to 1272.5
        // across and from 300 to 870 down.
        const Rect rim = Rect::fromEdges(centre.x - RIM_HALF_WIDTH * toStage.a, centre.y + RIM_TOP * toStage.a,
                                         centre.x + RIM_HALF_WIDTH * toStage.a, centre.y + RIM_FOOT * toStage.a);
        const Rect screen{0, 0, double(core::Game::width()), double(core::Game::height())};
        int seen = 0;
        for (const char* name : {"btn_shop", "btn_sub", "btn_balls", "btn_ad"}) {
            const DisplayObject* button = shown(name);
            // Not every button is on offer at each level. One that is missing is passed over, but
            // at least three of the four must have been checked.
            if (!button) {
                continue;
            }
            ++seen;
            const Rect bounds = button->getBounds(nullptr);
            EXPECT_FALSE(bounds.intersects(rim))
                << name
                << fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}] on the island [{:.0f} {:.0f} {:.0f} {:.0f}]", bounds.x,
                               bounds.y, bounds.right(), bounds.bottom(), rim.x, rim.y, rim.right(), rim.bottom());
            EXPECT_EQ(bounds.intersection(screen), bounds) << name;
        }
        EXPECT_GE(seen, 3);
        const DisplayObject* play = shown("btn_play");
        ASSERT_TRUE(play);
        // The play button stays left of the outline: with the rim at 647.5, its right edge may be
        // at 627.5 at most.
        EXPECT_LE(play->getBounds(nullptr).right(), rim.x - PLAY_GAP)
            << fmt::format("Level's right edge at {:.0f}, the rim at {:.0f}", play->getBounds(nullptr).right(), rim.x);
        // The island stands where it stood on the land before, so that the layout does not jump between lands.
        EXPECT_NEAR(centre.x, core::Game::width() / 2.0, 2);
        // The island has to be whole on the screen, so the buttons may not gain their room by
        // pushing it over an edge.
        EXPECT_EQ(rim.intersection(screen), rim)
            << fmt::format("the island [{:.0f} {:.0f} {:.0f} {:.0f}]", rim.x, rim.y, rim.right(), rim.bottom());
        // Back to the upright size, with which the next case starts and which it remembers in its
        // turn.
        Display::current().resize(uprightWidth, uprightHeight);
    }
}

// The panel of shots and tickets is measured upright as the reference, then on two turned screens,
// where it must stand clear of the columns and keep its height.
TEST_F(FieldLayoutTest, TurnedABonusLevelsShotsAndTicketsStandBesideTheFieldAsLargeAsUpright) {
    constexpr int LEVEL_BEFORE_THE_BONUS = 10;
    constexpr int FIRST_BONUS_LEVEL = 20001;
    startLevel(FIRST_BONUS_LEVEL, LEVEL_BEFORE_THE_BONUS);
    // The panel measured here belongs to bonus levels, so the kind of the level is made sure of
    // first.
    ASSERT_TRUE(field().getStats().isBonusLevel());
    const auto drawn = [] { return panel<gui::BonusLevelPanel>().content().getBounds(nullptr); };
    resizeStage(1080, 1920);
    host.run(0.1);
    const Rect upright = drawn();
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1728, 972}}) {
        resizeStage(width, height);
        host.run(0.1);
        const Rect turned = drawn();
        const std::string where = fmt::format("{} x {}", width, height);
        EXPECT_EQ(besideTheField(turned), "") << where;
        // The shorter side sets the size to expect: on 1728 x 972 the panel has to keep at least
        // 0.95 * 0.9 = 0.855 of its upright height.
        EXPECT_GE(turned.height, 0.95 * std::min(width, height) / 1080.0 * upright.height) << where;
    }
}

} // namespace
} // namespace rollgrave::test
