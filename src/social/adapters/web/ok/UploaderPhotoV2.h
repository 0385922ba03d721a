#pragma once

#include "social/adapter/actions/GeneralActions.h"
#include "social/adapters/web/kit/Requester.h"

namespace rollgrave::social {

/// A photo to be uploaded, and who wants to hear of it.
struct DataPhoto {
    /// Takes the answer to the commit, or one of the uploader's words for a failure.
    std::function<void(const std::string& result)> callback;
    std::variant<std::shared_ptr<const Bitmap>, Bytes> photoValue; ///< Pixels, or a picture file.
    std::string comment;
    std::string photoName;
};

/// Publishes one photo on Odnoklassniki without an adapter: asks where to upload it, uploads and commits.
/// It starts when it is made, and stops when it is destroyed.
class UploaderPhotoV2 {
public:
    static constexpr std::string_view NO_BODY_PHOTO = "noBodyPhoto";
    static constexpr std::string_view NO_ACCESS_PHOTOALBUM = "noAccessPhotoalbum";
    static constexpr std::string_view ANOTHER_ERROR = "anotherError";

    /// Throws `std::invalid_argument` without a callback, and without a photo, which the callback hears of first.
    UploaderPhotoV2(DataPhoto data, Value startParameters);

private:
    void send(HttpRequest request, void (UploaderPhotoV2::*onAnswer)(const std::string&));
    void upload(const std::string& addressAnswer);
    void commit(const std::string& uploadAnswer);
    void report(const std::string& result);
    void fail(std::string_view answer = {});

    DataPhoto data_;
    Value startParameters_;
    Bytes photo_;
    Value uploadData_;
    Requester requester_;
};

} // namespace rollgrave::social
