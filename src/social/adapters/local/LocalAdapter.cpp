#include "social/adapters/local/LocalAdapter.h"

#include "core/log/Log.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "social/Log.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/PaymentActions.h"
#include "social/adapters/common/VKFormats.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr double SAMPLE_US_PRICES[] = {1.00,  1.49,  1.99,  2.49,  2.99,  3.99,  4.99,  5.99,  6.99,  7.99,  8.99,
                                       9.99,  10.99, 11.99, 12.99, 13.99, 14.99, 15.99, 17.99, 19.99, 21.99, 24.99,
                                       27.99, 29.99, 32.99, 34.99, 37.99, 39.99, 44.99, 49.99, 50.00};
constexpr double SAMPLE_US_PAYOUT_SHARE = 0.7982;

Value samplePricepoint(std::string_view country, double payerAmount, double payoutAmount) {
    const std::string price = fmt::format("{:.2f}", payerAmount);
    return Value::object({{"country", country},
                          {"currency", "USD"},
                          {"payer_amount", price},
                          {"payout_base_amount", fmt::format("{:.2f}", payoutAmount)},
                          {"pricepoint_id", encodeBase64(asBytes(sha256Hex(std::string(country) + price)))}});
}

Profiles pageOfFriends(const std::vector<Profile>& friends, const PagedAction& command) {
    if (command.count == 0) {
        return {friends};
    }
    const auto endOfPage = [&](std::int64_t page) {
        return friends.begin() + std::clamp<std::int64_t>(std::max(command.count, 0) * page, 0, std::ssize(friends));
    };
    const auto end = endOfPage(command.page);
    return {{endOfPage(std::int64_t{command.page} - 1), end}, end != friends.end()};
}

void logCommand(const SocialAction& command) {
    Value fields = Value::object({{"name", command.name()}});
    if (const auto* purchase = dynamic_cast<const PurchaseAction*>(&command)) {
        fields.set("pname", purchase->pname).set("pdesc", purchase->pdesc).set("pid", purchase->pid);
        fields.set("amt", purchase->amt).set("xbank", purchase->xbank);
    } else if (const auto* payment = dynamic_cast<const FBMobilePayment*>(&command)) {
        fields.set("pname", payment->pname).set("position", payment->position).set("amt", payment->amt);
    } else if (const auto* advert = dynamic_cast<const Advertising*>(&command)) {
        fields.set("state", advert->state);
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : fields) {
        lines.push_back(fmt::format("  \"{}\": {}", name, toJson(value)));
    }
    core::log("{\n \"action\": {\n" + join(lines, ",\n") + "\n }\n}");
}

template <class Command>
SocialActionHandler alwaysAnswering(Value result) {
    return SocialActionHandler::of<Command>([result](const SocialActionWrapper& wrapper) {
        logCommand(wrapper.action());
        wrapper.onComplete(result);
    });
}

} // namespace

LocalAdapter::LocalAdapter(EventDispatcher& root, LocalNetwork network)
    : AbstractAdapter(root, "LocalAdapter"), network_(std::move(network)) {
    network_.profile.setFbPromo(true);
    addActionsHandlers({
        handlerOf<SocialRequest>(&LocalAdapter::socialRequest),
        alwaysAnswering<Payment>(Value::object()),
        handlerOf<FBMobilePricepoints>(&LocalAdapter::getMobilePricepoints),
        alwaysAnswering<Subscription>(Value::object()),
        alwaysAnswering<Advertising>(Value::object({{"data", "complete"}})),
        handlerOf<AdvertisingPreroll>(&LocalAdapter::advertisingPreroll),
        alwaysAnswering<FBMobilePayment>(Value::object({{"variable", "dummy"}})),
    });
}

void LocalAdapter::userInfo(const SocialActionWrapper& wrapper) {
    const std::string& uid = wrapper.action<UserInfo>().uid;
    wrapper.onComplete(uid.empty() ? network_.profile : Profile({.uid = uid, .fname = uid}));
}

void LocalAdapter::users(const SocialActionWrapper& wrapper) {
    std::vector<Profile> profiles;
    for (const std::string& uid : wrapper.action<Users>().uids) {
        profiles.push_back(Profile({.uid = uid,
                                    .fname = uid,
                                    .sname = std::to_string(profiles.size()),
                                    .url = VKFormats::USER_PAGE.to(uid),
                                    .photo = network_.profile.photo(),
                                    .photoBig = network_.profile.photoBig(),
                                    .photoSmall = network_.profile.photoSmall(),
                                    .fbPromo = true}));
    }
    wrapper.onComplete(std::move(profiles));
}

void LocalAdapter::friendsInfo(const SocialActionWrapper& wrapper) {
    wrapper.onComplete(pageOfFriends(network_.friends, wrapper.action<FriendsInfo>()));
}

void LocalAdapter::appFriendsInfo(const SocialActionWrapper& wrapper) {
    wrapper.onComplete(pageOfFriends(network_.appFriends, wrapper.action<AppFriendsInfo>()));
}

void LocalAdapter::invite(const SocialActionWrapper& wrapper) {
    Log::write(toString() + ": Invite action called");
    wrapper.onComplete(Value::array({""}));
}

void LocalAdapter::wallPost(const SocialActionWrapper& wrapper) {
    Log::write(toString() + ": WallPost action called");
    wrapper.onComplete(true);
}

void LocalAdapter::socialRequest(const SocialActionWrapper& wrapper) {
    Log::write(toString() + ": SocialRequest action called");
    wrapper.onComplete(true);
}

void LocalAdapter::advertisingPreroll(const SocialActionWrapper& wrapper) {
    logCommand(wrapper.action());
    wrapper.onError(SocialError("", Value::object({{"data", "local"}})));
}

void LocalAdapter::getMobilePricepoints(const SocialActionWrapper& wrapper) {
    Value byCountry = Value::object();
    byCountry.edit("PA").push(samplePricepoint("PA", 2.00, 0.31));
    byCountry.edit("PY").push(samplePricepoint("PY", 1.50, 0.34));
    for (const double price : SAMPLE_US_PRICES) {
        byCountry.edit("US").push(samplePricepoint("US", price, price * SAMPLE_US_PAYOUT_SHARE));
    }
    wrapper.onComplete(std::move(byCountry));
}

} // namespace rollgrave::social
