#pragma once

#include "social/adapter/actions/GeneralActions.h"

/// The commands for the hosting page, and those that only particular networks understand.
namespace rollgrave::social {

/// Where there is no page, this ends the application.
struct ReloadPage : SocialAction {
    ReloadPage() : SocialAction("reload page") {}
};

struct ContactSupport : SocialAction {
    ContactSupport() : SocialAction("contact support") {}
};

struct CheckCommunity : SocialAction {
    explicit CheckCommunity(std::string url = {}) : SocialAction("check community member"), url(std::move(url)) {}

    std::string url; ///< Empty for the game's own community.
};

/// What Facebook's two ways to publish a story share.
struct GraphStory : SocialAction {
    GraphStory(std::string action, std::string obj, Value extraParams = {}, std::string message = {});

    std::string toString() const override;

    std::string action;
    std::string obj;
    Value params;
    std::string mess;
};

struct FBOpenGraph : GraphStory {
    using GraphStory::GraphStory;
};

struct FBViralGraph : GraphStory {
    using GraphStory::GraphStory;
};

struct FBScoreApi : SocialAction {
    explicit FBScoreApi(int score) : SocialAction("FBScoreApi"), score(score) {}

    int score;
};

struct IsLike : SocialAction {
    IsLike() : SocialAction("is_like") {}
};

struct LeftMenuApplication : SocialAction {
    LeftMenuApplication() : SocialAction("LeftMenuApplication") {}
};

struct CheckInLeftMenu : SocialAction {
    explicit CheckInLeftMenu(std::string name = {}) : SocialAction(std::move(name)) {}
};

/// Answered when the page's window regains the focus.
struct VKOnWindowFocus : SocialAction {
    VKOnWindowFocus() : SocialAction("VKOnChangeBalance") {}
};

struct SetStatus : SocialAction {
    SetStatus(std::string text, std::string url)
        : SocialAction("setStatus"), text(std::move(text)), url(std::move(url)) {}

    std::string text;
    std::string url;
};

struct NNBalance : PagedAction {
    explicit NNBalance(int count = 0, int page = 0) : PagedAction("NNBalance", count, page) {}
};

/// Answers the users whom the player has blocked.
struct BlackList : PagedAction {
    explicit BlackList(int count = 0, int page = 0) : PagedAction("BlackList", count, page) {}
};

struct YBMiniMail : SocialAction {
    explicit YBMiniMail(std::string message, std::string uid = {})
        : SocialAction("YBMiniMail"), message(std::move(message)), uid(std::move(uid)) {}

    std::string message;
    std::string uid;
};

/// Has the portal check a text for forbidden words.
struct YBNGWordFilter : SocialAction {
    explicit YBNGWordFilter(std::string message) : SocialAction("YBNGWordFilter"), message(std::move(message)) {}

    std::string message;
};

/// Stores a player's text with the portal, or fetches it by its id.
struct YBTextData : SocialAction {
    explicit YBTextData(std::string message, std::string id = {}, bool setData = true)
        : SocialAction("YBTextData"), message(std::move(message)), id(std::move(id)), isSetData(setData) {}

    std::string message;
    std::string id;
    bool isSetData;
};

} // namespace rollgrave::social
