#include "social/adapters/common/VKFormats.h"

#include <fmt/format.h>

namespace rollgrave::social::VKFormats {

Value wallPost(const WallPost& post, const std::string& photoOwner, std::string link) {
    std::string message = post.body;
    if (!post.params.empty()) {
        link += "#" + joinPairs(post.params, "_");
        message += " " + link;
    }
    return Value::object(
        {{"message", message}, {"attachments", fmt::format("photo{}_{},{}", photoOwner, post.image, link)}});
}

bool isPost(const Value& answer) {
    return answer["post_id"].truthy();
}

} // namespace rollgrave::social::VKFormats
