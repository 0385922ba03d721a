#pragma once

#include "gui/drops/DropMovie.h"
#include "gui/drops/LandingCounter.h"

namespace rollgrave::gui {

/// The layer from which rewards fly to the HUD, or to their boost's slot. Money that is still flying is left out of
/// the count that the player sees, so the counter rises as the coins arrive. Points are on the stage, and default to
/// its centre.
class DropContainer final : public toolkit::Clip {
public:
    // Events of the game's bus. Where one is about an icon, its payload is the `DropMovie*`.
    static constexpr std::string_view NO_DROP = "all drop got";
    static constexpr std::string_view DROP_NEW = "new drop";
    static constexpr std::string_view DROP_COLLECTED = "drop collected";

    static constexpr int MAX_DROPS_COUNT = 20;
    /// Seconds after which a scattered icon flies off by itself.
    static constexpr double AUTO_COLLECT_TIME = 5;

    using DropPoint = std::optional<Point>;

    /// Splits a total into at most `maxIcons` positive parts; 0 stands for `MAX_DROPS_COUNT`.
    static std::vector<int> getRandomCounts(int total, int maxIcons = 0);

    /// Counts the drop's own items as flying at once, and lets them fly when the last window has closed.
    void drop(const model::Drop* drop, DropPoint dropPoint = {});
    /// Lets the items of an answer's "drop" fly; with `checkWindows`, when the last window has closed.
    void dropFromServer(const Value& data, bool checkWindows = true);
    /// One icon for each entry, at once.
    void dropItems(const model::ItemList& itemCounts, DropPoint point = {}, bool needSaveInDrops = true);
    void dropDrop(const model::Drop& drop, DropPoint point = {});
    /// Null for a count of 0. Without `autoCollect` the icon first lies around for a while.
    std::shared_ptr<DropMovie> dropItem(const model::ItemCount& itemCount, DropPoint point = {},
                                        bool autoCollect = true, bool needSaveInDrops = true);
    /// Flies a copy of a prize that a window shows and that the player already has, which counts nothing as flying.
    /// The clip carries the value "itemCount" (an `ItemCount`) or "item" (a `const Item*`), and with `needIconAlpha`
    /// turns transparent.
    void drawPrize(toolkit::Clip* icon, bool needIconAlpha = true);

    void onCollect(DropMovie& icon);
    void collectAllDrops();
    /// Where a reward that starts to fly now lands: in the counter that is on show, or else in a counter of its item
    /// that shows while it lands, and is told by `landed` when it is there.
    struct Flight {
        Point target; ///< As the flight starts.
        std::weak_ptr<LandingCounter> counter;

        /// Where the counter stands now, which may have moved since the flight started.
        Point where() const;
        void landed() const;
    };
    Flight startFlight(const model::Item& item);

    /// Counts money as flying; other items never are.
    void saveInDrops(const model::ItemCount& itemCount, bool needDispatch = true);
    void saveInDropsVector(const model::ItemList& items);
    int getDroppedItemsCount(const model::Item& item) const { return countOf(droppedItems_, item); }

    /// Adds to the count that the player sees, ahead of the server's answer.
    void saveInFake(const model::ItemCount& itemCount);
    void removeFakeItems(const model::Item& item);
    int getFakeItemsCount(const model::Item& item) const { return countOf(fakeItems_, item); }

private:
    using CountsById = std::map<int, int>;

    static int countOf(const CountsById& counts, const model::Item& item);
    /// Null when no money counter is on show: the top window's, or else the bar's.
    static const DisplayObject* shownMoneyCounter();
    static const DisplayObject* windowMoneyCounter();
    /// The top bar's, whether or not a window hides the bar.
    static const DisplayObject* barMoneyCounter();
    /// The counter of the item that shows while rewards land in it, made when none is there.
    LandingCounter& landingCounter(const model::Item& item);
    void whenNoWindow(Callback action);
    void dropInParts(const model::ItemList& items, DropPoint point, bool needSaveInDrops);
    void scatter(DropMovie& icon);
    /// No longer counts the money as flying.
    void land(const model::ItemCount& itemCount);
    void onLanding(DropMovie& icon);

    std::vector<std::shared_ptr<DropMovie>> allDrops_; ///< Those that have not landed.
    CountsById droppedItems_;
    CountsById fakeItems_;
    /// By item id; those that flights are on their way to.
    std::map<int, std::shared_ptr<LandingCounter>> landingCounters_;
};

} // namespace rollgrave::gui
