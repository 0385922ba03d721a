#pragma once

#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "engine/display/Display.h"
#include "engine/runtime/Folder.h"
#include "gui/framework/WindowContainer.h"
#include "gui/screens/MainContainer.h"
#include "model/ports/Windows.h"
#include "model/tables/StaticData.h"
#include "model/tables/levels/LevelIds.h"
#include "model/user/UserData.h"
#include "support/GameTest.h"
#include "toolkit/clips/ClipText.h"

namespace rollgrave::test {

/// The whole game with its screens. Of the windows that the model opens, only the names of a few are noted.
class ScreensTest : public GameTest {
protected:
    struct NotedWindows final : model::Windows {
        Hide showSubscription(bool) override {
            opened += "sub";
            return {};
        }
        void showNoAd() override { opened += "ad"; }
        void showEnergy() override { opened += "energy"; }
        Hide showBank(bool) override {
            opened += "bank";
            return {};
        }

        std::string opened;
    };

    ScreensTest() {
        showsScreens = true;
        providePorts = [this] { providePort<model::Windows>(windows); };
        // Whichever boss, bonus or offer level the shipped design leads to can start, as a copy of the first.
        const Value design = decodeAmf3(Folder(host.applicationFolder() + "/swf").read("data.amf").value());
        std::vector<Value> named;
        for (const auto& [key, row] : design["bonus_levels"]) {
            named.push_back(row["id"]);
        }
        for (const auto& [key, row] : design["bosses"]) {
            named.push_back(row["boss_level"]);
        }
        for (const auto& [key, row] : design["actions"]) {
            for (const auto& [position, level] : row["lid"]) {
                named.push_back(level);
            }
        }
        for (const Value& id : named) {
            if (!model::LevelIds::isCommon(id.toInt())) {
                levels.set(id.toInt(), Value(levels[1]));
            }
        }
    }

    /// Starts anew up to the moment when the player has loaded: the first screen is still to be chosen.
    void load() {
        launch();
        ASSERT_TRUE(host.runUntil([] { return core::Game::services().user != nullptr; }));
    }

    /// Stores a player who has won the common levels before `level`, and these others.
    void storeProgress(int level, std::vector<int> alsoWon = {}) {
        load();
        Value won = Value::array();
        for (int id = 1; id < level; ++id) {
            alsoWon.push_back(id);
        }
        for (const int id : alsoWon) {
            won.set(id, 1);
        }
        Value state = decodeAmf3(runtime().storage().read("user_data.amf").value());
        state.edit("user").set("levels", won);
        ASSERT_TRUE(runtime().storage().write("user_data.amf", encodeAmf3(state)));
    }

    /// Starts such a player, and lets the map come to rest.
    void bootOnMap(int level, std::vector<int> alsoWon = {}) {
        storeProgress(level, std::move(alsoWon));
        boot();
        host.run(1.5);
    }

    static gui::MainContainer& root() { return core::Game::getMainContainer(); }
    static model::UserData& user() { return core::Game::getUser(); }

    /// The first node of that name, anywhere below `top`, that can be seen.
    static DisplayObject* shown(std::string_view name, const Container& top = core::Game::getStage()) {
        for (const DisplayObjectPtr& child : top.children()) {
            if (!child->isVisibleInTree()) {
                continue;
            }
            const auto inner = child->as<Container>();
            if (DisplayObject* found = child->name() == name ? child.get() : inner ? shown(name, *inner) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    static std::string textOf(std::string_view holder, std::string_view part) {
        auto* clip = dynamic_cast<toolkit::Clip*>(shown(holder));
        return clip ? clip->text(part).text() : "(hidden)";
    }

    void tap(Point position) {
        Display::current().pointerDown(position);
        Display::current().pointerUp(position);
        host.run(0.1);
    }

    void tap(std::string_view name) {
        ASSERT_TRUE(shown(name)) << name;
        tap(shown(name)->getBounds(nullptr).center());
    }

    NotedWindows windows;
};

} // namespace rollgrave::test
