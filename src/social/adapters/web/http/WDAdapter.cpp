/*
 * Builds GET addresses for a portal's API and matches each answer to its command through a number
 * from pendingCalls. The commands share get for this, and the handlers they pass to it turn the
 * answer into a profile, a balance or a finished payment.
 */
#include "social/adapters/web/http/WDAdapter.h"

#include "engine/base/Encoding.h"

#include <fmt/format.h>

namespace rollgrave::social {

namespace {

constexpr Portal WASD{
    .name = "WD",
    .answers = AnswerRule::Present,
    .profile = {.uid = "id", .fname = "fio", .gender = {"gender"}, .photo = "photo"},
    .uid = "viewer_id",
};

/// A value as one segment of a path, which can neither end it nor climb out of it.
std::string pathSegment(std::string_view value) {
    // Address parsers read %2E as a dot, so a lone . or .. needs the second pass, which turns the
    // % itself into %25.
    return value == "." || value == ".." ? percentEncode(percentEncode(value, "")) : percentEncode(value);
}

} // namespace

WDAdapter::WDAdapter(EventDispatcher& root, Value startParameters)
    : ParameterAdapter(root, WASD, std::move(startParameters)) {
    addActionsHandlers({handlerOf<Payment>(&WDAdapter::payment), handlerOf<WDGetBalance>(&WDAdapter::getBalance)});
}

void WDAdapter::get(const std::string& method, const std::string& rest, const SocialActionWrapper& wrapper,
                    AnswerHandler handler) {
    const int number = pendingCalls().add(wrapper, std::move(handler));
    // api_url is joined to the method without a slash, so it has to end in one. A failed request
    // answers its number with null instead of leaving the call pending.
    requester_.send(
        {.url = parameter("api_url") + method + "/ukey/" + pathSegment(userToken()) + rest},
        [this, number](const std::string& text) { pendingCalls().answer(number, jsonIn(text)); },
        [this, number](const SocialError&) { pendingCalls().answer(number, nullptr); });
}

void WDAdapter::userInfo(const SocialActionWrapper& wrapper) {
    get("user/getinfo", "", wrapper, asPlayer());
}

void WDAdapter::getBalance(const SocialActionWrapper& wrapper) {
    get("user/getbalance", "", wrapper, [this](const Value& answer) {
        requireOfAnswer(answer.has("balance"));
        // Nothing else changes balance_, not even a payment, so userBalance keeps this value until
        // the next query.
        balance_ = answer["balance"].toInt();
        return answer;
    });
}

void WDAdapter::payment(const SocialActionWrapper& wrapper) {
    // For cid 7, amount 50 and player 42 the address ends in /cid/7/sum/50/gamer_id/42.
    const std::string order = fmt::format("/cid/{}/sum/{}/gamer_id/{}", pathSegment(parameter("api_money")),
                                          wrapper.action<Payment>().amt, pathSegment(uid()));
    get("output/do", order, wrapper, [wrapper](const Value& answer) {
        requireOfAnswer(answer.isObject());
        wrapper.onComplete(answer);
        callPage("onPayment");
    });
}

} // namespace rollgrave::social
