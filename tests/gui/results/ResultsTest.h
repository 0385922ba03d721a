#pragma once

#include "gameplay/level/GameStats.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/ScreensTest.h"
#include "model/ports/AdvertNetwork.h"
#include "model/ports/Store.h"

namespace rollgrave::test {

/// The map of a player at level 14, with adverts that are over at once and a store whose purchases the test ends.
class ResultsTest : public ScreensTest {
protected:
    struct InstantAdverts final : model::AdvertNetwork {
        bool isRewardAv(const model::UserAdType&) override { return ready; }
        void getReward(const model::UserAdType&, const Callback& onWatched) override { onWatched(); }

        bool ready = true;
    };

    struct HeldStore final : model::Store {
        std::optional<model::StoreProduct> getProduct(const std::string&) override {
            return model::StoreProduct{"$1", 1, "USD"};
        }
        void makePurchase(const std::string& productId, const Callback& onCredited, const Value&) override {
            products.push_back(productId);
            credit = onCredited;
        }

        Callback credit;
        std::vector<std::string> products; ///< Of each purchase, oldest first.
    };

    static constexpr int LEVEL = 14;

    void SetUp() override {
        providePorts = [this] {
            providePort<model::Windows>(windows);
            providePort<model::AdvertNetwork>(adverts);
            providePort<model::Store>(store);
        };
        storeProgress(LEVEL, {20001});
        // The adverts are dealt for the player's level on the next day.
        host.shiftClock(2 * 24 * 3600);
        boot();
        host.run(1.5);
    }

    static gameplay::GameStatsPtr newPlay() { return std::make_shared<gameplay::GameStats>(model::UserLevel(LEVEL)); }
    static const model::Item* item(std::string_view modelId) {
        return core::Game::getStaticData().getItems().getByModelId(modelId);
    }
    static int owned(std::string_view modelId) { return user().getItems().getCount(item(modelId)); }
    static gui::WindowContainer& layer() { return *gui::WindowContainer::current(); }
    static std::string_view topWindow() { return layer().isEmpty() ? "" : layer().getTopWindow()->getClassName(); }
    static toolkit::Clip& content() { return layer().getTopWindow()->content(); }

    /// Lets the window open.
    template <class Window>
    std::shared_ptr<Window> opened(std::shared_ptr<Window> window) {
        host.run(1);
        return window;
    }

    /// Taps a part of the top window.
    void press(std::string_view path) {
        ASSERT_TRUE(content().part(path).isVisibleInTree()) << path;
        tap(content().part(path).localToGlobal());
    }

    InstantAdverts adverts;
    HeldStore store;
};

} // namespace rollgrave::test
