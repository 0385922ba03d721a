#pragma once

#include "model/ports/Art.h"

#include <functional>
#include <string>

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::model {

enum class GameObjectType;

/// A player's photo, cut to a square.
struct AvatarRequest {
    /// Empty for a player without a photo.
    std::string url{};
    double width = 50;
    /// Seconds to wait before loading starts.
    double loadDelay = 0;
    /// Whether the symbol "default_avatar" covers the square until the photo has arrived.
    bool placeholder = true;
    /// Receives the loader once the photo is shown.
    std::function<void(const ClipPtr&)> onComplete{};
    /// The log line for a photo that cannot be shown.
    std::string failureLine = "Error on getting friend avatar";
};

/// Port: turns what the model wants shown into clips and texts. Only the model's icon and label getters use it.
class Presenter {
public:
    virtual ~Presenter() = default;

    virtual bool hasSymbol(const std::string& name) const = 0;
    virtual bool hasArmature(const std::string& name) const = 0;

    /// A new clip; an empty one for artwork that is not loaded.
    virtual ClipPtr draw(const Art& art) = 0;
    /// The same for the two armature kinds, when the caller goes on to play animations.
    virtual ClipAnimPtr animate(const Art& art) = 0;
    /// A frame symbol whose child "icon" receives the artwork when the returned function is called.
    virtual std::pair<ClipPtr, std::function<void()>> drawFramed(const Art& frame, const Art& icon) = 0;
    /// The looks of a field object, taken out of one built on that field: bonus balls at twice their size, other
    /// armatures with their "text" bone emptied. An empty clip when the kind builds no object.
    virtual ClipPtr drawFieldObject(gameplay::GameContainer& field, GameObjectType kind, int hitCount) = 0;
    virtual ClipPtr drawAvatar(const AvatarRequest& request) = 0;

    /// The count followed by the fitting plural form of the word.
    virtual std::string countText(const std::string& key, int count) const = 0;
    virtual std::string currencyText(double value, const std::string& currency, double exchange,
                                     bool needFraction) const = 0;
};

/// Throws `std::logic_error` in a run without a display.
Presenter& presenter();

} // namespace rollgrave::model
