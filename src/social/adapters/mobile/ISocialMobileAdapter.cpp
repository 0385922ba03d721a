#include "social/adapters/mobile/ISocialMobileAdapter.h"

#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "social/adapters/mobile/CodeSocialMobileAdapter.h"

namespace rollgrave::social {

std::shared_ptr<ISocialMobileAdapter> ISocialMobileAdapter::create(std::string_view name, EventDispatcher& root,
                                                                   const Value& startParameters) {
    if (name == CODE_NAME) {
        return std::make_shared<CodeSocialMobileAdapter>(root, startParameters);
    }
    return nullptr;
}

void ISocialMobileAdapter::reloadPage(const SocialActionWrapper&) {
    runtime().exit();
    core::log("exit mobile");
}

} // namespace rollgrave::social
