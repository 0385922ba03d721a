/*
 * Defines the four offer types as constants and keeps their level limits apart from them, in the
 * state that runState hands out. updateStartLevels fills that state from the settings, and the two
 * level getters read it back by code. Until a limit arrives, its type reports level 0.
 */
#include "model/user/offers/UserOfferType.h"

#include "engine/runtime/Runtime.h"
#include "model/Fields.h"

#include <algorithm>
#include <map>

namespace rollgrave::model {

namespace {

struct OfferTypeLevels {
    std::map<std::string_view, int> start;
    std::map<std::string_view, int> visible;
};

} // namespace

// constinit has these built before any dynamic initialisation, so start-up code elsewhere can use
// them and ALL can hold their addresses.
constinit const UserOfferType UserOfferType::MARAPHONE{"dr", RIGHT};
constinit const UserOfferType UserOfferType::UNIVERSAL{"ga", RIGHT};
constinit const UserOfferType UserOfferType::UNIVERSAL_2{"sk", RIGHT};
constinit const UserOfferType UserOfferType::LEVEL_FOR_TIME{"lt", LEFT};
constinit const std::array<const UserOfferType*, 4> UserOfferType::ALL{&MARAPHONE, &UNIVERSAL, &UNIVERSAL_2,
                                                                       &LEVEL_FOR_TIME};

const UserOfferType* UserOfferType::getByType(std::string_view code) {
    const auto found = std::ranges::find(ALL, code, &UserOfferType::code_);
    return found == ALL.end() ? nullptr : *found;
}

// A setting that is absent or not truthy leaves the earlier level in place, so partial settings
// are fine. For "dr" the keys are "min_dr_visible" and "min_dr_available".
void UserOfferType::updateStartLevels(const Value& settings) {
    auto& levels = runState<OfferTypeLevels>();
    for (const UserOfferType* type : ALL) {
        if (const Value& level = settings["min_" + type->getType() + "_visible"]; level.truthy()) {
            levels.visible[type->code_] = level.toInt();
        }
        if (const Value& level = settings["min_" + type->getType() + "_available"]; level.truthy()) {
            levels.start[type->code_] = level.toInt();
        }
    }
}

std::vector<const UserOfferType*> UserOfferType::getTypeByStartLevel(int level) {
    std::vector<const UserOfferType*> types(ALL.begin(), ALL.end());
    std::erase_if(types, [level](const UserOfferType* type) { return type->getStartLevel() != level; });
    return types;
}

// operator[] adds a 0 entry for a code not yet set, which is where the default comes from.
int UserOfferType::getStartLevel() const {
    return runState<OfferTypeLevels>().start[code_];
}

int UserOfferType::getVisibleLevel() const {
    return runState<OfferTypeLevels>().visible[code_];
}

} // namespace rollgrave::model
