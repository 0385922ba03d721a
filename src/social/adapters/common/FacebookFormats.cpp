#include "social/adapters/common/FacebookFormats.h"

#include "engine/base/Text.h"

namespace rollgrave::social::FacebookFormats {

void completeProfile(Profile::Fields& fields, const Value& record) {
    if (const std::string name = record["name"].textOr(); fields.fname.empty() && !name.empty()) {
        const std::vector<std::string> words = split(name, " ");
        fields.fname = words[0].empty() ? name : words[0];
        fields.sname = words.size() > 1 ? words[1] : "";
    }
    if (record["picture"].isText()) {
        fields.photo = webAddressIn(record["picture"]);
    }
    fields.email = record["email"].toOptionalText();
    fields.fbPromo = record["is_eligible_promo"].truthy();
}

Value feed(const WallPost& post) {
    Value dialog = Value::object({{"caption", post.title},
                                  {"description", post.body},
                                  {"link", post.link},
                                  {"picture", post.image},
                                  {"name", post.postTitle},
                                  {"method", "feed"}});
    if (!post.link.empty() && !post.action.empty()) {
        const std::string link = post.params.empty() ? post.link : post.link + "?" + joinPairs(post.params, "&", "wp");
        dialog.set("link", link).set("actions", Value::array({Value::object({{"name", post.action}, {"link", link}})}));
    }
    return dialog;
}

std::string storyUrl(const std::string& objectPages, const GraphStory& story, std::string_view network) {
    Value subject = Value::object({{"obj", story.obj}, {"action", story.action}});
    if (!network.empty()) {
        subject.set("sn", network);
    }
    const std::string url = objectPages + "?" + joinPairs(subject);
    return story.params.empty() ? url : url + "&" + joinPairs(story.params);
}

} // namespace rollgrave::social::FacebookFormats
