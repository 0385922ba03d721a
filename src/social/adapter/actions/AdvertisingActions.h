#pragma once

#include "engine/base/Value.h"
#include "social/adapter/SocialAction.h"

/// The commands for the adverts of web portals.
namespace rollgrave::social {

/// Prepares or shows an advert between levels. Preparing answers whether there are such adverts.
struct Advertising : SocialAction {
    static constexpr std::string_view PREPARE = "prepareMidroll";
    static constexpr std::string_view SHOW = "showMidroll";

    explicit Advertising(std::string_view state, Value otherParams = {})
        : SocialAction(std::string(PREPARE)), state(state), otherParams(std::move(otherParams)) {}

    std::string state;
    Value otherParams;
};

struct AdvertisingPreroll : SocialAction {
    explicit AdvertisingPreroll(Value otherParams = {})
        : SocialAction("AdvertisingPreroll"), otherParams(std::move(otherParams)) {}

    Value otherParams;
};

} // namespace rollgrave::social
