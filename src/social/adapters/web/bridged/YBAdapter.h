#pragma once

#include "social/adapters/web/bridged/RelayAdapter.h"

namespace rollgrave::social {

/// Yahoo Mobage, through the page's script.
class YBAdapter final : public RelayAdapter {
public:
    YBAdapter(EventDispatcher& root, Value startParameters);

    bool isBlockedUser(const std::string& fid) const override;

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void ybMiniMail(const SocialActionWrapper& wrapper);
    void ybGetBlackList(const SocialActionWrapper& wrapper);
    void ybTextData(const SocialActionWrapper& wrapper);

    std::vector<std::string> blockedUsersList_; ///< Grows with every page of the blacklist.
};

} // namespace rollgrave::social
