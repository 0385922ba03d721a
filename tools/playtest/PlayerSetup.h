#pragma once

#include "playtest/Session.h"

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model

/// Short cuts for journeys and the gallery. Each edits the saved game between two runs, as if it had been played that
/// way, accepts the consent question, and returns once the game has loaded again.
namespace rollgrave::playtest {

/// Everything before that common level is won. With `bossOrBonusWaits`, a boss or bonus level right before it is not.
void giveLevel(Session& session, int level, bool bossOrBonusWaits = false);
void giveItem(Session& session, const std::string& modelId, int count);
/// Sets a field of the stored player by its dotted path.
void giveField(Session& session, const std::string& path, const Value& value);
/// Changes one of the design's settings, as an update from the server would.
void giveSetting(Session& session, const std::string& key, const Value& value);

/// Throws `Failure` for an unknown model id.
const model::Item& itemNamed(const std::string& modelId);
/// Hides windows until none has opened for a while.
void closeAllWindows(Session& session);

} // namespace rollgrave::playtest
