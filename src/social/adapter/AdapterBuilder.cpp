#include "social/adapter/AdapterBuilder.h"

#include "core/settings/BuildSettings.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"
#include "social/Networks.h"
#include "social/adapter/PageBridge.h"
#include "social/adapters/common/VKFormats.h"
#include "social/adapters/mobile/MobileServerAdapter.h"

#include <algorithm>
#include <array>

namespace rollgrave::social {

namespace {

// An index past the end falls back to the first photo, and an empty list gives the empty text.
std::string photoAt(const std::vector<std::string>& photos, std::size_t index) {
    return photos.empty() ? "" : photos[index < photos.size() ? index : 0];
}

// `number` counts the friends added by this call, not the ids read, so a skipped id uses up no
// photo or gender. With ids 5, 5, 7, 9 and two photos, 5 is male with the first photo, 7 is female
// with the second, and 9 has the unknown gender and the first photo again.
void addMadeUpFriends(std::vector<Profile>& friends, const std::vector<int>& ids,
                      const std::vector<std::string>& photos, const std::vector<std::string>& photosBig) {
    constexpr std::array GENDERS{Profile::GENDER_MALE, Profile::GENDER_FEMALE, Profile::GENDER_UNKNOWN};
    std::size_t number = 0;
    for (const int id : ids) {
        const std::string uid = std::to_string(id);
        if (std::ranges::count(friends, uid, &Profile::uid) > 0) {
            continue;
        }
        friends.push_back(Profile({.uid = uid,
                                   .fname = "Friend",
                                   .sname = uid,
                                   .gender = std::string(GENDERS[number % GENDERS.size()]),
                                   .url = VKFormats::USER_PAGE.to(uid),
                                   .photo = photoAt(photos, number),
                                   .photoBig = photoAt(photosBig, number)}));
        ++number;
    }
}

} // namespace

AdapterBuilder::AdapterBuilder() {
    // Being registered in the constructor, this recipe stays in force even if a host later adds
    // one for the same key.
    addRecipe(Networks::MOBILE_SERVER, [](EventDispatcher& root, const Value& parameters, AdapterCallback onComplete) {
        instance().launch(std::make_shared<MobileServerAdapter>(root, parameters), std::move(onComplete));
    });
}

AdapterBuilder& AdapterBuilder::instance() {
    return runState<AdapterBuilder>();
}

bool AdapterBuilder::IsMobile() {
    return core::BUILD_ANDROID() || core::BUILD_IOS();
}

void AdapterBuilder::createAdapter(EventDispatcher& root, AdapterCallback onComplete, Value flashVars) {
    const Value parameters = flashVars.isNone() ? pageParameters() : std::move(flashVars);
    const std::string key = parameters["sn"].toText();
    Log::write("SN from flashVars = " + key);
    Log::write("uid from flashVars = " + parameters["uid"].toText());

    if (localAdapter) {
        // Must come before the adapter is built, which takes the player from `local`.
        adoptLocalPlayer(parameters);
        launch(std::make_shared<LocalAdapter>(root, local), std::move(onComplete));
    } else if (const auto recipe = recipes_.find(key); recipe != recipes_.end()) {
        recipe->second(root, parameters, std::move(onComplete));
    } else {
        Log::write("Wrong Social Network param in FlashVars");
    }
}

void AdapterBuilder::launch(std::shared_ptr<AbstractAdapter> adapter, AdapterCallback onComplete) {
    // The callback below holds the adapter only weakly, so this list is what keeps it alive while
    // it starts. A strong capture would make a cycle if the adapter stored its own callback.
    launched_.push_back(adapter);
    adapter->launch([weak = std::weak_ptr(adapter), onComplete = std::move(onComplete)](bool ready) {
        if (const auto started = weak.lock(); started && ready) {
            onComplete(started);
        }
    });
}

void AdapterBuilder::adoptLocalPlayer(const Value& flashVars) {
    // Id, image and key are taken together or not at all, so one player's id is never paired with
    // another's key. The locale below is adopted on its own.
    if (flashVars["uid"].truthy() && flashVars["image"].truthy() && flashVars["auth_key"].truthy()) {
        const std::string uid = flashVars["uid"].toText();
        local.profile = Profile({.uid = uid,
                                 .fname = uid,
                                 .sname = uid,
                                 .gender = std::string(Profile::GENDER_MALE),
                                 .photo = flashVars["image"].toText()});
        local.authKey = flashVars["auth_key"].toText();
    }
    if (flashVars["locale"].truthy()) {
        local.locale = flashVars["locale"].toText();
    }
}

void AdapterBuilder::localFriendsOf(const std::vector<int>& ids, const std::vector<std::string>& photos,
                                    const std::vector<std::string>& photosBig) {
    addMadeUpFriends(local.friends, ids, photos, photosBig);
}

void AdapterBuilder::localAppFriendsOf(const std::vector<int>& ids, const std::vector<std::string>& photos,
                                       const std::vector<std::string>& photosBig) {
    // Duplicates are looked for in each list separately, so an id that is already a friend can
    // still become a playing friend.
    localFriendsOf(ids, photos, photosBig);
    addMadeUpFriends(local.appFriends, ids, photos, photosBig);
}

} // namespace rollgrave::social
