/*
 * Sets up RelayAdapter for one portal and adds the birthday, which the portal gives in
 * milliseconds, to profiles as a short date.
 */
#include "social/adapters/web/bridged/WPAdapter.h"

#include "engine/runtime/Runtime.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace rollgrave::social {

namespace {

constexpr Portal WYSEPLAY{
    .name = "WP",
    .answers = AnswerRule::Present,
    .profile = {.uid = "user_id",
                .fname = "firstname",
                .sname = "lastname",
                .gender = ProfileFormat::numbered("sex"),
                .url = "username",
                .page = {"portals.wyseplaySite", "{}/ru/user/{}"},
                .photo = "avatar.200x200",
                .photoBig = "avatar.400x400",
                .photoSmall = "avatar.100x100",
                .lang = "ru"},
};

/// In the order of the device's language; "" for what is no time within some centuries of 1970.
std::string shortDateOf(const Value& unixMilliseconds) {
    using namespace std::chrono;
    constexpr double FARTHEST_MILLISECONDS = 1e13;
    // The comparison is negated so that NaN is rejected too. The limit of 1e13 is about 317 years,
    // which toInt64 can hold with ease.
    if (unixMilliseconds.isNone() || !(std::abs(unixMilliseconds.toNumber()) < FARTHEST_MILLISECONDS)) {
        return {};
    }
    // floor rounds towards the past, so -1 gives 31 December 1969, where plain truncation would
    // give 1 January 1970. The date is in UTC.
    const year_month_day date(floor<days>(sys_time<milliseconds>(milliseconds(unixMilliseconds.toInt64()))));
    const bool monthFirst = runtime().host().device().language == "en";
    // 86400000 gives "1/2/1970" in English and "02.01.1970" otherwise. The pattern is chosen at
    // run time, so fmt cannot check it while compiling and needs fmt::runtime.
    return fmt::format(fmt::runtime(monthFirst ? "{1}/{0}/{2}" : "{0:02}.{1:02}.{2}"),
                       static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                       static_cast<int>(date.year()));
}

} // namespace

WPAdapter::WPAdapter(EventDispatcher& root, Value startParameters)
    : RelayAdapter(root, WYSEPLAY, std::move(startParameters)) {
    addActionsHandlers({handlerOf<SocialRequest>(&WPAdapter::socialRequest), handlerOf<Payment>(&WPAdapter::payment)});
}

void WPAdapter::completeProfile(Profile::Fields& fields, const Value& record) const {
    fields.bday = shortDateOf(record["birthday"]);
}

} // namespace rollgrave::social
