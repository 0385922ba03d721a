#include "social/adapter/actions/PortalActions.h"

namespace rollgrave::social {

GraphStory::GraphStory(std::string action, std::string obj, Value extraParams, std::string message)
    : SocialAction("FBOpenGraph"), action(std::move(action)), obj(std::move(obj)), params(std::move(extraParams)),
      mess(std::move(message)) {}

std::string GraphStory::toString() const {
    return "action=" + action + "; obj=" + obj + "; userMessage=" + mess;
}

} // namespace rollgrave::social
