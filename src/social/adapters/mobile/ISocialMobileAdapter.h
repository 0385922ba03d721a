#pragma once

#include "social/adapter/AbstractAdapter.h"

namespace rollgrave::social {

/// A connector: the adapter of one social network, to which `MobileServerAdapter` forwards the social commands.
/// One whose SDK does not start must report that it is not ready, so that the game can go on without it.
class ISocialMobileAdapter : public AbstractAdapter {
public:
    static constexpr std::string_view VK_NAME = "msvk";
    static constexpr std::string_view FACEBOOK_NAME = "msfb";
    static constexpr std::string_view CODE_NAME = "mscode";
    /// Its member "sn_adapter" names the network of the last login, for the next start.
    static constexpr std::string_view CHOICE_FILE = "adapter.amf";

    /// The connector of that name, not yet launched; null for a name that has none.
    static std::shared_ptr<ISocialMobileAdapter> create(std::string_view name, EventDispatcher& root,
                                                        const Value& startParameters);

    virtual std::optional<std::string> getAccessToken() const = 0;

protected:
    using AbstractAdapter::AbstractAdapter;
};

} // namespace rollgrave::social
