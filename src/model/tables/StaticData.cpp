#include "model/tables/StaticData.h"

#include "core/settings/Settings.h"
#include "model/Fields.h"

#include <utility>

namespace rollgrave::model {

StaticData::StaticData(const Value& data) : StaticData(data, data["shop"], data["bank"]) {}

StaticData::StaticData(const Value& data, Value shop, Value bank)
    : items_(data["items"]), drops_(data["drops"], items_), adverts_(data["adverts"], items_, drops_),
      bosses_(data["bosses"]), areas_(data["areas"], drops_, bosses_), offers_(data["actions"]),
      loseLevelData_(data["level_lose"]), starsEvents_(data["stars_event"]), ballGroups_(data["ball_groups"], items_),
      bonusLevels_(data["bonus_levels"]), tankPrizes_(data["tank_prizes"], drops_),
      abilities_(data["abilities"], data["ability_levels"], items_), keyLevels_(data["key_levels"]),
      dailyChests_(data["daily_chests"], items_, drops_), shop_(std::move(shop)), rules_(data["rules"]),
      bank_(std::move(bank)), settings_(data["sett"]), tutors_(data["tutors"]) {
    takeField(data["next_grp"], core::Settings::get().GROUP);
}

const Value& StaticData::getBankRow(std::string_view id) const {
    std::optional<Value::Iterator>& next = bankPlace_.next;
    if (!next || *next == bank_.end()) {
        next = bank_.begin();
    }
    // And the row after it, for a purchase may have found its row in another bank, as a subscription does.
    for (int tried = 0; tried < 2 && *next != bank_.end(); ++tried) {
        if (const Value::Entry& entry = *(*next)++; entry.key == id) {
            return entry.value;
        }
    }
    return bank_[id];
}

Value StaticData::exchangeBank(Value bank) {
    // The bank that comes back is the one given away when its entries lie where they lay: it is read on from its
    // place. Only a bank given away and not yet back is remembered, so that none that may since be gone is taken for
    // it.
    BankPlace& place = bankPlace_;
    if (place.lentBegin && *place.lentBegin == bank.begin() && *place.lentEnd == bank.end() &&
        place.lentSize == bank.size()) {
        place.next = place.lentNext;
        place.lentBegin.reset();
        place.lentEnd.reset();
        place.lentNext.reset();
    } else {
        place.lentBegin = bank_.begin();
        place.lentEnd = bank_.end();
        place.lentSize = bank_.size();
        place.lentNext = place.next;
        place.next.reset();
    }
    return std::exchange(bank_, std::move(bank));
}

} // namespace rollgrave::model
