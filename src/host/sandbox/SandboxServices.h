#pragma once

namespace rollgrave::host {

/// Gives the current run the sandbox store and the sandbox advert network.
void provideSandboxStoreAndAdverts();

} // namespace rollgrave::host
