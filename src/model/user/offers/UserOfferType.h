#pragma once

#include "engine/base/Value.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::model {

/// A type of time-limited offer. The constants are the only instances.
class UserOfferType {
public:
    /// The sides of the map on which offer icons stand.
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;

    static const UserOfferType MARAPHONE;
    static const UserOfferType UNIVERSAL;
    static const UserOfferType UNIVERSAL_2;
    static const UserOfferType LEVEL_FOR_TIME;
    /// In the order of the panels.
    static const std::array<const UserOfferType*, 4> ALL;

    UserOfferType(const UserOfferType&) = delete;
    UserOfferType& operator=(const UserOfferType&) = delete;
    bool operator==(const UserOfferType& other) const { return code_ == other.code_; }

    /// Null for an unknown code.
    static const UserOfferType* getByType(std::string_view code);
    /// Takes "min_<code>_visible" and "min_<code>_available"; both levels are 0 until then.
    static void updateStartLevels(const Value& settings);
    static std::vector<const UserOfferType*> getTypeByStartLevel(int level);

    /// The code: "dr", "ga", "sk" or "lt".
    std::string getType() const { return std::string(code_); }
    int getPanelType() const { return panel_; }
    int getStartLevel() const;
    int getVisibleLevel() const;

private:
    constexpr UserOfferType(std::string_view code, int panel) : code_(code), panel_(panel) {}

    std::string_view code_;
    int panel_;
};

} // namespace rollgrave::model
