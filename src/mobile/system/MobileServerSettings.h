#pragma once

#include "engine/base/Value.h"

namespace rollgrave::mobile {

/// The server's one switch for mobile builds.
class MobileServerSettings {
public:
    void update(const Value& data) {
        if (data.has("ipng")) {
            showPlusNewGame_ = data["ipng"]["val"].toInt() != 0;
        }
    }
    bool getShowPlusNewGame() const { return showPlusNewGame_; }

private:
    bool showPlusNewGame_ = true;
};

} // namespace rollgrave::mobile
