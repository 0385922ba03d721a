/*
 * Turns rewards into flying icons and keeps the tally of money that is still on its way. Items are
 * merged and split into parts, dropItem makes an icon for a part, onCollect picks where it lands,
 * and onLanding lowers the tally and tells the counters to read again. Money therefore has to
 * enter droppedItems_ once before its icon lands, either up front or in dropItem. A started flight
 * raises its landing counter's number of awaited rewards, and its landing must lower it again, or
 * the counter stays on show.
 */
#include "gui/drops/DropContainer.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/util/Bezye.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/ports/LevelHud.h"
#include "gui/drops/FlightAim.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/screens/MainContainer.h"
#include "model/tables/StaticData.h"

namespace rollgrave::gui {
namespace {

using core::Game;
using model::ItemCount;
using model::ItemList;

constexpr int ICONS_PER_ITEM = 5;
constexpr double LONGEST_SCATTER_DELAY_SECONDS = 0.5;
// In the slot's own coordinates; startFlight converts it to the stage.
constexpr Point BOOST_SLOT_TARGET{-30, -30};

constexpr double PRIZE_WITH_COUNT_SCALE = 0.5;
constexpr double PRIZE_ITEM_SCALE = 0.75;
constexpr double PRIZE_OVERSHOOT = 100;
constexpr double PRIZE_FLIGHT_SECONDS = 1;
constexpr double PRIZE_FADE_SECONDS = 0.5;

void announceDrop(std::string_view type, DropMovie* icon = nullptr) {
    Event event(type);
    if (icon) {
        event.setPayload(icon);
    }
    Game::getInstance().dispatchEvent(event);
}

// LandingCounter refreshes its figure on this event, so it has to follow a change of the tallies,
// not precede it.
void announceCounts() {
    Game::getInstance().dispatchEvent(core::UserDataEvent(core::UserDataEvent::UPDATED));
}

// Merges entries of the same item, compared by pointer, in order of first appearance: coins 3,
// boost 1, coins 4 become coins 7, boost 1.
ItemList sumByItem(const ItemList& entries) {
    ItemList sums;
    for (const ItemCount& entry : entries) {
        if (const auto sum = std::ranges::find(sums, entry.getItem(), &ItemCount::getItem); sum != sums.end()) {
            sum->setCount(sum->getCount() + entry.getCount());
        } else {
            sums.push_back(entry);
        }
    }
    return sums;
}

} // namespace

// A total that fits gives parts of 1: 4 with a limit of 5 is {1, 1, 1, 1}. A larger one starts
// with a random number of parts, each holding 1, and hands out the rest singly: 12 split into 3
// parts starts as {1, 1, 1} and spreads the other 9, so the sum stays 12. The loop runs once per
// unit left over, so its cost grows with the total.
std::vector<int> DropContainer::getRandomCounts(int total, int maxIcons) {
    if (total <= 0) {
        return {};
    }
    // Rounds to the nearest index from 0 to count - 1, so the first and last come up about half as
    // often as those between. A count of 1 gives 0.
    const auto randomIndex = [](int count) {
        return static_cast<int>(runtime().cosmeticRandom().next() * (count - 1) + 0.5);
    };
    const int most = maxIcons > 0 ? maxIcons : MAX_DROPS_COUNT;
    const int icons = total <= most ? total : std::min(randomIndex(total) + 1, most);
    std::vector<int> counts(static_cast<std::size_t>(icons), 1);
    for (int left = total - icons; left > 0; --left) {
        ++counts[static_cast<std::size_t>(randomIndex(icons))];
    }
    return counts;
}

// Money is tallied here, before the wait for windows, so that the shown count does not run ahead
// of the icons. The later dropInParts gets false, or the same money would be tallied twice. The
// items are copied because the callback may run long after the call.
void DropContainer::drop(const model::Drop* drop, DropPoint dropPoint) {
    if (!drop) {
        return;
    }
    const ItemList items = drop->getItems();
    for (const ItemCount& entry : items) {
        saveInDrops(entry);
    }
    whenNoWindow([this, items, dropPoint] {
        dropInParts(items, dropPoint, false);
        announceCounts();
    });
    announceCounts();
}

// Ids without a static item are logged and skipped, and the others still fly. In contrast to
// drop(), money is tallied only as its icons are made, after any wait.
void DropContainer::dropFromServer(const Value& data, bool checkWindows) {
    ItemList items;
    for (const auto& [id, count] : data["drop"]["item"]) {
        if (const model::Item* item = Game::getStaticData().getItems().getById(Value(id).toInt())) {
            items.emplace_back(item, count.toInt());
        } else {
            core::logE("ERROR: no item when drop", Value(id));
        }
    }
    const auto fly = [this, items] { dropInParts(items, {}, true); };
    checkWindows ? whenNoWindow(fly) : fly();
}

// Runs the action at once when no window is open, otherwise a single time on the next HIDE_ALL.
void DropContainer::whenNoWindow(Callback action) {
    if (Game::getMainContainer().getWindowContainer()->numChildren() > 0) {
        scope().listenOnce(Game::getInstance(), CommonWindowEvent::HIDE_ALL, std::move(action));
    } else {
        action();
    }
}

// Summing first makes the limit of five icons hold per item rather than per entry: entries of 3
// and 4 coins give at most five icons, not seven. Sums of 0 or less give no icons.
void DropContainer::dropInParts(const ItemList& items, DropPoint point, bool needSaveInDrops) {
    for (const ItemCount& sum : sumByItem(items)) {
        for (const int part : getRandomCounts(sum.getCount(), ICONS_PER_ITEM)) {
            dropItem({sum.getItem(), part}, point, true, needSaveInDrops);
        }
    }
}

void DropContainer::dropItems(const ItemList& itemCounts, DropPoint point, bool needSaveInDrops) {
    for (const ItemCount& entry : itemCounts) {
        dropItem(entry, point, true, needSaveInDrops);
    }
}

void DropContainer::dropDrop(const model::Drop& drop, DropPoint point) {
    dropItems(drop.getItems(), point);
}

std::shared_ptr<DropMovie> DropContainer::dropItem(const ItemCount& itemCount, DropPoint point, bool autoCollect,
                                                   bool needSaveInDrops) {
    if (itemCount.getCount() == 0) {
        return nullptr;
    }
    core::log(fmt::format("dropped {}; count={}", itemCount.getItem()->getName(), itemCount.getCount()));
    const auto icon = addChild(create<DropMovie>(itemCount));
    // The point is on the stage while the icon is a child of this layer, hence the conversion.
    icon->setPosition(globalToLocal(point.value_or(Point{Game::width() / 2.0, Game::height() / 2.0})));
    allDrops_.push_back(icon);
    if (needSaveInDrops) {
        // Tallied before the flight begins, because land() subtracts the same count at its end.
        saveInDrops(itemCount);
    }
    if (autoCollect) {
        onCollect(*icon);
    } else {
        // Random delays keep icons that were dropped together from scattering in step.
        const double delay = runtime().cosmeticRandom().next() * LONGEST_SCATTER_DELAY_SECONDS;
        icon->scope().delayedCall(delay, scope().guard([this, &waiting = *icon] { scatter(waiting); }));
    }
    announceDrop(DROP_NEW, icon.get());
    return icon;
}

// The icon may have been collected during the random delay, for instance by collectAllDrops. The 5
// seconds run from the start of the bounce, which takes 1 second itself, so about 4 remain at
// rest. DROP_NEW goes out a second time once the icon lies still.
void DropContainer::scatter(DropMovie& icon) {
    if (icon.isCollected()) {
        return;
    }
    const auto collect = scope().guard([this, &icon] { onCollect(icon); });
    icon.scope().delayedCall(AUTO_COLLECT_TIME, collect);
    icon.setOnOverCallback(collect);
    icon.scatter([&icon] { announceDrop(DROP_NEW, &icon); });
}

void DropContainer::onCollect(DropMovie& icon) {
    // A touch and the icon's own time may both call it in: a second flight would leave its counter waiting.
    if (icon.isCollected()) {
        return;
    }
    // Raises the counter's number of awaited rewards; flight.landed() below is its counterpart.
    const Flight flight = startFlight(*icon.getItemCount().getItem());
    icon.collect([flight] { return flight.where(); }, scope().guard([this, flight](DropMovie& landed) {
        // The counter reads its figure while this money is still tallied as flying; onLanding then
        // lowers the tally and announces the counts, which makes it read again.
        flight.landed();
        onLanding(landed);
    }));
}

// Clamped at 0 because an icon may land that was dropped without being tallied: with 3 flying, a
// landing of 5 leaves 0. For items that are not money it just leaves an entry of 0.
void DropContainer::land(const ItemCount& itemCount) {
    int& flying = droppedItems_[itemCount.getItem()->getId()];
    flying = std::max(0, flying - itemCount.getCount());
}

void DropContainer::onLanding(DropMovie& icon) {
    land(icon.getItemCount());
    icon.removeFromParent(true);
    std::erase(allDrops_, icon.as<DropMovie>());
    announceDrop(DROP_COLLECTED, &icon);
    if (allDrops_.empty()) {
        announceDrop(NO_DROP);
    }
    announceCounts();
}

// The list is emptied before the loop, so the loop walks a list that nothing else can change.
// Icons already in flight are passed over by onCollect.
void DropContainer::collectAllDrops() {
    for (const auto& icon : std::exchange(allDrops_, {})) {
        onCollect(*icon);
    }
    dispatchEventWith(NO_DROP);
}

const DisplayObject* DropContainer::shownMoneyCounter() {
    const DisplayObject* counter = windowMoneyCounter();
    return counter ? counter : barMoneyCounter();
}

// In a level, an item with a boost slot flies to that slot. Such a flight has no counter, so
// where() keeps returning the starting target and landed() does nothing.
DropContainer::Flight DropContainer::startFlight(const model::Item& item) {
    if (const gameplay::GameContainer* field = Game::getMainContainer().getGameContainer()) {
        if (const Clip* slot = field->getPanels().getBoostIcon(&item)) {
            return {slot->localToGlobal(BOOST_SLOT_TARGET), {}};
        }
    }
    // Even where a counter of it is on show, a window that opens or closes meanwhile may take that counter away: the
    // reward lands in one of its own over it, which shows as far as the other one fades.
    LandingCounter& counter = landingCounter(item);
    counter.expect();
    return {counter.target(), counter.as<LandingCounter>()};
}

// Falls back to the target taken at the start when the counter has gone, so a flight still has
// somewhere to end.
Point DropContainer::Flight::where() const {
    const auto landingIn = counter.lock();
    return landingIn && !landingIn->isDisposed() ? landingIn->target() : target;
}

void DropContainer::Flight::landed() const {
    if (const auto landedIn = counter.lock(); landedIn && !landedIn->isDisposed()) {
        landedIn->land();
    }
}

LandingCounter& DropContainer::landingCounter(const model::Item& item) {
    // A counter removes itself after fading out; without this step the lookup below could return
    // one that is already disposed.
    std::erase_if(landingCounters_, [](const auto& entry) { return entry.second->isDisposed(); });
    if (const auto kept = landingCounters_.find(item.getId()); kept != landingCounters_.end()) {
        return *kept->second;
    }
    int row = LandingCounter::MONEY_ROW;
    std::weak_ptr<const DisplayObject> twin;
    // Money gets the fixed row and, if a money counter is on show, that one as its twin, whose
    // place it can take. Other items get the lowest free row after it: with the first and third
    // taken, the second.
    if (item.isBase()) {
        if (const DisplayObject* shown = shownMoneyCounter()) {
            twin = shown->shared_from_this();
        }
    } else {
        row = LandingCounter::MONEY_ROW + 1;
        while (
            std::ranges::any_of(landingCounters_, [row](const auto& kept) { return kept.second->getRow() == row; })) {
            ++row;
        }
    }
    const auto counter = Game::getStage().addChild(create<LandingCounter>(item, row, std::move(twin)));
    landingCounters_[item.getId()] = counter;
    return *counter;
}

const DisplayObject* DropContainer::windowMoneyCounter() {
    const CommonWindow* top = Game::getMainContainer().getWindowContainer()->getTopWindow();
    const DisplayObject* counter = top ? top->content().find<DisplayObject>("money_panel") : nullptr;
    return counter && counter->stage() && counter->isVisibleInTree() ? counter : nullptr;
}

const DisplayObject* DropContainer::barMoneyCounter() {
    // The bar's content holds the counter, which stays in its place while a window hides the bar.
    for (const DisplayObjectPtr& bar : Game::getMainContainer().getHudContainer()->children()) {
        if (const auto* holder = dynamic_cast<const Container*>(bar.get())) {
            for (const DisplayObjectPtr& content : holder->children()) {
                if (const auto* parts = dynamic_cast<const Clip*>(content.get())) {
                    const auto* counter = parts->find<DisplayObject>("money_panel");
                    if (counter && counter->stage() && counter->isVisibleInTree()) {
                        return counter;
                    }
                }
            }
        }
    }
    return nullptr;
}

// Prefers "itemCount" over "item", and with neither leaves the icon untouched. The copy enters
// neither allDrops_ nor droppedItems_, so its landing announces no drop events.
void DropContainer::drawPrize(Clip* icon, bool needIconAlpha) {
    if (!icon) {
        return;
    }
    const auto itemCount = icon->value<ItemCount>("itemCount");
    const model::Item* item =
        itemCount ? itemCount->getItem() : icon->value<const model::Item*>("item").value_or(nullptr);
    if (!item) {
        return;
    }
    if (needIconAlpha) {
        icon->setAlpha(0);
    }
    const toolkit::ClipPtr copy = itemCount ? DropMovie::makeLooks(*itemCount, true) : item->getIcon(PRIZE_ITEM_SCALE);
    if (itemCount) {
        copy->setScale(PRIZE_WITH_COUNT_SCALE);
    }
    copy->setTouchable(false);
    // On the stage rather than in the window, so the copy does not depend on the window staying
    // open.
    Game::getStage().addChild(copy)->setPosition(icon->localToGlobal());

    // It swings out beyond its counter and back in, following the counter where that one moves on the way.
    const Flight flight = startFlight(*item);
    const std::shared_ptr<FlightAim> aim = FlightAim::follow(*copy, [flight] { return flight.where(); });
    const Point start = copy->position();
    // In x alone, from 0 to a target at 400: `beyond` is 500, the middle control point is 1000 -
    // 200 = 800, and halfway the curve stands at 0.5 * 800 + 0.25 * 400 = 500.
    tween(copy, PRIZE_FLIGHT_SECONDS).value(0, 1, [&flying = *copy, start, aim](double t) {
        const Point target = aim->where();
        const Point beyond{target.x + PRIZE_OVERSHOOT, target.y};
        // Drawn towards the point that makes the curve pass through `beyond` halfway.
        flying.setPosition(core::Bezye(start, beyond * 2 - (start + target) / 2, target).get(t));
    });
    scope().delayedCall(PRIZE_FLIGHT_SECONDS, [flight, aim] {
        aim->land([] {}); // it stays on its counter as it fades
        flight.landed();
    });
    // Delayed by the whole flight, so the copy fades only after it has arrived.
    tween(copy, PRIZE_FADE_SECONDS).delay(PRIZE_FLIGHT_SECONDS).alpha(0).onComplete([&flown = *copy] {
        flown.removeFromParent(true);
    });
}

void DropContainer::saveInDrops(const ItemCount& itemCount, bool needDispatch) {
    if (itemCount.getItem()->isBase()) {
        droppedItems_[itemCount.getItem()->getId()] += itemCount.getCount();
    }
    if (needDispatch) {
        announceDrop(DROP_NEW);
    }
}

// Announces once after the whole list, so listeners do not react to a half-counted one.
void DropContainer::saveInDropsVector(const ItemList& items) {
    for (const ItemCount& entry : items) {
        saveInDrops(entry, false);
    }
    announceDrop(DROP_NEW);
}

// Adds up over calls, apart from the flying tally: 5 and then 3 give 8 until removeFakeItems is
// called.
void DropContainer::saveInFake(const ItemCount& itemCount) {
    const int id = itemCount.getItem()->getId();
    fakeItems_[id] += itemCount.getCount();
    core::log(fmt::format("save in fake id = {}, {}", id, fakeItems_[id]));
    announceCounts();
}

// Drops the item's whole fake amount, however many calls built it up, and sends no count event
// itself.
void DropContainer::removeFakeItems(const model::Item& item) {
    if (fakeItems_.erase(item.getId()) > 0) {
        // plain: a step
        core::log(fmt::format("removeFakeItems id={}", item.getId()));
    }
}

int DropContainer::countOf(const CountsById& counts, const model::Item& item) {
    const auto found = counts.find(item.getId());
    return found == counts.end() ? 0 : found->second;
}

} // namespace rollgrave::gui
