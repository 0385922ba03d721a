#pragma once

#include "social/adapter/AdapterBuilder.h"

#include <array>

namespace rollgrave::social {

/// Chooses between the direct VK and Facebook adapters at the start, and switches between them later. It is no adapter
/// itself: each one that it builds keeps a copy.
class MobileAdapter {
public:
    static constexpr std::array<std::string_view, 1> LANGS_FOR_VK{"ru"};

    /// Builds the adapter of the last login, or else the one that suits the locale. `onAdapter` gets every adapter
    /// that becomes ready, now and after each switch.
    static void launch(EventDispatcher& root, const Value& startParameters, AdapterBuilder::AdapterCallback onAdapter);

    /// Writes the player's identity into `startParameters`, and builds the adapter for `sn` from them. `onComplete`
    /// runs once that one is current; never for a network that has none.
    void changeAdapter(const std::string& sn, Value& startParameters, Callback onComplete) const;

private:
    MobileAdapter(EventDispatcher& root, AdapterBuilder::AdapterCallback onAdapter)
        : root_(root), onAdapter_(std::move(onAdapter)) {}

    void build(std::string_view sn, const Value& startParameters, Callback onComplete) const;

    EventDispatcher& root_;
    AdapterBuilder::AdapterCallback onAdapter_;
};

} // namespace rollgrave::social
