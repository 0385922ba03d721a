/*
 * Offers vibration and toasts through the device helper, which onAppStart fetches and initialises
 * where it is supported. Elsewhere the pointer stays null and both requests do nothing.
 */
#include "mobile/system/Custom.h"

#include "extensions/device/CustomHelper.h"

namespace rollgrave::mobile {
namespace {

// Shares one null check and one catch between the operations. Argument is deduced from the
// operation and from the value, so the two types must match exactly.
template <class Argument>
void tellHelper(const extensions::CustomHelper* helper, void (extensions::CustomHelper::*operation)(Argument) const,
                Argument argument) {
    try {
        if (helper) {
            (helper->*operation)(argument);
        }
    } catch (const std::exception&) {
        // A device without a vibrator, or without the permission: not worth a word.
    }
}

} // namespace

bool Custom::isSupported() {
    return extensions::CustomHelper::isSupported();
}

void Custom::onAppStart() {
    if (isSupported()) {
        ane_ = &extensions::CustomHelper::getInstance();
        ane_->init();
    }
}

void Custom::vibrate(int milliseconds) const {
    tellHelper(ane_, &extensions::CustomHelper::vibrate, milliseconds);
}

void Custom::toast(std::string_view message) const {
    tellHelper(ane_, &extensions::CustomHelper::toast, message);
}

} // namespace rollgrave::mobile
