#pragma once

#include "social/adapter/actions/GeneralActions.h"
#include "social/adapters/web/kit/AnswerHandler.h"

namespace rollgrave::social {

/// The ids on the page that the command asks for; all of them when it names no page size.
std::vector<std::string> idsOnPage(const std::vector<std::string>& ids, const PagedAction& command);
/// Whether a list of `total` entries goes on after the command's page.
bool continuesAfterPage(std::int64_t total, const PagedAction& command);
/// The number of entries before the command's page.
std::int64_t offsetOfPage(const PagedAction& command);
SocialError wrongPage(const PagedAction& command);

/// Serves pages of friends on a portal that gives all their ids at once, and profiles for some ids at a time.
class FriendsPager {
public:
    /// Answers the command with the profiles of those ids.
    using PageLoader =
        std::function<void(const SocialActionWrapper&, const std::vector<std::string>& ids, bool hasNextPage)>;
    /// Asks the portal for the ids.
    using IdsQuery = std::function<void(AnswerHandler)>;

    enum class PastTheEnd { WrongPage, EmptyPage };

    explicit FriendsPager(PageLoader loadPage, PastTheEnd pastTheEnd = PastTheEnd::WrongPage)
        : loadPage_(std::move(loadPage)), pastTheEnd_(pastTheEnd) {}

    /// What is no list counts as an empty one.
    void setIds(const Value& list);
    /// Answers a `PagedAction` from the ids that are known.
    void answer(const SocialActionWrapper& wrapper) const;
    /// The same, but first fetches the ids unless that has succeeded before. They are the answer's `member` where it
    /// has that, else the answer itself.
    void answer(const SocialActionWrapper& wrapper, const IdsQuery& askForIds, std::string member = {});

private:
    PageLoader loadPage_;
    PastTheEnd pastTheEnd_;
    std::vector<std::string> ids_;
    bool isLoaded_ = false;
};

} // namespace rollgrave::social
