#include "social/adapters/web/ok/PhotoRequests.h"

#include "engine/base/Digest.h"
#include "social/Utils.h"
#include "social/adapters/web/kit/PostRequest.h"

#include <algorithm>

namespace rollgrave::social::PhotoRequests {

namespace {

HttpRequest signedRequest(const Value& session, const std::string& method, Value arguments) {
    arguments.set("application_key", session["application_key"].textOr());
    arguments.set("session_key", session["session_key"].textOr());
    arguments.set("sig", CalculateHash(arguments, session["session_secret_key"].textOr()));
    return {.url = session["api_server"].textOr() + "api/photosV2/" + method + "?" + Utils::encodeForm(arguments)};
}

} // namespace

std::string CalculateHash(Value& arguments, std::string_view secret) {
    arguments.set("format", "JSON");
    std::vector<std::string> names = arguments.keys();
    std::ranges::sort(names);
    std::string text;
    for (const std::string& name : names) {
        text += name + "=" + arguments[name].toText();
    }
    return md5Hex(text.append(secret));
}

HttpRequest GetUploaderURL(const Value& startParameters) {
    return signedRequest(startParameters, "getUploadUrl", Value::object());
}

HttpRequest UploadPhoto(std::string address, ByteView photo, const std::string& photoName) {
    PostRequest form;
    form.writeFileData(photoName, photo, "image/jpeg");
    form.close();
    return form.requestTo(std::move(address));
}

HttpRequest CommitPhoto(const Value& startParameters, const Requisites& requisites) {
    const auto& [photoId, token, comment] = requisites;
    return signedRequest(startParameters, "commit",
                         Value::object({{"photo_id", photoId}, {"token", token}, {"comment", comment}}));
}

std::optional<Requisites> requisitesOf(const Value& uploadData, const Value& uploaded, std::string comment) {
    const std::string photoId = uploadData["photo_ids"][0].textOr();
    const std::string token = uploaded["photos"][photoId]["token"].textOr();
    if (token.empty() || uploaded["error_code"].truthy()) {
        return std::nullopt;
    }
    return Requisites{photoId, token, std::move(comment)};
}

} // namespace rollgrave::social::PhotoRequests
