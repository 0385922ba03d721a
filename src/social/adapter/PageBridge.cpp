/*
 * Reads the start-up parameters through the page port, tolerating its absence.
 */
#include "social/adapter/PageBridge.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::social {

Value pageParameters() {
    const PageBridge* page = port<PageBridge>();
    return page ? page->parameters() : Value();
}

} // namespace rollgrave::social
