/*
 * Answers the game's social commands on Facebook by way of the page around it. The overrides serve
 * the commands shared with the other portals, and the remaining command methods are bound to their
 * actions in the constructor. Handlers capture this and change the cursor and the id list when
 * answers arrive, so the outcome of a friend command depends on those before it.
 */
#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// Facebook, for the game as a canvas application.
class FBAdapter final : public PortalAdapter {
public:
    FBAdapter(EventDispatcher& root, Value startParameters);

    std::string communityURL() const override;
    Value wallParams() const override { return prefixedWallParams(); }
    std::string flashVarsAccessToken() const { return parameter("access_token"); }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void friendsInfoV2(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);
    void socialRequestDelete(const SocialActionWrapper& wrapper);
    void opengraph(const SocialActionWrapper& wrapper);
    void scoreApi(const SocialActionWrapper& wrapper);
    void payment(const SocialActionWrapper& wrapper);
    void subscription(const SocialActionWrapper& wrapper);
    void promoPayment(const SocialActionWrapper& wrapper);
    void mobilePayment(const SocialActionWrapper& wrapper);
    void getMobilePricepoints(const SocialActionWrapper& wrapper);

    void graph(const std::string& path, const SocialActionWrapper& wrapper, AnswerHandler handler);
    void getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper, AnswerHandler handler);
    // By default the command is completed with a flag; a caller that needs the dialog's answer
    // passes its own handler.
    void showDialog(Value dialog, const SocialActionWrapper& wrapper, AnswerHandler handler = AnswerHandler::asFlag());
    void loadAppFriendIds(const SocialActionWrapper& wrapper);
    void answerAppFriendsPage(const SocialActionWrapper& wrapper);

    bool usesNewerQueries_; ///< The page names a version of the Graph API.
    // Where the next request for invitable friends continues; empty before the first page and
    // after the last.
    std::string lastCursor_;
    // Without a value nothing has been fetched, and the next command starts the query.
    std::optional<std::vector<std::string>> appFriends_; ///< Empty while they are being fetched.
    // The slot keeps its command after a report, so several reports for one purchase all reach it
    // until a newer purchase takes its place.
    WaitingSlot payment_{WaitingSlot::Answers::Repeatedly};
    WaitingSlot subscription_{WaitingSlot::Answers::Repeatedly};
};

} // namespace rollgrave::social
