#include "social/adapters/web/kit/Posts.h"

#include "engine/base/Text.h"
#include "social/adapters/common/Links.h"

namespace rollgrave::social::Posts {

MethodCall myWorld(const WallPost& post, const std::string& playerUid) {
    const bool toOtherUser = !post.uid.empty() && post.uid != playerUid;
    Value parameters = Value::object({{"title", post.title}, {"text", post.body}, {"img_url", post.image}});
    if (toOtherUser) {
        parameters.set("uid", post.uid);
    }
    if (!post.action.empty()) {
        parameters.edit("action_links").push(Value::object({{"text", post.action}, {"href", joinPairs(post.params)}}));
    }
    return {toOtherUser ? "common.guestbook.post" : "common.stream.post", std::move(parameters)};
}

std::string okCaption(const WallPost& post) {
    constexpr std::size_t LONGEST_CAPTION = 63;
    return encodeUtf8(decodeUtf8(post.title).substr(0, LONGEST_CAPTION));
}

Value okMediaTopic(const WallPost& post, const std::string& image) {
    constexpr std::string_view MARK = "wallpost";
    const std::string caption = okCaption(post);
    const Value app = Value::object({
        {"type", "app"},
        {"text", post.body},
        {"images", Value::array({Value::object({{"url", image}, {"mark", MARK}, {"title", caption}})})},
        {"actions", Value::array({Value::object({{"text", post.action}, {"mark", MARK}})})},
    });
    return Value::object({{"media", Value::array({app, Value::object({{"type", "text"}, {"text", caption}})})}});
}

} // namespace rollgrave::social::Posts
