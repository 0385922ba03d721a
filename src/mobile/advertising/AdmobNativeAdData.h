#pragma once

#include "engine/base/Value.h"

namespace rollgrave::mobile {

/// The parts of a native advert, for the game to lay out itself.
class AdmobNativeAdData {
public:
    explicit AdmobNativeAdData(Value data) : data_(std::move(data)) {}

    std::string body() const { return data_["body"].textOr(); }
    std::string callToAction() const { return data_["callToAction"].textOr(); }
    std::string icon() const { return data_["icon"].textOr(); }
    std::string price() const { return data_["price"].textOr(); }
    std::string store() const { return data_["store"].textOr(); }
    double starRating() const { return data_["starRating"].toNumber(); }
    std::string advertiser() const { return data_["advertiser"].textOr(); }

private:
    Value data_;
};

} // namespace rollgrave::mobile
