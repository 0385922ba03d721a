/*
 * Sets up RelayAdapter for one portal, adding mail, a blacklist and stored texts. The blacklist is
 * fetched page by page into blockedUsersList_, which isBlockedUser then searches, so nobody counts
 * as blocked before the first page has come.
 */
#include "social/adapters/web/bridged/YBAdapter.h"

#include "core/settings/BuildConfig.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr Portal MOBAGE{
    .name = "YB",
    .answers = AnswerRule::NotNull,
    .profile = {.uid = "uid", .fname = "name", .gender = {"gender"}, .photo = "photo"},
};

} // namespace

YBAdapter::YBAdapter(EventDispatcher& root, Value startParameters)
    : RelayAdapter(root, MOBAGE, std::move(startParameters)) {
    addActionsHandlers({
        handlerOf<SocialRequest>(&YBAdapter::socialRequest),
        handlerOf<Payment>(&YBAdapter::payment),
        handlerOf<YBMiniMail>(&YBAdapter::ybMiniMail),
        handlerOf<YBNGWordFilter>(&YBAdapter::ybNGWordFilter),
        handlerOf<BlackList>(&YBAdapter::ybGetBlackList),
        handlerOf<YBTextData>(&YBAdapter::ybTextData),
    });
}

bool YBAdapter::isBlockedUser(const std::string& fid) const {
    return std::ranges::count(blockedUsersList_, fid) > 0;
}

void YBAdapter::completeProfile(Profile::Fields& fields, const Value&) const {
    // Needs fields.uid to be filled already, since the link is built from it. Any non-empty "sb"
    // parameter, even "0", selects the sandbox site.
    fields.url =
        SiteLink{parameter("sb").empty() ? "portals.mobageSite" : "portals.mobageSandboxSite", "{}/{}"}.to(fields.uid);
}

void YBAdapter::ybMiniMail(const SocialActionWrapper& wrapper) {
    const auto& mail = wrapper.action<YBMiniMail>();
    api("minimail", Value::object({{"message", mail.message}, {"uid", mail.uid}}), wrapper);
}

void YBAdapter::ybGetBlackList(const SocialActionWrapper& wrapper) {
    api("getBlackList", Value::object({{"page", wrapper.action<BlackList>().page}}), wrapper,
        [this](const Value& list) {
            // An undefined answer empties the list. A text adds to it, so asking for the same page
            // twice stores its ids twice, which makes no difference to isBlockedUser.
            if (list.isUndefined()) {
                blockedUsersList_.clear();
            } else {
                requireOfAnswer(list.isText());
                // With a prefix "p:" the text "p:12p:34" yields an empty piece, "12" and "34".
                const std::string& prefix = core::BuildConfig::current().get("portals.mobageUserPrefix");
                // Each id follows the prefix, so the first piece is usually empty; it is kept, as the page sent it.
                std::ranges::move(split(list.toText(), prefix), std::back_inserter(blockedUsersList_));
            }
            // The command gets the whole list gathered so far, not just this page.
            return Value::arrayOf(blockedUsersList_);
        });
}

void YBAdapter::ybTextData(const SocialActionWrapper& wrapper) {
    const auto& text = wrapper.action<YBTextData>();
    // Without an id the text is set; with one, isSetData chooses between editing and reading.
    if (text.id.empty()) {
        api("setMobageTextData", Value::object({{"message", text.message}}), wrapper);
    } else {
        api(text.isSetData ? "editMobageData" : "getMobageTextData",
            Value::object({{"message", text.message}, {"id", text.id}}), wrapper);
    }
}

} // namespace rollgrave::social
