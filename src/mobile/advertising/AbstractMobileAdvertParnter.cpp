/*
 * Supplies the shared start of a partner: it logs the name and records whether the partner is
 * enabled.
 */
#include "mobile/advertising/AbstractMobileAdvertParnter.h"

#include "core/log/Log.h"

namespace rollgrave::mobile {

void AbstractMobileAdvertParnter::init(bool enabled) {
    core::log("Init partner: " + name());
    isEnabled_ = enabled;
}

void AbstractMobileAdvertParnter::setTargetParams(const social::Profile& /*profile*/) {
    core::log("set target params: " + name());
}

} // namespace rollgrave::mobile
