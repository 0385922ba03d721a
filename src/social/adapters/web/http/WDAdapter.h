#pragma once

#include "social/adapters/web/kit/Requester.h"
#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// WASD, whose API of GET addresses has the player's profile and a balance to pay from.
class WDAdapter final : public ParameterAdapter {
public:
    WDAdapter(EventDispatcher& root, Value startParameters);

    std::string userToken() const { return parameter("access_token"); }
    /// As last reported; 0 until then.
    int userBalance() const { return balance_; }

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void getBalance(const SocialActionWrapper& wrapper);
    void payment(const SocialActionWrapper& wrapper);

    /// Asks for `method`, the player's key and then `rest`. The page may answer in the API's stead.
    void get(const std::string& method, const std::string& rest, const SocialActionWrapper& wrapper,
             AnswerHandler handler);

    int balance_ = 0;
    Requester requester_;
};

} // namespace rollgrave::social
