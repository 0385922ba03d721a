#include "social/Social.h"
#include "social/adapters/web/ok/OKAdapter.h"
#include "social/adapters/web/ok/PhotoRequests.h"

namespace rollgrave::social {

void OKAdapter::getAlbums(const SocialActionWrapper& wrapper) {
    albumList_.hold(wrapper);
    callPage("fapi", {Value::object({{"method", "photos.getAlbums"}})});
}

void OKAdapter::createAlbum(const SocialActionWrapper& wrapper) {
    const auto& album = wrapper.action<CreateAlbum>();
    albumCreation_.hold(wrapper);
    callPage("fapi", {Value::object({{"method", "photos.createAlbum"},
                                     {"title", album.title},
                                     {"description", album.desc},
                                     {"type", "PUBLIC"}})});
}

void OKAdapter::onFapiCallback(const Value& answer) {
    if (const auto creation = albumCreation_.take()) {
        AnswerHandler([](const Value& albumId) {
            requireOfAnswer(albumId.truthy() && !albumId.isContainer());
            return albumId;
        }).handle(*creation, answer);
    } else {
        // The page passes no error of the lookup apart: with no albums listed, the wanted one is made.
        albumList_.complete(albumsIn(answer["albums"]));
    }
}

void OKAdapter::createAblumAndLoadPhoto(const SocialActionWrapper& wrapper) {
    albums_.find(wrapper);
}

void OKAdapter::getUploadUrl(const SocialActionWrapper& wrapper) {
    upload_.hold(wrapper);
    callPage("fapi",
             {Value::object(
                 {{"method", "photosV2.getUploadUrl"}, {"count", 1}, {"aid", wrapper.action<PhotoUpload>().aid}})});
}

void OKAdapter::onGetUploadUrl(const Value& uploadData) {
    const auto wrapper = upload_.take();
    if (!wrapper) {
        return;
    }
    const auto& command = wrapper->action<PhotoUpload>();
    const Bytes png = pngOf(command.photo);
    if (png.empty()) {
        wrapper->onError(SocialError::UnknownError("there is no photo"));
        return;
    }
    const auto onUploaded = [this, uploadData, wrapper](const std::string& answer) {
        commitPhoto(uploadData, jsonIn(answer), *wrapper);
    };
    requester_.send(PhotoRequests::UploadPhoto(uploadData["upload_url"].textOr(), png, command.name()), onUploaded,
                    wrapper->failure());
}

void OKAdapter::commitPhoto(const Value& uploadData, const Value& uploaded, const SocialActionWrapper& wrapper) {
    const auto requisites = PhotoRequests::requisitesOf(uploadData, uploaded, Social::applicationUrl());
    if (!requisites) {
        wrapper.onError(SocialError::SocialNetworkError(uploaded));
        return;
    }
    const auto onCommitted = [wrapper](const std::string& text) {
        if (const Value answer = jsonIn(text); answer.isNull() || answer.has("error_code")) {
            wrapper.onError(SocialError::SocialNetworkError(answer));
        } else {
            wrapper.onComplete(text);
        }
    };
    requester_.send(PhotoRequests::CommitPhoto(flashVars_, *requisites), onCommitted, wrapper.failure());
}

} // namespace rollgrave::social
