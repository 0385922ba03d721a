/*
 * Creates the offer object for a type and supplies what all offers share: end time, texts, icon
 * and resource pack. Answers reach an offer through update, where field picks out the keys that
 * carry its id. Texts and files fall back on the type, so an offer needs none of its own.
 */
#include "model/user/offers/UserOffer.h"

#include "core/Game.h"
#include "core/resources/ResourcePack.h"
#include "core/resources/ResourcesList.h"
#include "core/text/Localization.h"
#include "model/Fields.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

constexpr double OFFER_ICON_SCALE = 0.6;

} // namespace

UserOfferPtr UserOffer::of(int id, const UserOfferType& type) {
    if (type == UserOfferType::UNIVERSAL) {
        return std::make_shared<UserOfferGA>(id);
    }
    if (type == UserOfferType::UNIVERSAL_2) {
        return std::make_shared<UserOfferSK>(id);
    }
    if (type == UserOfferType::LEVEL_FOR_TIME) {
        return std::make_shared<UserOfferLT>(id);
    }
    // Types not matched above all become maraphone offers, so a new type with its own class needs
    // a branch before this line.
    return std::make_shared<UserOfferMaraphone>(id);
}

void UserOffer::update(const Value& action) {
    // The "id" key marks an answer that speaks of this offer; without it the end time stays as it
    // is.
    if (!field(action, "id").isNone()) {
        takeField(field(action, "tm"), timeEnd_);
    }
}

int UserOffer::getTimeLeft() const {
    return id_ < 0 ? NO_COUNTDOWN : secondsUntil(timeEnd_);
}

bool UserOffer::isAvailableByLevel() const {
    return core::Game::getUser().getLevel() >= type_.getStartLevel();
}

std::string UserOffer::getName() const {
    return text(fmt::format("offer_title_{}", getDesignId()), "offer_title_type_");
}

ClipPtr UserOffer::getIcon() {
    // The frame is returned before the pack has loaded; the fill step is handed to whenLoad and
    // adds the animation later.
    auto [frame, fill] = presenter().drawFramed({Art::Kind::Symbol, "offer_icon_base"},
                                                {Art::Kind::UncachedArmature, getIconName(), OFFER_ICON_SCALE});
    whenLoad(std::move(fill));
    return frame;
}

std::shared_ptr<core::ResourcePack> UserOffer::getResourcePack() const {
    const std::string set = getAnimName();
    if (set.empty()) {
        return nullptr;
    }
    const auto files = core::ResourcesList::skeletalSet(fmt::format("offers/{}/", type_.getType()), set);
    return core::ResourcePack::of(type_.getType(), core::ResourcesList::applyVersions(files), {set});
}

void UserOffer::whenLoad(Callback callback) const {
    if (const auto pack = getResourcePack()) {
        pack->load(std::move(callback));
    } else {
        notify(callback);
    }
}

std::string UserOffer::getIconName() const {
    return "offer_icon_anim_" + type_.getType();
}

const Value& UserOffer::field(const Value& action, std::string_view name) const {
    // For offer 12 the name "tm" gives "tm:12"; a negative id keeps its sign.
    return action[fmt::format("{}:{}", name, id_)];
}

std::string UserOffer::text(const std::string& ownKey, const std::string& typePrefix) const {
    return core::tr(core::Localization::exists(ownKey) ? ownKey : typePrefix + type_.getType());
}

std::string UserOffer::text(const std::string& prefix) const {
    return text(prefix + std::to_string(id_), prefix + "type_");
}

} // namespace rollgrave::model
