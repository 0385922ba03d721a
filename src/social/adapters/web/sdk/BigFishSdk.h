#pragma once

#include "engine/base/Value.h"

#include <functional>

namespace rollgrave::social {

/// The port to the Big Fish purchase SDK on the hosting page.
class BigFishSdk {
public:
    /// Takes the name of the SDK's method or event, and its data.
    using Handler = std::function<void(const std::string& method, const Value& data)>;

    virtual ~BigFishSdk() = default;

    /// Comes before all other calls. The handlers are kept for the run.
    virtual void start(Handler onAnswer, Handler onError) = 0;

    // Each is answered under its own name.
    virtual void getProducts() = 0;
    /// The answer has "wrappingID".
    virtual void getWrappingID() = 0;
    /// The answer has "userToken", "userName" and "sessInfo".
    virtual void getUserInfo() = 0;

    /// Ends in "purchaseComplete", "purchaseCancelled" or "purchaseWIndowClosed". The id must not be empty.
    virtual void purchase(const std::string& productId) = 0;
};

} // namespace rollgrave::social
