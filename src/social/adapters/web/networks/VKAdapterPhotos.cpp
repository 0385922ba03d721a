#include "engine/runtime/Runtime.h"
#include "social/Social.h"
#include "social/adapters/web/kit/PostRequest.h"
#include "social/adapters/web/networks/VKAdapter.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

std::string randomBoundary() {
    constexpr std::size_t LENGTH = 32;
    std::string boundary(LENGTH, ' ');
    std::ranges::generate(boundary, [] { return static_cast<char>(runtime().cosmeticRandom().integer('a', 'y')); });
    return boundary;
}

} // namespace

void VKAdapter::createAblumAndLoadPhoto(const SocialActionWrapper& wrapper) {
    albums_.find(wrapper);
}

void VKAdapter::getAlbums(const SocialActionWrapper& wrapper) {
    api("photos.getAlbums", Value::object(), wrapper, &albumsIn);
}

void VKAdapter::createAlbum(const SocialActionWrapper& wrapper) {
    api("photos.createAlbum", Value::object({{"title", wrapper.action<CreateAlbum>().title}}), wrapper,
        [](const Value& album) {
            requireOfAnswer(album["aid"].truthy());
            return album["aid"];
        });
}

void VKAdapter::getUploadServer(const SocialActionWrapper& wrapper) {
    api("photos.getUploadServer", Value::object({{"album_id", wrapper.action<PhotoUpload>().aid}}), wrapper,
        [this, wrapper](const Value& server) { uploadPhoto(server["upload_url"].textOr(), wrapper); });
}

void VKAdapter::uploadPhoto(std::string address, const SocialActionWrapper& wrapper) {
    constexpr std::string_view FILE_NAME = "image.png";
    const Bytes png = pngOf(wrapper.action<PhotoUpload>().photo);
    if (png.empty()) {
        wrapper.onError(SocialError::UnknownError("there is no photo"));
        return;
    }
    PostRequest form;
    form.boundary = randomBoundary();
    form.writePostData("Filename", FILE_NAME);
    form.writeFile("file1", FILE_NAME, png, "image/png");
    form.writePostData("Upload", "Submit Query");
    form.close();

    const AnswerHandler save = [this, wrapper](Value uploaded) {
        requireOfAnswer(uploaded.isObject() && !uploaded.has("error"));
        api("photos.save", uploaded.set("caption", Social::applicationUrl()), wrapper, AnswerHandler::ignoring());
    };
    requester_.send(
        form.requestTo(std::move(address)),
        [save, wrapper](const std::string& text) { save.handle(wrapper, jsonIn(text)); }, wrapper.failure());
}

} // namespace rollgrave::social
