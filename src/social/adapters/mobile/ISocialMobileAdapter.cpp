#include "social/adapters/mobile/ISocialMobileAdapter.h"

#include "social/adapters/mobile/CodeSocialMobileAdapter.h"
#include "social/adapters/mobile/FBSocialMobileAdapter.h"
#include "social/adapters/mobile/VKSocialMobileAdapter.h"

namespace rollgrave::social {

std::shared_ptr<ISocialMobileAdapter> ISocialMobileAdapter::create(std::string_view name, EventDispatcher& root,
                                                                   const Value& startParameters) {
    if (name == VK_NAME) {
        return std::make_shared<VKSocialMobileAdapter>(root, startParameters);
    }
    if (name == FACEBOOK_NAME) {
        return std::make_shared<FBSocialMobileAdapter>(root, startParameters);
    }
    if (name == CODE_NAME) {
        return std::make_shared<CodeSocialMobileAdapter>(root, startParameters);
    }
    return nullptr;
}

} // namespace rollgrave::social
