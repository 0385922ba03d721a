#pragma once

#include "engine/base/Value.h"
#include "engine/runtime/HttpClient.h"

/// The three requests of the Odnoklassniki photo service. The session is that of the start-up parameters.
namespace rollgrave::social::PhotoRequests {

/// What names an uploaded photo for publishing.
struct Requisites {
    std::string photoId;
    std::string token;
    std::string comment;
};

/// Sets "format" in the arguments, and gives their signature. Unlike that of a REST call it sorts by name alone.
std::string CalculateHash(Value& arguments, std::string_view secret);

HttpRequest GetUploaderURL(const Value& startParameters);
/// The photo is declared a JPEG file, whatever it is.
HttpRequest UploadPhoto(std::string address, ByteView photo, const std::string& photoName);
HttpRequest CommitPhoto(const Value& startParameters, const Requisites& requisites);

/// From the answers to the first two requests; none when they name no uploaded photo.
std::optional<Requisites> requisitesOf(const Value& uploadData, const Value& uploaded, std::string comment);

} // namespace rollgrave::social::PhotoRequests
