#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

#include <span>

namespace rollgrave::extensions {

class Ad;

/// Something that happened to one advert.
class AdEvent : public Event {
public:
    AdEvent(std::string_view type, Ad& ad, Value data = {}) : Event(type, std::move(data)), ad_(ad) {}

    Ad& ad() const { return ad_; }

private:
    Ad& ad_;
};

/// An advert's failure. It has no data when the native side's text was empty or no JSON.
class ErrorAdEvent final : public AdEvent {
public:
    using AdEvent::AdEvent;

    /// -1 when missing or 0.
    int code() const { return data()["code"].truthy() ? data()["code"].toInt() : -1; }
    std::string message() const { return data()["message"].textOr(); }
};

/// The text parsed as JSON, or undefined.
Value parseEventData(const StatusEvent& event);

/// One advert of a native network, with a context of its own. The networks differ only in their `Network` row.
class Ad : public ExtensionWrapper {
public:
    void loadAd() const { callOwn("loadAd"); }
    /// The object stays usable: only the native side forgets its advert.
    void destroy() const { callOwn("destroy"); }

protected:
    struct Network {
        std::string_view extensionId;
        std::string_view logTag;
        std::string_view separator; ///< Between the kind and the operation in an operation's name.
        std::string_view errorCode;
        std::span<const std::string_view> eventTypes;
    };
    static constexpr std::string_view INTERSTITIAL = "InterstitialAd";

    /// `kind` is the context type; `arguments` go to the native constructor.
    Ad(const Network& network, std::string_view kind, const Arguments& arguments = {});

    Value callOwn(std::string_view operation, const Arguments& arguments = {}) const;

private:
    void onStatus(const StatusEvent& event) override;
    void onOwnStatus(const StatusEvent& event) override;

    Network network_;
    std::string_view kind_;
};

} // namespace rollgrave::extensions
