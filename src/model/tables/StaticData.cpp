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

} // namespace rollgrave::model
