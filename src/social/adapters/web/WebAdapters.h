#pragma once

#include "social/adapter/AbstractAdapter.h"

namespace rollgrave::social {

/// Whether the network key is that of a web portal, or of the game's own site.
bool isWebNetwork(std::string_view key);
/// All those keys.
std::vector<std::string_view> webNetworkKeys();

/// The adapter for such a key, not yet launched; null for any other. Throws for one that needs a page and has none.
std::shared_ptr<AbstractAdapter> makeWebAdapter(std::string_view key, EventDispatcher& root,
                                                const Value& startParameters);

} // namespace rollgrave::social
