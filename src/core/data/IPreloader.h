#pragma once

#include "core/util/IFinalizable.h"

#include <string_view>

namespace rollgrave::core {

/// The loading screen, as the data loader drives it.
class IPreloader : public IFinalizable {
public:
    virtual void onProgress(int percent) = 0;
    virtual void updateServer(std::string_view address) = 0;
    /// The player's uid has become known.
    virtual void refreshUid() = 0;
    /// Loading has ended for good, and the player should be shown `Settings::getLoadFailedText`.
    virtual void onLoadFailed() = 0;
};

} // namespace rollgrave::core
