/*
 * Keeps two key-value stores, the lasting settings and those of the day, and sends each change to
 * the server as it is stored. An update replaces the first store but merges into the second. The
 * sound, music and tutor fields are copies taken in update, so saving their keys doesn't change
 * them.
 */
#include "model/user/UserSettings.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "model/Fields.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

constexpr auto ABILITY_TUTOR_KEY = "ab_full";

std::string bossRequestKey(int level) {
    return fmt::format("bl_{}", level);
}

} // namespace

void UserSettings::update(const Value& settings) {
    // Anything but a container is ignored; otherwise it would wipe the settings.
    if (!settings.isContainer()) {
        return;
    }
    takeField(settings["sound"], sound_);
    takeField(settings["music"], music_);
    takeField(settings["tutor"], tutor_);
    settings_ = settings;
}

void UserSettings::updateDayData(const Value& dayData) {
    dayData_.merge(dayData);
}

void UserSettings::setParam(const std::string& name, const Value& value) {
    settings_.set(name, value);
    Queries::saveData(Value::object({{name, value}}), AMF::readThen());
}

void UserSettings::saveData(const Value& data, bool specSave) {
    settings_.merge(data);
    for (const auto& [key, value] : data) {
        if (specSave && key.starts_with("tut_")) {
            // The mark sits in settings_ under a bare number: "tut_7_x" sets 7. The next update
            // from the server replaces settings_ and keeps the mark only if the server sends it.
            settings_.set(intAt(split(key, "_"), 1), true);
        }
    }
    Queries::saveData(data);
}

void UserSettings::saveDayData(const Value& data) {
    Queries::saveDayData(data);
    updateDayData(data);
}

bool UserSettings::isBossRequestLevel(int level) const {
    return dayData_[bossRequestKey(level)].toInt() > 0;
}

// Level 12 is stored as "bl_12". The merge keeps the marks of other levels.
void UserSettings::saveBossRequestLevel(int level) {
    saveDayData(Value::object({{bossRequestKey(level), 1}}));
}

void UserSettings::setMusic(bool on) {
    music_ = on;
    // The flag is stored even while there is no sound controller to act on it.
    if (core::Game::hasSoundController()) {
        core::SoundController& sound = core::Game::getSoundController();
        on ? sound.playMusic() : sound.stopMusic();
    }
}

bool UserSettings::wasTutorOnAbilityFull() const {
    return settings_[ABILITY_TUTOR_KEY].toInt() > 0;
}

void UserSettings::setTutorOnAbilityFull() {
    setParam(ABILITY_TUTOR_KEY, 1);
}

} // namespace rollgrave::model
