#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::model {

/// The client's own key-value settings, which the server keeps for it.
class UserSettings {
public:
    /// Replaces all settings.
    void update(const Value& settings);
    void updateDayData(const Value& dayData);

    const Value& getParam(const std::string& name) const { return settings_.get(name); }
    const Value& getValue(const std::string& name) const { return getParam(name); }
    /// Stores one key, saves it and reads the answer.
    void setParam(const std::string& name, const Value& value);
    /// Stores and saves every key. With `specSave`, a key "tut_N_..." also marks N as true, locally.
    void saveData(const Value& data, bool specSave = false);

    /// Settings that the server forgets every day.
    const Value& getDayData() const { return dayData_; }
    void saveDayData(const Value& data);
    bool isBossRequestLevel(int level) const;
    void saveBossRequestLevel(int level);

    bool isSound() const { return sound_; }
    bool isMusic() const { return music_; }
    int getTutor() const { return tutor_; }
    /// The switches save nothing; their buttons follow them with saveData.
    void changeSound() { sound_ = !sound_; }
    void changeMusic() { setMusic(!music_); }
    void setMusic(bool on);

    bool wasTutorOnAbilityFull() const;
    void setTutorOnAbilityFull();

private:
    Value settings_ = Value::object();
    Value dayData_ = Value::object();
    bool sound_ = true;
    bool music_ = true;
    int tutor_ = 0;
};

} // namespace rollgrave::model
