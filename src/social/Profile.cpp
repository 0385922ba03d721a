/*
 * Fills in the defaults of a user record: an empty gender becomes GENDER_UNKNOWN at construction,
 * and a missing currency object reads as US dollars at rate 1.
 */
#include "social/Profile.h"

namespace rollgrave::social {

Profile::Profile(Fields fields) : fields_(std::move(fields)) {
    if (fields_.gender.empty()) {
        fields_.gender = GENDER_UNKNOWN;
    }
}

std::optional<std::string> Profile::currencyName() const {
    return currency().isNone() ? "USD" : currency()["user_currency"].toOptionalText();
}

double Profile::currencyExchange() const {
    return currency().isNone() ? 1 : currency()["usd_exchange_inverse"].toNumber();
}

std::string Album::toString() const {
    return "album { id = " + id + ", name = " + name + "}";
}

} // namespace rollgrave::social
