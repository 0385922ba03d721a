#include "social/adapters/common/ProfileFormat.h"

#include "engine/base/Text.h"

namespace rollgrave::social {

const Value& memberAt(const Value& value, std::string_view path) {
    const Value* member = &value;
    if (!path.empty()) {
        for (const std::string& name : split(path, ".")) {
            member = &member->get(name);
        }
    }
    return *member;
}

Profile::Fields ProfileFormat::read(const Value& record) const {
    const auto text = [&](std::string_view path) { return path.empty() ? "" : memberAt(record, path).textOr(); };
    const std::string sex = text(gender.field);
    return {
        .uid = text(uid),
        .fname = text(fname),
        .sname = text(sname),
        .gender = std::string(sex == gender.male     ? Profile::GENDER_MALE
                              : sex == gender.female ? Profile::GENDER_FEMALE
                                                     : gender.otherwise),
        .url = page ? page.to(text(url)) : webAddressIn(text(url)),
        .photo = webAddressIn(text(photo)),
        .photoBig = webAddressIn(text(photoBig)),
        .photoSmall = webAddressIn(text(photoSmall)),
        .lang = lang ? std::optional<std::string>(*lang) : std::nullopt,
        .bday = text(bday),
    };
}

Value portalCurrency(std::string_view name) {
    return Value::object({{"user_currency", name}, {"usd_exchange_inverse", 1}});
}

} // namespace rollgrave::social
