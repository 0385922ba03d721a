#pragma once

/// The adapters that a phone never meets, which only a configuration reaches: the web portals, the desktop stores
/// and the direct phone logins. They live in a target of their own, which no target of the phone links.
namespace rollgrave::host {

/// Adds their networks to `social::AdapterBuilder`, for every run of the program. Each host does so as it starts;
/// a second call changes nothing.
void addDormantAdapters();

} // namespace rollgrave::host
