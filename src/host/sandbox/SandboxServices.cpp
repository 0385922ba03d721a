/*
 * Registers newly made sandbox objects as the ports for the store and advert extensions, so that
 * requests for either reach them.
 */
#include "host/sandbox/SandboxServices.h"

#include "engine/runtime/Runtime.h"
#include "host/sandbox/adverts/SandboxAdverts.h"
#include "host/sandbox/store/SandboxStore.h"

namespace rollgrave::host {

void provideSandboxStoreAndAdverts() {
    providePort<extensions::StoreExtension>(std::make_shared<SandboxStore>());
    providePort<extensions::AdmobExtension>(std::make_shared<SandboxAdverts>());
}

} // namespace rollgrave::host
