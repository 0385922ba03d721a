#pragma once

/// The adapters that a phone never meets, which only a configuration reaches: the web portals, the desktop stores
/// and the direct phone logins. They live in a target of their own, which no target of the phone links.
#include <string_view>

namespace rollgrave::social {
class AdapterBuilder;
}

namespace rollgrave::host {

/// Adds their networks to `builder`; a second call changes nothing. Each host does so for each run that it attaches.
void addDormantAdapters(social::AdapterBuilder& builder);

/// Whether `key` names a network that the phone's own adapters or the dormant ones make an adapter for.
bool isKnownNetwork(std::string_view key);

} // namespace rollgrave::host
