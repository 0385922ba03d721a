#pragma once

#include "social/adapters/web/kit/AlbumFinder.h"
#include "social/adapters/web/kit/FriendsPager.h"
#include "social/adapters/web/kit/PortalAdapter.h"
#include "social/adapters/web/kit/Requester.h"
#include "social/adapters/web/ok/OKServiceProvider.h"

namespace rollgrave::social {

/// Odnoklassniki: data comes from the signed REST API, dialogs and albums from the page. Throws without a page.
class OKAdapter final : public PortalAdapter {
public:
    OKAdapter(EventDispatcher& root, Value startParameters);

    std::string locale() const override { return "ru"; }
    Value wallParams() const override;

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);
    void advertising(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);
    void setStatus(const SocialActionWrapper& wrapper);

    /// An error object of the API fails the command.
    void rest(std::string method, Value parameters, const SocialActionWrapper& wrapper, AnswerHandler handler = {});
    void getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper, AnswerHandler handler);
    void confirmMidroll(bool exists, const std::string& state);
    void confirmStreamPublish(const Value& result);
    void onGetStatusPermissions(bool granted);

    // Albums, and the steps of a photo upload.
    void getAlbums(const SocialActionWrapper& wrapper);
    void createAlbum(const SocialActionWrapper& wrapper);
    void createAblumAndLoadPhoto(const SocialActionWrapper& wrapper);
    void getUploadUrl(const SocialActionWrapper& wrapper);
    void onFapiCallback(const Value& answer);
    void onGetUploadUrl(const Value& uploadData);
    void commitPhoto(const Value& uploadData, const Value& uploaded, const SocialActionWrapper& wrapper);

    OKServiceProvider provider_;
    FriendsPager friends_{[this](const auto& wrapper, const auto& ids, bool hasNextPage) {
                              getProfiles(ids, wrapper, asPage(hasNextPage));
                          },
                          FriendsPager::PastTheEnd::EmptyPage};
    FriendsPager appFriends_ = friends_;
    WaitingSlot payment_{WaitingSlot::Answers::Repeatedly};
    WaitingSlot advert_{WaitingSlot::Answers::Repeatedly};
    WaitingSlot request_; ///< Also of invitations.
    WaitingSlot status_;
    WaitingSlot post_;
    std::optional<Value> streamPost_; ///< The signed call that the waiting post needs; none for a media topic.
    WaitingSlot albumCreation_;
    WaitingSlot albumList_;
    WaitingSlot upload_;
    AlbumFinder albums_{std::bind_front(&OKAdapter::getAlbums, this), std::bind_front(&OKAdapter::createAlbum, this),
                        std::bind_front(&OKAdapter::getUploadUrl, this)};
    Requester requester_;
};

} // namespace rollgrave::social
