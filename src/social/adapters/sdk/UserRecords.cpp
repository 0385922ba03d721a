/*
 * Turns the raw user records of Facebook and VK into Profile values and builds addresses of VK
 * pages. Each network has its own reader, as the field names, gender values and photo layout
 * differ, while genderOf() brings both to the same three genders. The functions keep no state
 * between calls; vkPage() reads the site address from the build configuration.
 */
#include "social/adapters/sdk/UserRecords.h"

#include "core/settings/BuildConfig.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"

namespace rollgrave::social::UserRecords {

namespace {

constexpr int VK_FEMALE = 1;
constexpr int VK_MALE = 2;

// The female test wins if both are true, and neither gives unknown: a VK "sex" of 0 matches no
// constant and ends as GENDER_UNKNOWN.
std::string genderOf(bool isFemale, bool isMale) {
    return std::string(isFemale ? Profile::GENDER_FEMALE : isMale ? Profile::GENDER_MALE : Profile::GENDER_UNKNOWN);
}

// A first name of its own takes precedence; otherwise the full name is split at spaces. "Ann Lee"
// gives Ann and Lee, "Ann" gives an empty last name, and "Ann Mary Lee" gives Ann and Mary, as
// words after the second are not used.
std::pair<std::string, std::string> facebookNames(const Value& record) {
    if (record["first_name"].truthy() || !record["name"].truthy()) {
        return {record["first_name"].textOr(), record["last_name"].textOr()};
    }
    const std::vector<std::string> words = split(record["name"].toText(), " ");
    return {words[0], words.size() > 1 ? words[1] : ""};
}

} // namespace

Profile facebookProfile(const Value& record) {
    // Tested ahead of the object check, which would otherwise throw for a missing record.
    if (record.isNone()) {
        return {};
    }
    if (!record.isObject()) {
        throw FormatError("a Facebook user is no object");
    }
    const auto [firstName, lastName] = facebookNames(record);
    const Value& picture = record["picture"];
    return Profile({
        .uid = record["id"].textOr(),
        .fname = firstName,
        .sname = lastName,
        .gender = genderOf(record["gender"] == Profile::GENDER_FEMALE, record["gender"] == Profile::GENDER_MALE),
        .url = record["link"].textOr(),
        .photo = (picture.isText() ? picture : picture["data"]["url"]).textOr(),
        .lang = "en",
        .email = record["email"].toOptionalText(),
        .thirdPartyId = record["third_party_id"].textOr(),
        .currency = record["currency"],
        .fbPromo = record["is_eligible_promo"].truthy(),
    });
}

Profile vkProfile(const Value& record, const Value& startParameters) {
    // The small photo alone decides for all three sizes: with "camera_" in photo_rec, even a
    // filled photo_big gives way to default_photo_200.
    const bool isFaceless = contains(record["photo_rec"].textOr(), "camera_");
    const auto photo = [&](std::string_view own, std::string_view fallback) {
        return (isFaceless ? startParameters[fallback] : record[own]).textOr();
    };
    return Profile({
        .uid = record["id"].textOr(),
        .fname = record["first_name"].textOr(),
        .sname = record["last_name"].textOr(),
        .gender = genderOf(record["sex"].toInt() == VK_FEMALE, record["sex"].toInt() == VK_MALE),
        .url = vkPage("id", record["id"].textOr()),
        .photo = photo("photo_medium_rec", "default_photo_100"),
        .photoBig = photo("photo_big", "default_photo_200"),
        .photoSmall = photo("photo_rec", "default_photo_50"),
        .lang = "ru",
        .email = "",
        .bday = record["bdate"].textOr(),
    });
}

std::string vkPage(std::string_view kind, std::string_view id) {
    // Only the id is encoded and no separator is added, so the setting must end with its own slash
    // and kind must already suit an address. Kind "club" and id "7" append "club7".
    return core::BuildConfig::current().get("vk.siteUrl") + std::string(kind) + percentEncode(id);
}

} // namespace rollgrave::social::UserRecords
