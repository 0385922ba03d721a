#pragma once

#include "social/Profile.h"
#include "social/adapters/common/Links.h"

namespace rollgrave::social {

/// The member at a path such as "user_vars.gender"; the value itself for the empty path.
const Value& memberAt(const Value& value, std::string_view path);

/// Where a network's user record keeps the fields of a profile. Each is a path for `memberAt`, or empty for a field
/// that the network does not have.
struct ProfileFormat {
    struct Gender {
        std::string_view field;
        std::string_view male = Profile::GENDER_MALE;
        std::string_view female = Profile::GENDER_FEMALE;
        std::string_view otherwise = Profile::GENDER_UNKNOWN; ///< The gender for every other value.
    };
    static constexpr Gender numbered(std::string_view field) { return {field, "2", "1"}; }

    std::string_view uid;
    std::string_view fname;
    std::string_view sname;
    Gender gender;
    std::string_view url; ///< The address of the user's page, or the value for `page` where that is given.
    SiteLink page;
    std::string_view photo;
    std::string_view photoBig;
    std::string_view photoSmall;
    std::string_view bday;
    std::optional<std::string_view> lang; ///< No path: the language of all the network's users.

    /// Addresses that are not http or https are dropped.
    Profile::Fields read(const Value& record) const;
};

/// The currency object of a portal that names its prices in that currency.
Value portalCurrency(std::string_view name);

} // namespace rollgrave::social
