#pragma once

#include "model/tables/items/ItemCount.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// Offers money for watching an advert, on the map and while there is one to watch.
class FreeMoneyPanel final : public toolkit::Clip {
public:
    /// Whether an advert is ready and the player has views left.
    static bool isOffered();

    void refresh();

private:
    void init() override;

    std::optional<model::ItemCount> reward_; ///< None when the design has no such advert.
};

} // namespace rollgrave::gui
