#include "social/adapters/web/ok/UploaderPhotoV2.h"

#include "engine/base/Text.h"
#include "social/adapters/web/kit/AlbumFinder.h"
#include "social/adapters/web/ok/PhotoRequests.h"

namespace rollgrave::social {

namespace {

constexpr std::string_view ACCESS_DEMAND = "must grant an access";

} // namespace

UploaderPhotoV2::UploaderPhotoV2(DataPhoto data, Value startParameters)
    : data_(std::move(data)), startParameters_(std::move(startParameters)) {
    if (!data_.callback) {
        throw std::invalid_argument("Error: Should be a callback function");
    }
    auto* file = std::get_if<Bytes>(&data_.photoValue);
    photo_ = file ? std::move(*file) : pngOf(std::get<std::shared_ptr<const Bitmap>>(data_.photoValue));
    if (photo_.empty()) {
        fail();
        throw std::invalid_argument(std::string(NO_BODY_PHOTO));
    }
    send(PhotoRequests::GetUploaderURL(startParameters_), &UploaderPhotoV2::upload);
}

void UploaderPhotoV2::send(HttpRequest request, void (UploaderPhotoV2::*onAnswer)(const std::string&)) {
    requester_.send(std::move(request), std::bind_front(onAnswer, this), [this](const SocialError&) { fail(); });
}

void UploaderPhotoV2::upload(const std::string& addressAnswer) {
    if (contains(addressAnswer, ACCESS_DEMAND) || contains(addressAnswer, "error")) {
        fail(addressAnswer);
        return;
    }
    uploadData_ = jsonIn(addressAnswer);
    send(PhotoRequests::UploadPhoto(uploadData_["upload_url"].textOr(), std::exchange(photo_, {}), data_.photoName),
         &UploaderPhotoV2::commit);
}

void UploaderPhotoV2::commit(const std::string& uploadAnswer) {
    if (const auto requisites = PhotoRequests::requisitesOf(uploadData_, jsonIn(uploadAnswer), data_.comment)) {
        send(PhotoRequests::CommitPhoto(startParameters_, *requisites), &UploaderPhotoV2::report);
    } else {
        fail(uploadAnswer);
    }
}

void UploaderPhotoV2::report(const std::string& result) {
    std::exchange(data_.callback, nullptr)(result);
}

void UploaderPhotoV2::fail(std::string_view answer) {
    report(std::string(contains(answer, ACCESS_DEMAND) ? NO_ACCESS_PHOTOALBUM : ANOTHER_ERROR));
}

} // namespace rollgrave::social
