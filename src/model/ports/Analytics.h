#pragma once

#include "core/ports/OptionalPort.h"
#include "engine/base/Value.h"

#include <string>

namespace rollgrave::model {

/// Port: the phone's analytics, install attribution and game service.
class Analytics : public core::OptionalPort<Analytics> {
public:
    virtual void onGameLoad() {}
    /// What brought the player to the store page; empty when unknown.
    virtual std::string installReferrer() { return {}; }

    virtual void sendAttributionEvent(const std::string& /*name*/, const Value& /*data*/) {}
    virtual void sendFacebookEvent(const std::string& /*name*/, const Value& /*data*/) {}
    virtual void sendFirebaseEvent(const std::string& /*name*/, const Value& /*data*/) {}
    virtual void setRatingById(const std::string& /*id*/, int /*score*/) {}
    virtual void unlockAchievementById(const std::string& /*id*/) {}
};

} // namespace rollgrave::model
