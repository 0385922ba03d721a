/*
 * Keeps the state that VK commands need between a request and its later report: one slot for each
 * kind of event, two friend pagers, a list of advert preparations and the helpers of the photo
 * upload. Several members hold callbacks bound to this adapter, so it has to stay at one address
 * for as long as they may run.
 */
#pragma once

#include "social/adapters/web/kit/AlbumFinder.h"
#include "social/adapters/web/kit/FriendsPager.h"
#include "social/adapters/web/kit/PortalAdapter.h"
#include "social/adapters/web/kit/Requester.h"

namespace rollgrave::social {

/// VK, for the game inside its web page. The game is hidden before each of VK's dialogs opens.
class VKAdapter final : public PortalAdapter {
public:
    VKAdapter(EventDispatcher& root, Value startParameters);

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
    void addWindowFocus(const SocialActionWrapper& wrapper);
    void socialRequest(const SocialActionWrapper& wrapper);
    void payment(const SocialActionWrapper& wrapper);
    void paymentOffer(const SocialActionWrapper& wrapper);
    void subscription(const SocialActionWrapper& wrapper);
    void addToLeftMenu(const SocialActionWrapper& wrapper);
    void checkLeftMenu(const SocialActionWrapper& wrapper);
    void checkIsLike(const SocialActionWrapper& wrapper);
    void advertising(const SocialActionWrapper& wrapper);
    void advertisingPreroll(const SocialActionWrapper& wrapper);

    void listenToAdverts();
    void getProfiles(const std::vector<std::string>& ids, const SocialActionWrapper& wrapper, AnswerHandler handler);
    static void showBox(std::initializer_list<Value> nameAndArguments);

    // The steps of a photo upload, which is answered only when it fails.
    void createAblumAndLoadPhoto(const SocialActionWrapper& wrapper);
    void getAlbums(const SocialActionWrapper& wrapper);
    void createAlbum(const SocialActionWrapper& wrapper);
    void getUploadServer(const SocialActionWrapper& wrapper);
    void uploadPhoto(std::string address, const SocialActionWrapper& wrapper);

    // The pager chooses the ids of a page and knows whether more follow; this callback only loads
    // their profiles and passes that flag on.
    FriendsPager friends_{[this](const auto& wrapper, const auto& ids, bool hasNextPage) {
        getProfiles(ids, wrapper, asPage(hasNextPage));
    }};
    // Copies the callback above, so friends_ has to be declared first. The copy calls the same
    // adapter.
    FriendsPager appFriends_ = friends_;
    // Answers once, so a second report for the same purchase finds no command.
    WaitingSlot payment_;
    WaitingSlot subscription_;
    WaitingSlot request_;
    WaitingSlot membership_;
    WaitingSlot midroll_;
    WaitingSlot preroll_;
    WaitingSlot windowFocus_{WaitingSlot::Answers::Repeatedly};
    // A list and not a slot, because a newer preparation must not displace an older one.
    std::vector<SocialActionWrapper> preparingMidrolls_;
    // The finder is given the upload's steps as callbacks: listing the albums, creating one and
    // asking for the upload server.
    AlbumFinder albums_{std::bind_front(&VKAdapter::getAlbums, this), std::bind_front(&VKAdapter::createAlbum, this),
                        std::bind_front(&VKAdapter::getUploadServer, this)};
    // Declared last and so destroyed first, which drops requests under way while the other members
    // still exist.
    Requester requester_;
};

} // namespace rollgrave::social
